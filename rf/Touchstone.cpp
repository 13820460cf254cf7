#include "Touchstone.h"

#include "ExactText.h"
#include "Reflection.h"
#include "TouchstoneText.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <istream>
#include <limits>
#include <numbers>
#include <sstream>

namespace rf {

std::string touchstone2Port(const std::vector<TouchstonePoint>& points, double impedance, const std::string& comment)
{
    std::string out;
    std::istringstream lines(comment);
    for (std::string line; std::getline(lines, line);)
        out += "! " + line + "\n";
    out += "# Hz S RI R " + exactText(impedance) + "\n";
    for (const TouchstonePoint& p : points) {
        out += exactText(p.hz);
        for (const Complex& s : {p.s.s11, p.s.s21, p.s.s12, p.s.s22})
            out += " " + exactText(s.real()) + " " + exactText(s.imag());
        out += "\n";
    }
    return out;
}

std::string touchstone1Port(const std::vector<ReflectionPoint>& points, double impedance, const std::string& comment)
{
    std::string out;
    std::istringstream lines(comment);
    for (std::string line; std::getline(lines, line);)
        out += "! " + line + "\n";
    out += "# Hz S RI R " + exactText(impedance) + "\n";
    for (const ReflectionPoint& p : points)
        out += exactText(p.hz) + " " + exactText(p.s11.real()) + " " + exactText(p.s11.imag()) + "\n";
    return out;
}

namespace {

// A finite number of the whole word; none for anything else.
std::optional<double> numberOf(const std::string& word)
{
    double value = 0;
    if (touchstonetext::numberOf(word, value) != touchstonetext::Number::Good)
        return std::nullopt;
    return value;
}

// The significant digits a number is written with: "0.0250" has 3, "25" 2.
int digitsOf(const std::string& word)
{
    int digits = 0;
    bool leading = true;
    for (char c : word) {
        if (c == 'e' || c == 'E')
            break;
        if (!std::isdigit(static_cast<unsigned char>(c)))
            continue;
        if (leading && c == '0')
            continue;
        leading = false;
        ++digits;
    }
    return digits;
}

// The start of a line, for a message: the whole of a short one.
std::string quoted(const std::string& line)
{
    constexpr std::size_t kShown = 40;
    return "\"" + (line.size() > kShown ? line.substr(0, kShown) + "..." : line) + "\"";
}

} // namespace

OnePortFile readTouchstone1Port(std::istream& in)
{
    OnePortFile file;
    double unit = 1e9;
    char parameter = 'S';
    std::string format = "MA";
    bool options = false;
    bool anything = false;
    int lineNumber = 0;
    const auto fail = [&](const std::string& why) {
        file.points.clear();
        file.error = "line " + std::to_string(lineNumber) + ": " + why;
        return file;
    };
    std::string line;
    touchstonetext::Lines lines(in.rdbuf(), kLongestOnePortLine);
    for (bool tooLong = false; lines.next(line, tooLong);) {
        ++lineNumber;
        if (tooLong)
            return fail("longer than " + std::to_string(kLongestOnePortLine)
                        + " characters, which no line of a one-port file is");
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.find_first_not_of(" \t") != std::string::npos)
            anything = true;
        if (const size_t bang = line.find('!'); bang != std::string::npos)
            line.erase(bang);
        std::istringstream words(line);
        std::vector<std::string> w;
        for (std::string word; words >> word;)
            w.push_back(word);
        if (w.empty())
            continue;
        // Version 2 files begin with keywords in brackets ("[Version] 2.0").
        if (w[0][0] == '[')
            return fail(quoted(line) + " belongs to a Touchstone version 2 file: only version 1 files are read");
        if (w[0][0] == '#') {
            if (options)
                return fail("a second option line");
            options = true;
            if (w[0].size() > 1)
                w[0].erase(0, 1);
            else
                w.erase(w.begin());
            for (size_t i = 0; i < w.size(); ++i) {
                const std::string u = touchstonetext::upper(w[i]);
                if (u == "HZ" || u == "KHZ" || u == "MHZ" || u == "GHZ")
                    unit = u == "HZ" ? 1 : u == "KHZ" ? 1e3 : u == "MHZ" ? 1e6 : 1e9;
                else if (u == "S" || u == "Z" || u == "Y")
                    parameter = u[0];
                else if (u == "RI" || u == "MA" || u == "DB")
                    format = u;
                else if (u == "R" && i + 1 < w.size() && numberOf(w[i + 1]) && *numberOf(w[i + 1]) > 0)
                    file.impedance = *numberOf(w[++i]);
                else
                    return fail("the option " + quoted(w[i]) + " is not one of a one-port file's");
            }
            continue;
        }
        if (w.size() != 3)
            return fail("a one-port line holds a frequency and two numbers");
        const auto f = numberOf(w[0]), a = numberOf(w[1]), b = numberOf(w[2]);
        if (!f || !a || !b)
            return fail(quoted(line) + " is not three numbers");
        const double hz = *f * unit;
        if (!(hz >= 0) || (!file.points.empty() && !(hz > file.points.back().hz)))
            return fail("the frequencies must rise from line to line");
        file.digits = std::max({file.digits, digitsOf(w[1]), digitsOf(w[2])});
        const double degrees = *b * std::numbers::pi / 180;
        const Complex v = format == "RI" ? Complex(*a, *b)
                          : format == "MA" ? std::polar(*a, degrees)
                                           : std::polar(std::pow(10.0, *a / 20), degrees);
        // Z and Y are given normalised to the reference. The load is kept
        // as given, so that one of no resistance or a negative one reads as
        // it is written; S11 = (z - 1) / (z + 1) has no bound at z = -1.
        OnePortPoint p{hz, v, std::nullopt};
        if (parameter == 'S') {
            if (v != Complex(1))
                p.z = impedance(v, 1);
        } else {
            if (parameter == 'Z')
                p.z = v;
            else if (v != Complex(0))
                p.z = 1.0 / v;
            p.s11 = !p.z ? Complex(1)
                    : *p.z == Complex(-1) ? Complex(std::numeric_limits<double>::infinity(), 0)
                                          : reflection(*p.z, 1);
        }
        file.points.push_back(p);
    }
    // What is wrong with the file as a whole belongs to no line.
    if (file.points.empty()) {
        file.error = anything ? "no frequencies in the file" : "the file is empty";
        return file;
    }
    return file;
}

OnePortFile readTouchstone1Port(const std::string& text)
{
    std::istringstream in(text);
    return readTouchstone1Port(in);
}

} // namespace rf
