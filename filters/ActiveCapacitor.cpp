#include "ActiveCapacitor.h"

#include <cstddef>

namespace activefilter {

namespace {

long double scaleOf(double d)
{
    // Below a picofarad the picofarad range still applies, so that such a
    // value comes out as the smallest entry in pF, not as millifarads.
    if (d <= 9.1e-9)
        return 1e12L;
    if (1e-9 <= d && d <= 9.1e-6)
        return 1e9L;
    if (1e-6 <= d && d <= 0.0091)
        return 1e6L;
    return 1000;
}

// The index i with e[i] <= c < e[i + 1]; -1 below the first entry, the
// last index from the last entry on.
std::ptrdiff_t bracket(long double c, const std::vector<long double>& e)
{
    if (c < e.front())
        return -1;
    for (std::size_t i = 0; i + 1 < e.size(); ++i)
        if (e[i] <= c && c < e[i + 1])
            return std::ptrdiff_t(i);
    return std::ptrdiff_t(e.size()) - 1;
}

} // namespace

double nearestStdCapScaled(double farads, const std::vector<long double>& standard)
{
    if (standard.empty())
        return farads;
    const long double s = scaleOf(farads);
    const long double c = farads * s;
    const std::ptrdiff_t i = bracket(c, standard);
    long double chosen;
    if (i < 0)
        chosen = standard.front();
    else if (std::size_t(i) + 1 == standard.size())
        chosen = standard.back();
    else {
        const double below = double(c - standard[i]);
        const double above = double(standard[i + 1] - c);
        chosen = below <= above ? standard[i] : standard[i + 1];
    }
    return double(chosen / s);
}

double stdCapAtMost(double farads, const std::vector<long double>& standard)
{
    if (standard.empty())
        return farads;
    const long double s = scaleOf(farads);
    // A value that is an entry in decimal may lie a rounding error below it
    // in binary; it still counts as that entry.
    const std::ptrdiff_t i = bracket(farads * s * (1 + 1e-12L), standard);
    return double((i < 0 ? standard.front() : standard[i]) / s);
}

} // namespace activefilter
