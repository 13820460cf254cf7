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

bool hfChartShowsLowPass(double designHz, double cutoffHz)
{
    return onHfChart(designHz / 2, std::max(designHz, cutoffHz));
}

FrequencyGrid aroundLowPass(double designHz, double cutoffHz)
{
    return following(designHz / 10, 5 * std::max(designHz, cutoffHz));
}

FrequencyGrid lowPassGrid(double designHz, double cutoffHz)
{
    return hfChartShowsLowPass(designHz, cutoffHz) ? kHfGrid : aroundLowPass(designHz, cutoffHz);
}

bool hfChartShowsHighPass(double designHz, double cutoffHz)
{
    return onHfChart(std::min(designHz, cutoffHz), 2 * designHz);
}

FrequencyGrid aroundHighPass(double designHz, double cutoffHz)
{
    return following(std::min(designHz, cutoffHz) / 5, 10 * std::max(designHz, cutoffHz));
}

FrequencyGrid highPassGrid(double designHz, double cutoffHz)
{
    return hfChartShowsHighPass(designHz, cutoffHz) ? kHfGrid : aroundHighPass(designHz, cutoffHz);
}

Band prototypeEdges(double centreHz, double bandwidthHz)
{
    // The lower edge as f0^2 / f2, which keeps its digits when the band is
    // far wider than its centre.
    const double upper = std::sqrt(centreHz * centreHz + bandwidthHz * bandwidthHz / 4) + bandwidthHz / 2;
    return {centreHz * (centreHz / upper), upper};
}

bool hfChartShowsBandPass(const Band& edges)
{
    const double span = kHfGrid.stopHz - kHfGrid.startHz;
    return onHfChart(edges.lowHz, edges.highHz) && edges.highHz - edges.lowHz >= span / 40;
}

FrequencyGrid aroundBandPass(double centreHz, double bandwidthHz, const Band& edges)
{
    const double margin = (edges.highHz - edges.lowHz) / 2;
    const double start = std::min(centreHz - 2.5 * bandwidthHz, edges.lowHz - margin);
    const double stop = std::max(centreHz + 2.5 * bandwidthHz, edges.highHz + margin);
    return following(std::max(start, edges.lowHz / 2), stop);
}

FrequencyGrid bandPassGrid(double centreHz, double bandwidthHz, const Band& edges)
{
    return hfChartShowsBandPass(edges) ? kHfGrid : aroundBandPass(centreHz, bandwidthHz, edges);
}

} // namespace rf
