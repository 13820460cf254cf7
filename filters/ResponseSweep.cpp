#include "ResponseSweep.h"

#include "TwoPort.h"
#include "Units.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace filters {

namespace {

TFrec sample(const Circuit& circuit, double hz, double swrCeiling)
{
    const rf::SParameters s = rf::sParameters(circuit, hz);
    const double rho = std::abs(s.s11);
    TFrec out;
    out.Frequency = hz / units::kMHz;
    // S21 is twice the load voltage over the source's EMF: 0 dB in a matched
    // pass band.
    out.loss = std::min(0.0, rf::decibels(s.s21));
    out.phase = -std::arg(s.s21) * 180 / std::numbers::pi;
    out.reflection = rho;
    out.swr = rho < 1 ? std::min(swrCeiling, (1 + rho) / (1 - rho)) : swrCeiling;
    return out;
}

} // namespace

std::vector<TFrec> sweep(const Circuit& circuit, double swrCeiling)
{
    std::vector<TFrec> samples;
    samples.reserve(kSweepSamples);
    // Counted, not summed, so the last sample is exactly 30 MHz.
    for (int n = 0; n < kSweepSamples; ++n)
        samples.push_back(sample(circuit, kSweepStartHz + n * kSweepStepHz, swrCeiling));
    return samples;
}

std::vector<TFrec> sweep(const Circuit& circuit, const std::vector<double>& hz, double swrCeiling)
{
    std::vector<TFrec> samples;
    samples.reserve(hz.size());
    for (double f : hz)
        samples.push_back(sample(circuit, f, swrCeiling));
    return samples;
}

double lossAt(const Circuit& circuit, double hz)
{
    return sample(circuit, hz, 1).loss;
}

std::optional<double> cutoff(const Circuit& circuit, double lowHz, double highHz, double edgeDb)
{
    // A logarithmic grid finds the first sample at or below the edge; the
    // crossing between it and the sample before is then halved down to a
    // part in 1e12, far finer than any value is shown.
    constexpr int kPerDecade = 200;
    const int steps = std::max(1, int(std::ceil(kPerDecade * std::log10(highHz / lowHz))));
    const double ratio = std::pow(highHz / lowHz, 1.0 / steps);
    double below = lowHz;
    if (lossAt(circuit, below) <= edgeDb)
        return below;
    for (int n = 1; n <= steps; ++n) {
        const double f = n == steps ? highHz : lowHz * std::pow(ratio, n);
        if (lossAt(circuit, f) > edgeDb) {
            below = f;
            continue;
        }
        double above = f;
        while (above - below > below * 1e-12) {
            const double mid = std::sqrt(below * above);
            (lossAt(circuit, mid) > edgeDb ? below : above) = mid;
        }
        return (below + above) / 2;
    }
    return std::nullopt;
}

std::optional<double> lowPassCutoff(const Circuit& circuit, double designHz)
{
    return cutoff(circuit, designHz / 1000, designHz * 1000);
}

} // namespace filters
