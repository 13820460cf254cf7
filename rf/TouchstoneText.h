#pragma once
// What the Touchstone readers share of a file's text: its lines read a
// character at a time with bounded memory, its keywords in any case, and its
// numbers as C writes them.
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <streambuf>
#include <string>
#include <string_view>

namespace rf::touchstonetext {

// Lines read a character at a time from a stream's buffer, so that a line
// without an end is refused once it is too long, and memory holds one line
// at a time.
class Lines {
public:
    Lines(std::streambuf* buffer, std::size_t longest)
        : buffer_(buffer)
        , longest_(longest)
    {
    }

    // The next line without its LF (a CR before it is the caller's); false
    // at the end of the text. tooLong when the line goes on beyond longest.
    bool next(std::string& line, bool& tooLong)
    {
        line.clear();
        tooLong = false;
        if (!buffer_)
            return false;
        using Traits = std::char_traits<char>;
        for (Traits::int_type c; !Traits::eq_int_type(c = buffer_->sbumpc(), Traits::eof());) {
            if (c == '\n')
                return true;
            if (line.size() == longest_) {
                tooLong = true;
                return true;
            }
            line.push_back(Traits::to_char_type(c));
        }
        return !line.empty();
    }

private:
    std::streambuf* buffer_;
    std::size_t longest_;
};

inline std::string upper(std::string_view word)
{
    std::string out(word);
    for (char& c : out)
        c = char(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

enum class Number { Good, NotANumber, NotFinite };

// A number of the whole word, with a point and an optional sign ("+0.1" as
// C writes it).
inline Number numberOf(std::string_view word, double& value)
{
    const char* begin = word.data();
    const char* end = word.data() + word.size();
    if (begin != end && *begin == '+' && begin + 1 != end && begin[1] != '-' && begin[1] != '+')
        ++begin;
    const auto [ptr, ec] = std::from_chars(begin, end, value);
    if (ptr != end || (ec != std::errc() && ec != std::errc::result_out_of_range))
        return Number::NotANumber;
    return ec == std::errc::result_out_of_range || !std::isfinite(value) ? Number::NotFinite : Number::Good;
}

} // namespace rf::touchstonetext
