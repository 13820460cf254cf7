#include "Touchstone.h"

#include <charconv>
#include <sstream>

namespace rf {

namespace {

std::string number(double value)
{
    char buf[40];
    // The shortest text that reads back as the same double.
    const auto end = std::to_chars(buf, buf + sizeof buf, value).ptr;
    return std::string(buf, end);
}

} // namespace

std::string touchstone2Port(const std::vector<TouchstonePoint>& points, double impedance, const std::string& comment)
{
    std::string out;
    std::istringstream lines(comment);
    for (std::string line; std::getline(lines, line);)
        out += "! " + line + "\n";
    out += "# Hz S RI R " + number(impedance) + "\n";
    for (const TouchstonePoint& p : points) {
        out += number(p.hz);
        for (const Complex& s : {p.s.s11, p.s.s21, p.s.s12, p.s.s22})
            out += " " + number(s.real()) + " " + number(s.imag());
        out += "\n";
    }
    return out;
}

} // namespace rf
