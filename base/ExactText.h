#pragma once
// A number for files other programs read (netlists, Touchstone files): the
// shortest text that reads back as the same double, with a point in any
// locale.
#include <charconv>
#include <string>

inline std::string exactText(double value)
{
    char buf[40];
    return std::string(buf, std::to_chars(buf, buf + sizeof buf, value).ptr);
}
