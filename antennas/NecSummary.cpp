/*
 * Turns solved frequencies and a radiation pattern into the figures of a summary. The pattern is
 * cut first, because the forward and backward gains are read from the azimuth cut; then the SWR
 * curve is worked out, the 2:1 windows from that curve, and last the resonance. Samples must come
 * in increasing frequency, which samplesOf and merged see to, since windows, band share and
 * resonance are worked out from neighbouring samples or from the two ends.
 */
#include "NecSummary.h"

#include "NecModel.h"
#include "Reflection.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace nec {

namespace {

// The tolerance is relative: at 14 MHz two frequencies within 0.014 Hz count as one.
bool sameHz(double a, double b)
{
    return std::fabs(a - b) <= 1e-9 * std::max(std::fabs(a), std::fabs(b));
}

// Needs the curve in increasing frequency. With SWRs 3, 1.5, 1.8, 2.5 one window results: its
// lower edge is the crossing of 2 between the first two points, its upper edge the one between the
// last two.
std::vector<Window> twoToOneWindows(const std::vector<SwrPoint>& curve)
{
    std::vector<Window> windows;
    for (size_t i = 0; i < curve.size(); ++i) {
        if (curve[i].swr > 2)
            continue;
        Window w;
        if (i == 0) {
            w.lowerHz = curve[0].hertz;
            w.lowerOpen = true;
        } else {
            w.lowerHz = rf::crossing(curve[i - 1].hertz, curve[i - 1].swr, curve[i].hertz, curve[i].swr, 2);
        }
        size_t j = i;
        while (j + 1 < curve.size() && curve[j + 1].swr <= 2)
            ++j;
        if (j + 1 == curve.size()) {
            w.upperHz = curve[j].hertz;
            w.upperOpen = true;
        } else {
            w.upperHz = rf::crossing(curve[j].hertz, curve[j].swr, curve[j + 1].hertz, curve[j + 1].swr, 2);
        }
        windows.push_back(w);
        // Resumes at the window's last point; the loop's own step then moves on to the point above
        // 2, so no window is entered twice.
        i = j;
    }
    return windows;
}

// Theta counts from the zenith, so 90 is the horizon (0). A negative theta lies behind: -60
// becomes 150.
double toElevation(double theta)
{
    return 90 - theta;
}

double orNan(double dbi)
{
    return dbi <= -999 ? std::nan("") : dbi;
}

// The pattern must start with the elevation cut's kElevationCutPoints rows; the rows after them
// are the azimuth grid.
PatternCuts cutsOf(const std::vector<PatternPoint>& pattern, bool overGround)
{
    PatternCuts cuts;
    const size_t elevationRows = std::min<size_t>(kElevationCutPoints, pattern.size());
    // The main lobe's elevation, from the elevation cut (either side of
    // the zenith).
    double lobeTheta = 90;
    double best = -std::numeric_limits<double>::infinity();
    for (size_t i = 0; i < elevationRows; ++i) {
        const PatternPoint& p = pattern[i];
        cuts.elevation.emplace_back(toElevation(p.theta), orNan(p.gainDbi));
        if (p.gainDbi > best) {
            best = p.gainDbi;
            lobeTheta = std::fabs(p.theta);
        }
    }
    // In free space the azimuth cut is the horizon; over ground, the cut of
    // the grid nearest the lobe, no higher than the grid's first.
    double theta = 90;
    if (overGround) {
        double nearest = std::numeric_limits<double>::infinity();
        // The infinite start lets the first finite row win. With no grid rows theta stays at the
        // horizon.
        for (size_t i = elevationRows; i < pattern.size(); ++i)
            if (std::fabs(pattern[i].theta - lobeTheta) < std::fabs(nearest - lobeTheta))
                nearest = pattern[i].theta;
        if (std::isfinite(nearest))
            theta = nearest;
    }
    cuts.azimuthElevation = toElevation(theta);
    for (size_t i = elevationRows; i < pattern.size(); ++i)
        if (std::fabs(pattern[i].theta - theta) < 1e-6)
            cuts.azimuth.emplace_back(pattern[i].phi, orNan(pattern[i].gainDbi));
    return cuts;
}

std::optional<double> gainAt(const PatternCuts& cuts, double phi)
{
    // The remainder makes angles a full turn apart equal, so a row at 360 answers for 0. Rows
    // without a field are passed over.
    for (const auto& [angle, dbi] : cuts.azimuth)
        if (std::fabs(std::remainder(angle - phi, 360.0)) < 1e-6 && std::isfinite(dbi))
            return dbi;
    return std::nullopt;
}

} // namespace

