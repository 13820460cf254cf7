#include "FrequencyRange.h"

#include <algorithm>
#include <cmath>

namespace rf {

namespace {

FrequencyGrid following(double startHz, double stopHz)
{
    if (stopHz / startHz < 10)
        return {startHz, stopHz, kHfGrid.points, false};
    // Whole steps of a thousandth of a decade, the steps a circuit
    // simulator's decade sweep takes, so that its points are the chart's.
    const int steps = int(std::ceil(kPointsPerDecade * std::log10(stopHz / startHz) - 1e-9));
    return {startHz, startHz * std::pow(10.0, double(steps) / kPointsPerDecade), steps + 1, true};
}

bool onHfChart(double lowHz, double highHz)
{
    return lowHz >= kHfGrid.startHz && highHz <= kHfGrid.stopHz;
}

} // namespace

FrequencyGrid lowPassGrid(double designHz, double cutoffHz)
{
    const double edge = std::max(designHz, cutoffHz);
    if (onHfChart(designHz / 2, edge))
        return kHfGrid;
    return following(designHz / 10, 5 * edge);
}

FrequencyGrid bandPassGrid(double centreHz, double bandwidthHz)
{
    // The -3 dB edges of a band-pass made from a low-pass prototype:
    // f0^2 = f1 f2 with f2 - f1 = B.
    // The lower edge as f0^2 / f2, which keeps its digits when the band is
    // far wider than its centre.
    const double upper = std::sqrt(centreHz * centreHz + bandwidthHz * bandwidthHz / 4) + bandwidthHz / 2;
    const double lower = centreHz * (centreHz / upper);
    if (onHfChart(lower, upper))
        return kHfGrid;
    return following(std::max(centreHz - 2.5 * bandwidthHz, lower / 2), centreHz + 2.5 * bandwidthHz);
}

} // namespace rf
