#include "Touchstone.h"

#include "ExactText.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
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

std::string upper(std::string word)
{
    for (char& c : word)
        c = char(std::toupper(static_cast<unsigned char>(c)));
    return word;
}

// A number of the whole word, with a point; none for anything else.
std::optional<double> numberOf(const std::string& word)
{
    double value = 0;
    const char* end = word.data() + word.size();
    const auto [ptr, ec] = std::from_chars(word.data(), end, value);
    if (ec != std::errc() || ptr != end || !std::isfinite(value))
        return std::nullopt;
    return value;
}

} // namespace

OnePortFile readTouchstone1Port(const std::string& text)
{
    OnePortFile file;
    double unit = 1e9;
    char parameter = 'S';
    std::string format = "MA";
    bool options = false;
    std::istringstream lines(text);
    int lineNumber = 0;
    const auto fail = [&](const std::string& why) {
        file.points.clear();
        file.error = "line " + std::to_string(lineNumber) + ": " + why;
        return file;
    };
    for (std::string line; std::getline(lines, line);) {
        ++lineNumber;
        if (const size_t bang = line.find('!'); bang != std::string::npos)
            line.erase(bang);
        std::istringstream words(line);
        std::vector<std::string> w;
        for (std::string word; words >> word;)
            w.push_back(word);
        if (w.empty())
            continue;
        if (w[0][0] == '#') {
            if (options)
                return fail("a second option line");
            options = true;
            if (w[0].size() > 1)
                w[0].erase(0, 1);
            else
                w.erase(w.begin());
            for (size_t i = 0; i < w.size(); ++i) {
                const std::string u = upper(w[i]);
                if (u == "HZ" || u == "KHZ" || u == "MHZ" || u == "GHZ")
                    unit = u == "HZ" ? 1 : u == "KHZ" ? 1e3 : u == "MHZ" ? 1e6 : 1e9;
                else if (u == "S" || u == "Z" || u == "Y")
                    parameter = u[0];
                else if (u == "RI" || u == "MA" || u == "DB")
                    format = u;
                else if (u == "R" && i + 1 < w.size() && numberOf(w[i + 1]) && *numberOf(w[i + 1]) > 0)
                    file.impedance = *numberOf(w[++i]);
                else
                    return fail("the option \"" + w[i] + "\" is not one of a one-port file's");
            }
            continue;
        }
        if (w.size() != 3)
            return fail("a one-port line holds a frequency and two numbers");
        const auto f = numberOf(w[0]), a = numberOf(w[1]), b = numberOf(w[2]);
        if (!f || !a || !b)
            return fail("\"" + line + "\" is not three numbers");
        const double hz = *f * unit;
        if (!(hz >= 0) || (!file.points.empty() && !(hz > file.points.back().hz)))
            return fail("the frequencies must rise from line to line");
        const double degrees = *b * std::numbers::pi / 180;
        Complex v = format == "RI" ? Complex(*a, *b)
                    : format == "MA" ? std::polar(*a, degrees)
                                     : std::polar(std::pow(10.0, *a / 20), degrees);
        // Z and Y are given normalised to the reference.
        if (parameter == 'Y')
            v = v == Complex(0) ? Complex(-1) : (1.0 - v) / (1.0 + v);
        else if (parameter == 'Z')
            v = (v - 1.0) / (v + 1.0);
        file.points.push_back({hz, v});
    }
    if (file.points.empty())
        return fail("no frequencies in the file");
    return file;
}

} // namespace rf
