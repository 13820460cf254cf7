#include "StandardCapacitor.h"

#include "Units.h"

#include <algorithm>
#include <cmath>

namespace filters {

namespace {

// The list's values brought into [1, 10), ascending and each once.
std::vector<long double> mantissas(const std::vector<long double>& standardPF)
{
    std::vector<long double> m;
    for (long double v : standardPF) {
        if (!(v > 0))
            continue;
        const long double scale = std::pow(10.0L, std::floor(std::log10(v)));
        // Entries are decimal numbers such as 1.2 or 1200: rounding to a
        // few digits keeps 1.2 and 1200 the same mantissa in binary.
        m.push_back(std::round(v / scale * 1e6L) / 1e6L);
    }
    std::sort(m.begin(), m.end());
    m.erase(std::unique(m.begin(), m.end()), m.end());
    return m;
}

} // namespace

double nearestStandardCapacitor(double farads, const std::vector<long double>& standardPF)
{
    const std::vector<long double> m = mantissas(standardPF);
    const long double pf = farads / units::kPicofarad;
    if (m.empty() || !(pf > 0) || !std::isfinite(pf))
        return farads;
    long double decade = std::pow(10.0L, std::floor(std::log10(pf)));
    // log10 of a value just under a power of ten may round up to it.
    if (pf < decade)
        decade /= 10;
    long double chosen = m.back() * decade;
    long double distance = std::fabs(pf - chosen);
    // Distances equal but for the binary rounding of the mantissas count as
    // a tie.
    const long double tolerance = pf * 1e-12L;
    const auto consider = [&](long double candidate) {
        const long double d = std::fabs(pf - candidate);
        if (d < distance - tolerance || (d <= distance + tolerance && candidate < chosen)) {
            chosen = candidate;
            distance = d;
        }
    };
    for (long double mantissa : m)
        consider(mantissa * decade);
    consider(m.front() * decade * 10);
    return static_cast<double>(chosen * units::kPicofarad);
}

} // namespace filters
