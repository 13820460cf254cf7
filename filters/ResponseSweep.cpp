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
    TFrec out;
    out.Frequency = hz / units::kMHz;
    // S21 is twice the load voltage over the source's EMF: 0 dB in a matched
    // pass band.
    out.loss = std::min(0.0, rf::decibels(s.s21));
    out.swr = std::min(swrCeiling, rf::swr(s.s11));
    return out;
}

} // namespace

std::vector<TFrec> sweep(const Circuit& circuit, const std::vector<double>& hz, double swrCeiling)
{
    std::vector<TFrec> samples;
    samples.reserve(hz.size());
    for (double f : hz)
        samples.push_back(sample(circuit, f, swrCeiling));
    return samples;
}

} // namespace filters
