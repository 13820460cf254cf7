#include "NecOutput.h"

#include "Units.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace nec {

namespace {

bool contains(const std::string& line, const char* text)
{
    return line.find(text) != std::string::npos;
}

// "FREQUENCY : 1.4000E+01 MHz"
std::optional<double> frequencyLine(const std::string& line)
{
    const auto colon = line.find(':');
    if (!contains(line, "FREQUENCY") || colon == std::string::npos || !contains(line, "MHz"))
        return std::nullopt;
    std::istringstream in(line.substr(colon + 1));
    double mhz = 0;
    if (!(in >> mhz))
        return std::nullopt;
    return mhz * units::kMHz;
}

// A row of the input parameters: tag, segment, voltage, current,
// impedance, admittance, power.
std::optional<std::complex<double>> impedanceRow(const std::string& line)
{
    std::istringstream in(line);
    int tag = 0, segment = 0;
    double vr = 0, vi = 0, ir = 0, ii = 0, zr = 0, zi = 0;
    if (!(in >> tag >> segment >> vr >> vi >> ir >> ii >> zr >> zi))
        return std::nullopt;
    return std::complex<double>(zr, zi);
}

// A row of a pattern table: theta, phi, vertical, horizontal and total
// gain, then the polarisation and the fields.
std::optional<PatternPoint> patternRow(const std::string& line)
{
    std::istringstream in(line);
    PatternPoint p;
    double vertical = 0, horizontal = 0;
    if (!(in >> p.theta >> p.phi >> vertical >> horizontal >> p.gainDbi))
        return std::nullopt;
    return p;
}

// The first line of nec2c's own that reports an error, trimmed.
std::optional<std::string> errorLine(const std::string& text)
{
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        if (!contains(line, "ERROR"))
            continue;
        const auto first = line.find_first_not_of(" \t");
        const auto last = line.find_last_not_of(" \t\r");
        return line.substr(first, last - first + 1);
    }
    return std::nullopt;
}

double wrapDegrees(double degrees)
{
    double d = std::fmod(degrees, 360.0);
    return d < 0 ? d + 360 : d;
}

// The direction with theta in 0..180 and phi in 0..360.
PatternPoint canonical(PatternPoint p)
{
    if (p.theta < 0) {
        p.theta = -p.theta;
        p.phi += 180;
    }
    p.phi = wrapDegrees(p.phi);
    return p;
}

bool sameAngle(double a, double b)
{
    const double d = std::fabs(wrapDegrees(a) - wrapDegrees(b));
    return std::min(d, 360 - d) < 1e-6;
}

} // namespace

Reading readOutput(const std::string& text)
{
    if (!contains(text, "NUMERICAL ELECTROMAGNETICS CODE"))
        return {std::nullopt, "This is not nec2c output: its heading is missing"};
    // nec2c stops at a fault in the model with one line naming it.
    if (const auto error = errorLine(text))
        return {std::nullopt, "nec2c reports: " + *error};
    Output output;
    std::istringstream in(text);
    std::string line;
    enum class Table { None, Impedance, Pattern } table = Table::None;
    size_t rows = 0; // of the pattern table being read
    while (std::getline(in, line)) {
        if (const auto hertz = frequencyLine(line)) {
            output.frequencies.push_back({*hertz, std::nullopt, {}});
            table = Table::None;
            continue;
        }
        if (output.frequencies.empty())
            continue;
        FrequencyResult& current = output.frequencies.back();
        if (contains(line, "ANTENNA INPUT PARAMETERS")) {
            table = Table::Impedance;
        } else if (contains(line, "RADIATION PATTERNS")) {
            table = Table::Pattern;
            rows = 0;
        } else if (table == Table::Impedance) {
            // The first row after the headings is the feed (one feed per model).
            if (const auto z = impedanceRow(line)) {
                current.impedance = *z;
                table = Table::None;
            }
        } else if (table == Table::Pattern) {
            if (const auto p = patternRow(line)) {
                current.pattern.push_back(*p);
                ++rows;
            } else if (rows > 0 && line.find_first_not_of(" \t\r") == std::string::npos) {
                table = Table::None; // the blank line after the rows
            }
        }
    }
    if (output.frequencies.empty())
        return {std::nullopt, "The nec2c output holds no solved frequency; the run stopped before solving"};
    return {output, {}};
}

std::optional<Peak> peakGain(const std::vector<PatternPoint>& pattern)
{
    if (pattern.empty())
        return std::nullopt;
    const PatternPoint* best = &pattern.front();
    for (const PatternPoint& p : pattern)
        if (p.gainDbi > best->gainDbi)
            best = &p;
    return Peak{best->gainDbi, best->theta, best->phi};
}

std::optional<double> frontToBack(const std::vector<PatternPoint>& pattern)
{
    const auto peak = peakGain(pattern);
    if (!peak)
        return std::nullopt;
    const PatternPoint front = canonical({peak->theta, peak->phi, peak->gainDbi});
    for (const PatternPoint& p : pattern) {
        const PatternPoint q = canonical(p);
        if (std::fabs(q.theta - front.theta) < 1e-6 && sameAngle(q.phi, front.phi + 180))
            return front.gainDbi - q.gainDbi;
    }
    return std::nullopt;
}

} // namespace nec
