#include "NecSummary.h"

#include <cmath>
#include <limits>

namespace nec {

namespace {

double swrAgainst(std::complex<double> z, double z0)
{
    const double rho = std::abs((z - z0) / (z + z0));
    return rho < 1 ? (1 + rho) / (1 - rho) : std::numeric_limits<double>::infinity();
}

// The frequency where a value crosses level between two samples (f1, v1)
// and (f2, v2), by linear interpolation.
double crossingHz(double f1, double v1, double f2, double v2, double level)
{
    return f1 + (f2 - f1) * (level - v1) / (v2 - v1);
}

} // namespace

Summary summarise(const Output& output, double designHz, double feedOhms)
{
    Summary s;
    std::vector<std::pair<double, std::complex<double>>> solved;
    for (const FrequencyResult& f : output.frequencies) {
        if (f.impedance && (solved.empty() || f.hertz > solved.back().first))
            solved.emplace_back(f.hertz, *f.impedance);
        if (!f.pattern.empty() && !s.peak) {
            s.peak = peakGain(f.pattern);
            s.frontToBack = frontToBack(f.pattern);
        }
    }
    if (solved.empty())
        return s;

    size_t nearest = 0;
    for (size_t i = 1; i < solved.size(); ++i)
        if (std::fabs(solved[i].first - designHz) < std::fabs(solved[nearest].first - designHz))
            nearest = i;
    s.feedImpedance = solved[nearest].second;
    s.swr = swrAgainst(solved[nearest].second, feedOhms);
    for (const auto& [hz, z] : solved)
        s.swrCurve.push_back({hz, swrAgainst(z, feedOhms)});

    // The 2:1 band: from the best point of the curve outward.
    size_t best = 0;
    for (size_t i = 1; i < s.swrCurve.size(); ++i)
        if (s.swrCurve[i].swr < s.swrCurve[best].swr)
            best = i;
    if (s.swrCurve[best].swr <= 2) {
        for (size_t i = best; i > 0; --i)
            if (s.swrCurve[i - 1].swr > 2) {
                s.lowerTwoToOneHz = crossingHz(s.swrCurve[i - 1].hertz, s.swrCurve[i - 1].swr, s.swrCurve[i].hertz,
                                               s.swrCurve[i].swr, 2);
                break;
            }
        for (size_t i = best; i + 1 < s.swrCurve.size(); ++i)
            if (s.swrCurve[i + 1].swr > 2) {
                s.upperTwoToOneHz = crossingHz(s.swrCurve[i].hertz, s.swrCurve[i].swr, s.swrCurve[i + 1].hertz,
                                               s.swrCurve[i + 1].swr, 2);
                break;
            }
    }

    // Resonance: the reactance's sign change nearest the design frequency.
    for (size_t i = 0; i + 1 < solved.size(); ++i) {
        const double x1 = solved[i].second.imag(), x2 = solved[i + 1].second.imag();
        if ((x1 <= 0) == (x2 <= 0))
            continue;
        const double hz = crossingHz(solved[i].first, x1, solved[i + 1].first, x2, 0);
        if (!s.resonanceHz || std::fabs(hz - designHz) < std::fabs(*s.resonanceHz - designHz))
            s.resonanceHz = hz;
    }
    return s;
}

} // namespace nec
