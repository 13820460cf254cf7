#include "FilterFigures.h"

#include "TwoPort.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace rf {

namespace {

double transmission(const Ladder& ladder, double hz)
{
    return decibels(sParameters(ladder, hz).s21);
}

double returnLoss(const Ladder& ladder, double hz)
{
    return -decibels(sParameters(ladder, hz).s11);
}

// Points per decade of the scans, close enough to tell the ripples of a
// high-order filter apart; each extreme and crossing found on them is then
// refined far below what any figure shows.
constexpr int kPerDecade = 500;

std::vector<double> logGrid(double lowHz, double highHz)
{
    const int steps = std::max(8, int(std::ceil(kPerDecade * std::log10(highHz / lowHz))));
    std::vector<double> hz(steps + 1);
    for (int n = 0; n <= steps; ++n)
        hz[n] = lowHz * std::pow(highHz / lowHz, double(n) / steps);
    hz.back() = highHz;
    return hz;
}

// The extreme of f between a and b (a bracket around one), by golden
// section on a logarithmic frequency.
template <class F>
double refineExtreme(F f, double a, double b, bool maximum)
{
    const double sign = maximum ? -1 : 1;
    const double r = (std::sqrt(5.0) - 1) / 2;
    double la = std::log(a), lb = std::log(b);
    for (int i = 0; i < 80 && lb - la > 1e-13; ++i) {
        const double l1 = lb - r * (lb - la), l2 = la + r * (lb - la);
        if (sign * f(std::exp(l1)) < sign * f(std::exp(l2)))
            lb = l2;
        else
            la = l1;
    }
    return std::exp((la + lb) / 2);
}

// Where f crosses level between a (where it is above) and b (below).
template <class F>
double refineCrossing(F f, double a, double b, double level)
{
    while (std::fabs(b - a) > std::fabs(a) * 1e-13) {
        const double mid = std::sqrt(a * b);
        (f(mid) > level ? a : b) = mid;
    }
    return (a + b) / 2;
}

struct Peak {
    double hz;
    double db;
};

Peak peakOf(const Ladder& ladder, double lowHz, double highHz)
{
    const auto s21 = [&](double hz) { return transmission(ladder, hz); };
    const std::vector<double> hz = logGrid(lowHz, highHz);
    std::size_t best = 0;
    std::vector<double> db(hz.size());
    for (std::size_t i = 0; i < hz.size(); ++i) {
        db[i] = s21(hz[i]);
        if (db[i] > db[best])
            best = i;
    }
    if (best == 0 || best + 1 == hz.size())
        return {hz[best], db[best]};
    const double at = refineExtreme(s21, hz[best - 1], hz[best + 1], true);
    return {at, s21(at)};
}

// Ripple and return loss over the band between two edges: the valleys of
// the transmission inside it against its peak, and the worst return loss
// where the loss is within the ripple of the peak (0.1 dB for a flat one).
void passBand(const Ladder& ladder, double lowHz, double highHz, const Peak& peak, FilterFigures& out)
{
    const auto s21 = [&](double hz) { return transmission(ladder, hz); };
    const std::vector<double> hz = logGrid(lowHz, highHz);
    std::vector<double> db(hz.size());
    std::vector<double> reflected(hz.size());
    for (std::size_t i = 0; i < hz.size(); ++i) {
        const SParameters s = sParameters(ladder, hz[i]);
        db[i] = decibels(s.s21);
        reflected[i] = -decibels(s.s11);
    }
    double deepest = peak.db;
    for (std::size_t i = 1; i + 1 < hz.size(); ++i)
        if (db[i] < db[i - 1] && db[i] <= db[i + 1])
            deepest = std::min(deepest, s21(refineExtreme(s21, hz[i - 1], hz[i + 1], false)));
    out.rippleDb = peak.db - deepest;

    // A response with ripple is matched best within it; a flat one within
    // a tenth of a dB.
    const double within = peak.db - (out.rippleDb > 1e-3 ? out.rippleDb : 0.1) - 1e-9;
    const auto rl = [&](double f) { return returnLoss(ladder, f); };
    double worst = rl(peak.hz);
    for (std::size_t i = 0; i < hz.size(); ++i) {
        if (db[i] < within)
            continue;
        worst = std::min(worst, reflected[i]);
        // The band's own edges, between a sample in it and one outside.
        for (std::size_t j : {i - 1, i + 1})
            if (j < hz.size() && db[j] < within)
                worst = std::min(worst, rl(refineCrossing(s21, hz[i], hz[j], within)));
        // A reflection peak between two samples in the band.
        const bool inner = i > 0 && i + 1 < hz.size() && db[i - 1] >= within && db[i + 1] >= within;
        if (inner && reflected[i] <= reflected[i - 1] && reflected[i] <= reflected[i + 1])
            worst = std::min(worst, rl(refineExtreme(rl, hz[i - 1], hz[i + 1], false)));
    }
    out.returnLossDb = worst;
}

} // namespace

std::optional<double> firstBelow(const Ladder& ladder, double fromHz, double toHz, double level)
{
    const auto s21 = [&](double hz) { return transmission(ladder, hz); };
    const bool upward = toHz > fromHz;
    std::vector<double> hz = logGrid(std::min(fromHz, toHz), std::max(fromHz, toHz));
    if (!upward)
        std::reverse(hz.begin(), hz.end());
    for (std::size_t i = 1; i < hz.size(); ++i)
        if (s21(hz[i]) <= level)
            return refineCrossing(s21, hz[i - 1], hz[i], level);
    return std::nullopt;
}

FilterFigures lowPassFigures(const Ladder& ladder, double designHz)
{
    FilterFigures out;
    const double low = designHz / 100;
    const Peak peak = peakOf(ladder, low, designHz);
    out.peakHz = peak.hz;
    out.cutoffHz = firstBelow(ladder, low, designHz * 100, peak.db - 3);
    passBand(ladder, low, out.cutoffHz.value_or(designHz), peak, out);
    out.insertionLossDb = -transmission(ladder, designHz / 2);
    out.at2Db = -transmission(ladder, 2 * designHz);
    out.at3Db = -transmission(ladder, 3 * designHz);
    return out;
}

FilterFigures bandPassFigures(const Ladder& ladder, double centreHz, double bandwidthHz)
{
    FilterFigures out;
    const double upper = std::sqrt(centreHz * centreHz + bandwidthHz * bandwidthHz / 4) + bandwidthHz / 2;
    const double lower = centreHz * (centreHz / upper);
    // Snapped values can move the best transmission a little outside the
    // band designed for.
    const Peak peak = peakOf(ladder, std::max(lower - bandwidthHz / 2, lower / 2), upper + bandwidthHz / 2);
    out.peakHz = peak.hz;
    out.lowerEdgeHz = firstBelow(ladder, peak.hz, peak.hz / 100, peak.db - 3);
    out.upperEdgeHz = firstBelow(ladder, peak.hz, peak.hz * 100, peak.db - 3);
    if (out.lowerEdgeHz && out.upperEdgeHz)
        out.bandwidthHz = *out.upperEdgeHz - *out.lowerEdgeHz;
    passBand(ladder, out.lowerEdgeHz.value_or(lower), out.upperEdgeHz.value_or(upper), peak, out);
    out.insertionLossDb = -transmission(ladder, centreHz);
    out.at2Db = -transmission(ladder, 2 * centreHz);
    out.at3Db = -transmission(ladder, 3 * centreHz);
    return out;
}

} // namespace rf