double swrAgainst(std::complex<double> z, double z0)
{
    return rf::swr(rf::reflection(z, z0));
}

std::vector<Sample> samplesOf(const Output& output)
{
    std::vector<Sample> samples;
    for (const FrequencyResult& f : output.frequencies)
        if (f.impedance)
            samples.push_back({f.hertz, *f.impedance});
    return merged(std::move(samples), {});
}

// The stable sort keeps a's samples ahead of b's at an equal frequency and unique keeps the first
// of a run, so a's wins there.
std::vector<Sample> merged(std::vector<Sample> a, const std::vector<Sample>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    std::stable_sort(a.begin(), a.end(), [](const Sample& x, const Sample& y) { return x.hertz < y.hertz; });
    a.erase(std::unique(a.begin(), a.end(), [](const Sample& x, const Sample& y) { return sameHz(x.hertz, y.hertz); }),
            a.end());
    return a;
}

Summary summarise(const std::vector<Sample>& solved, const std::vector<PatternPoint>& pattern, bool overGround,
                  double designHz, double feedOhms)
{
    Summary s;
    if (!pattern.empty()) {
        s.peak = peakGain(pattern);
        s.frontToBack = frontToBack(pattern);
        s.cuts = cutsOf(pattern, overGround);
        s.forwardGain = gainAt(s.cuts, 0);
        s.backwardGain = gainAt(s.cuts, 180);
    }
    if (solved.empty())
        return s;

    size_t nearest = 0;
    for (size_t i = 1; i < solved.size(); ++i)
        if (std::fabs(solved[i].hertz - designHz) < std::fabs(solved[nearest].hertz - designHz))
            nearest = i;
    s.feedImpedance = solved[nearest].impedance;
    s.swr = swrAgainst(solved[nearest].impedance, feedOhms);
    for (const Sample& p : solved)
        s.swrCurve.push_back({p.hertz, swrAgainst(p.impedance, feedOhms)});

    s.windows = twoToOneWindows(s.swrCurve);
    const double band = solved.back().hertz - solved.front().hertz;
    for (const Window& w : s.windows) {
        // A single sample has no width to divide by, and the share stays 0. A window of 14.0 to
        // 14.2 MHz in a band of 14.0 to 14.4 adds 0.5.
        if (band > 0)
            s.bandShare += (w.upperHz - w.lowerHz) / band;
        if (w.lowerHz <= designHz && designHz <= w.upperHz) {
            // An open edge is only where the analysis stopped, not where the SWR reaches 2, so it
            // is left unset.
            if (!w.lowerOpen)
                s.lowerTwoToOneHz = w.lowerHz;
            if (!w.upperOpen)
                s.upperTwoToOneHz = w.upperHz;
        }
    }

    for (size_t i = 0; i + 1 < solved.size(); ++i) {
        const double x1 = solved[i].impedance.imag(), x2 = solved[i + 1].impedance.imag();
        // A zero falling exactly on a sample belongs to the interval that ends there; the next one
        // starts at 0, not below it, so it is not found twice.
        if (!(x1 < 0 && x2 >= 0))
            continue;
        const double hz = rf::crossing(solved[i].hertz, x1, solved[i + 1].hertz, x2, 0);
        if (!s.resonanceHz || std::fabs(hz - designHz) < std::fabs(*s.resonanceHz - designHz))
            s.resonanceHz = hz;
    }
    return s;
}

Summary summarise(const Output& output, double designHz, double feedOhms, bool overGround)
{
    std::vector<PatternPoint> pattern;
    for (const FrequencyResult& f : output.frequencies)
        if (!f.pattern.empty()) {
            // The first frequency that has a pattern supplies it.
            pattern = f.pattern;
            break;
        }
    return summarise(samplesOf(output), pattern, overGround, designHz, feedOhms);
}

} // namespace nec
