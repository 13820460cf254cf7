#include "FilterFigures.h"

#include "FrequencyRange.h"
#include "TwoPort.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace rf {

namespace {

// A measurement says nothing (NaN) beyond its span. The scans take that as
// no transmission and no reflection, so that peaks, edges and the worst
// return loss are found within the span; a single reading there is NaN.
double transmission(const NetworkResponse& ladder, double hz)
{
    const double db = decibels(ladder(hz).s21);
    return std::isnan(db) ? -std::numeric_limits<double>::infinity() : db;
}

double returnLoss(const NetworkResponse& ladder, double hz)
{
    // A lossless design can be matched exactly at a sample: no reflection
    // is an endless return loss, which is never the worst of a band.
    const Complex s11 = ladder(hz).s11;
    const double rl = s11 == Complex(0) ? std::numeric_limits<double>::infinity() : -decibels(s11);
    return std::isnan(rl) ? std::numeric_limits<double>::infinity() : rl;
}

// Points per decade of the scans, close enough to tell the ripples of a
// high-order filter apart; each extreme and crossing found on them is then
// refined far below what any figure shows.
constexpr int kPerDecade = 500;

// A band narrower than the scan's step is sampled at a fiftieth of its
// width instead.
int perDecadeFor(double centreHz, double bandwidthHz)
{
    const double wanted = std::log(10.0) * 50 * centreHz / bandwidthHz;
    return int(std::clamp(std::ceil(wanted), double(kPerDecade), 200000.0));
}

std::vector<double> logGrid(double lowHz, double highHz, int perDecade = kPerDecade, int minSteps = 8)
{
    const int steps = std::max(minSteps, int(std::ceil(perDecade * std::log10(highHz / lowHz))));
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

// The best transmission among samples, refined between the best one's
// neighbours.
template <class F>
Peak bestOf(F s21, const std::vector<double>& hz, const std::vector<double>& db)
{
    const std::size_t best = std::size_t(std::max_element(db.begin(), db.end()) - db.begin());
    if (best == 0 || best + 1 == hz.size())
        return {hz[best], db[best]};
    const double at = refineExtreme(s21, hz[best - 1], hz[best + 1], true);
    const double refined = s21(at);
    return refined >= db[best] ? Peak{at, refined} : Peak{hz[best], db[best]};
}

template <class F>
std::vector<double> sampled(F f, const std::vector<double>& hz)
{
    std::vector<double> out(hz.size());
    for (std::size_t i = 0; i < hz.size(); ++i)
        out[i] = f(hz[i]);
    return out;
}

Peak peakOf(const NetworkResponse& ladder, double lowHz, double highHz)
{
    const auto s21 = [&](double hz) { return transmission(ladder, hz); };
    const std::vector<double> hz = logGrid(lowHz, highHz);
    return bestOf(s21, hz, sampled(s21, hz));
}

// A band-pass's best transmission wherever it lies, from two decades below
// the centre to two above: a coarse scan finds where the band went, a scan at
// a fiftieth of the bandwidth over the samples within 20 dB of the best one
// (and one more either side) finds the peak however narrow the band.
Peak bandPeakOf(const NetworkResponse& ladder, double centreHz, double bandwidthHz)
{
    const auto s21 = [&](double hz) { return transmission(ladder, hz); };
    const std::vector<double> coarse = logGrid(centreHz / 100, centreHz * 100);
    const std::vector<double> db = sampled(s21, coarse);
    const std::size_t best = std::size_t(std::max_element(db.begin(), db.end()) - db.begin());
    std::size_t lo = best, hi = best;
    while (lo > 0 && db[lo - 1] > db[best] - 20)
        --lo;
    while (hi + 1 < coarse.size() && db[hi + 1] > db[best] - 20)
        ++hi;
    lo = lo > 0 ? lo - 1 : 0;
    hi = std::min(hi + 1, coarse.size() - 1);
    const std::vector<double> fine = logGrid(coarse[lo], coarse[hi], perDecadeFor(centreHz, bandwidthHz));
    return bestOf(s21, fine, sampled(s21, fine));
}

// The deepest valley of the transmission between two frequencies, against
// the peak: 0 for a response without valleys.
double rippleBetween(const NetworkResponse& ladder, double lowHz, double highHz, const Peak& peak, int perDecade)
{
    const auto s21 = [&](double hz) { return transmission(ladder, hz); };
    const std::vector<double> hz = logGrid(lowHz, highHz, perDecade);
    const std::vector<double> db = sampled(s21, hz);
    double deepest = peak.db;
    for (std::size_t i = 1; i + 1 < hz.size(); ++i)
        if (db[i] < db[i - 1] && db[i] <= db[i + 1])
            deepest = std::min(deepest, s21(refineExtreme(s21, hz[i - 1], hz[i + 1], false)));
    return peak.db - deepest;
}

// The span between two frequencies where the transmission is at or above
// level: from its first such sample to its last, each end refined to where
// the transmission crosses the level.
Band bandAbove(const NetworkResponse& ladder, double lowHz, double highHz, double level, int perDecade)
{
    const auto s21 = [&](double hz) { return transmission(ladder, hz); };
    const std::vector<double> hz = logGrid(lowHz, highHz, perDecade);
    const std::vector<double> db = sampled(s21, hz);
    std::size_t first = 0;
    while (first + 1 < hz.size() && db[first] < level)
        ++first;
    std::size_t last = hz.size() - 1;
    while (last > first && db[last] < level)
        --last;
    Band band{hz[first], hz[last]};
    if (first > 0)
        band.lowHz = refineCrossing(s21, hz[first], hz[first - 1], level);
    if (last + 1 < hz.size())
        band.highHz = refineCrossing(s21, hz[last], hz[last + 1], level);
    return band;
}

// The ripple, the pass band (unless one is given) and the return loss over it.
void passBand(const NetworkResponse& ladder, double lowHz, double highHz, const Peak& peak, int perDecade,
              const std::optional<Band>& given, FilterFigures& out)
{
    out.rippleDb = rippleBetween(ladder, lowHz, highHz, peak, perDecade);
    // A response with ripple is matched best within it; a flat one within
    // a tenth of a dB.
    const double within = peak.db - (out.rippleDb > 1e-3 ? out.rippleDb : 0.1) - 1e-9;
    out.passBand = given ? *given : bandAbove(ladder, lowHz, highHz, within, perDecade);
    out.returnLossDb = worstReturnLoss(ladder, out.passBand);
}

// Where the transmission first falls to level going from fromHz toward
// toHz, or with rising first comes back up to it, at perDecade samples a
// decade.
std::optional<double> firstCrossingAt(const NetworkResponse& ladder, double fromHz, double toHz, double level, int perDecade,
                                      bool rising = false)
{
    const double sign = rising ? -1 : 1;
    const auto f = [&](double hz) { return sign * transmission(ladder, hz); };
    std::vector<double> hz = logGrid(std::min(fromHz, toHz), std::max(fromHz, toHz), perDecade);
    if (toHz < fromHz)
        std::reverse(hz.begin(), hz.end());
    // A measurement's crossing is searched from where its span starts.
    std::size_t first = 0;
    while (first + 1 < hz.size() && std::isnan(decibels(ladder(hz[first]).s21)))
        ++first;
    for (std::size_t i = first + 1; i < hz.size(); ++i)
        if (f(hz[i]) <= sign * level)
            return refineCrossing(f, hz[i - 1], hz[i], sign * level);
    return std::nullopt;
}

// The losses a designer reads out: at the frequency of its insertion loss
// and at the two where its stop band is judged.
void readLosses(const NetworkResponse& ladder, double lossHz, double at2Hz, double at3Hz, FilterFigures& out)
{
    const auto loss = [&](double hz) { return -decibels(ladder(hz).s21); };
    out.insertionLossDb = loss(lossHz);
    out.at2Db = loss(at2Hz);
    out.at3Db = loss(at3Hz);
}

} // namespace

double worstReturnLoss(const NetworkResponse& ladder, const Band& band)
{
    const auto rl = [&](double f) { return returnLoss(ladder, f); };
    if (!(band.highHz > band.lowHz))
        return rl(band.lowHz);
    // Four hundred samples at least, so a narrow band's dips are told apart.
    const std::vector<double> hz = logGrid(band.lowHz, band.highHz, kPerDecade, 400);
    const std::vector<double> reflected = sampled(rl, hz);
    double worst = *std::min_element(reflected.begin(), reflected.end());
    for (std::size_t i = 1; i + 1 < hz.size(); ++i)
        if (reflected[i] <= reflected[i - 1] && reflected[i] <= reflected[i + 1])
            worst = std::min(worst, rl(refineExtreme(rl, hz[i - 1], hz[i + 1], false)));
    return worst;
}

std::optional<double> firstBelow(const NetworkResponse& ladder, double fromHz, double toHz, double level)
{
    return firstCrossingAt(ladder, fromHz, toHz, level, kPerDecade);
}

FilterFigures lowPassFigures(const NetworkResponse& ladder, double designHz, const std::optional<Band>& returnLossBand)
{
    FilterFigures out;
    const double low = designHz / 100;
    const Peak peak = peakOf(ladder, low, designHz);
    out.peakHz = peak.hz;
    out.cutoffHz = firstBelow(ladder, low, designHz * 100, peak.db - 3);
    passBand(ladder, low, out.cutoffHz.value_or(designHz), peak, kPerDecade, returnLossBand, out);
    readLosses(ladder, designHz / 2, 2 * designHz, 3 * designHz, out);
    return out;
}

FilterFigures highPassFigures(const NetworkResponse& ladder, double designHz, const std::optional<Band>& returnLossBand)
{
    FilterFigures out;
    const double high = designHz * 100;
    const Peak peak = peakOf(ladder, designHz, high);
    out.peakHz = peak.hz;
    out.cutoffHz = firstBelow(ladder, high, designHz / 100, peak.db - 3);
    passBand(ladder, out.cutoffHz.value_or(designHz), high, peak, kPerDecade, returnLossBand, out);
    readLosses(ladder, designHz * 2, designHz / 2, designHz / 3, out);
    return out;
}

FilterFigures bandStopFigures(const NetworkResponse& ladder, double centreHz, double bandwidthHz,
                              const std::optional<Band>& returnLossBand)
{
    FilterFigures out;
    const int perDecade = perDecadeFor(centreHz, bandwidthHz);
    const Band designed = prototypeEdges(centreHz, bandwidthHz);
    const Peak peak = peakOf(ladder, centreHz / 100, designed.lowHz);
    out.peakHz = peak.hz;
    out.lowerEdgeHz = firstCrossingAt(ladder, centreHz, centreHz / 100, peak.db - 3, perDecade, true);
    out.upperEdgeHz = firstCrossingAt(ladder, centreHz, centreHz * 100, peak.db - 3, perDecade, true);
    if (out.lowerEdgeHz && out.upperEdgeHz)
        out.bandwidthHz = *out.upperEdgeHz - *out.lowerEdgeHz;
    passBand(ladder, centreHz / 100, out.lowerEdgeHz.value_or(designed.lowHz), peak, perDecade, returnLossBand, out);
    readLosses(ladder, centreHz, centreHz / 2, centreHz / 3, out);
    return out;
}

FilterFigures bandPassFigures(const NetworkResponse& ladder, double centreHz, double bandwidthHz,
                              const std::optional<Band>& returnLossBand)
{
    FilterFigures out;
    const int perDecade = perDecadeFor(centreHz, bandwidthHz);
    const Peak peak = bandPeakOf(ladder, centreHz, bandwidthHz);
    out.peakHz = peak.hz;
    out.lowerEdgeHz = firstCrossingAt(ladder, peak.hz, peak.hz / 100, peak.db - 3, perDecade);
    out.upperEdgeHz = firstCrossingAt(ladder, peak.hz, peak.hz * 100, peak.db - 3, perDecade);
    if (out.lowerEdgeHz && out.upperEdgeHz)
        out.bandwidthHz = *out.upperEdgeHz - *out.lowerEdgeHz;
    // Without an edge the band designed for stands in for it.
    const Band designed = prototypeEdges(centreHz, bandwidthHz);
    passBand(ladder, out.lowerEdgeHz.value_or(designed.lowHz), out.upperEdgeHz.value_or(designed.highHz), peak,
             perDecade, returnLossBand, out);
    readLosses(ladder, centreHz, 2 * centreHz, 3 * centreHz, out);
    return out;
}

namespace {

NetworkResponse responseOf(const Circuit& ladder)
{
    return [&ladder](double hz) { return sParameters(ladder, hz); };
}

} // namespace

double worstReturnLoss(const Circuit& ladder, const Band& band)
{
    return worstReturnLoss(responseOf(ladder), band);
}

std::optional<double> firstBelow(const Circuit& ladder, double fromHz, double toHz, double level)
{
    return firstBelow(responseOf(ladder), fromHz, toHz, level);
}

FilterFigures lowPassFigures(const Circuit& ladder, double designHz, const std::optional<Band>& returnLossBand)
{
    return lowPassFigures(responseOf(ladder), designHz, returnLossBand);
}

FilterFigures highPassFigures(const Circuit& ladder, double designHz, const std::optional<Band>& returnLossBand)
{
    return highPassFigures(responseOf(ladder), designHz, returnLossBand);
}

FilterFigures bandPassFigures(const Circuit& ladder, double centreHz, double bandwidthHz,
                              const std::optional<Band>& returnLossBand)
{
    return bandPassFigures(responseOf(ladder), centreHz, bandwidthHz, returnLossBand);
}

FilterFigures bandStopFigures(const Circuit& ladder, double centreHz, double bandwidthHz,
                              const std::optional<Band>& returnLossBand)
{
    return bandStopFigures(responseOf(ladder), centreHz, bandwidthHz, returnLossBand);
}

} // namespace rf
