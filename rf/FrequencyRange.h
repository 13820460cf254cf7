#pragma once
// The frequencies a filter design is charted and simulated over, in two
// views: the HF chart from 1 to 30 MHz in 10 kHz steps, and a range around
// the design that shows its pass band and skirts, on a logarithmic grid where
// it spans a decade or more. The HF chart is chosen while it shows the
// design; otherwise the range around it.
#include "Sweep.h"

namespace rf {

inline constexpr FrequencyGrid kHfGrid{1e6, 30e6, 2901, false};
// A logarithmic grid steps by a thousandth of a decade, from its start to
// the first whole step at or above where it is asked to end.
inline constexpr int kPointsPerDecade = 1000;

// A low-pass designed for designHz whose -3 dB cut-off is cutoffHz (the
// higher of the ladders charted): the HF chart shows it while at least the
// upper half of its pass band and its cut-off lie within it.
bool hfChartShowsLowPass(double designHz, double cutoffHz);
// Around it: 0.1 to 5 times the larger of the two.
FrequencyGrid aroundLowPass(double designHz, double cutoffHz);
// The HF chart while it shows the design, otherwise the range around it.
FrequencyGrid lowPassGrid(double designHz, double cutoffHz);

// A band-pass whose -3 dB edges (the lowest and highest of the ladders
// charted) are `edges`: the HF chart shows it while both lie within it and
// the band spans at least a fortieth of it, some fifteen pixel columns.
bool hfChartShowsBandPass(const Band& edges);
// Around it: two and a half bandwidths either side of the centre designed
// for, widened to half the band's width beyond its edges where the built
// band moved, and starting no lower than half the lower edge.
FrequencyGrid aroundBandPass(double centreHz, double bandwidthHz, const Band& edges);
FrequencyGrid bandPassGrid(double centreHz, double bandwidthHz, const Band& edges);

// A high-pass designed for designHz whose -3 dB cut-off is cutoffHz (the
// lower of the ladders charted): the HF chart shows it while its cut-off and
// the octave above its design frequency lie within it; around it: a fifth of
// the lower of the two to ten times the higher.
bool hfChartShowsHighPass(double designHz, double cutoffHz);
FrequencyGrid aroundHighPass(double designHz, double cutoffHz);
FrequencyGrid highPassGrid(double designHz, double cutoffHz);

// A band-stop is charted as a band-pass of the same edges is.

// The -3 dB edges of a band-pass made from a low-pass prototype for a
// centre and a bandwidth: f0^2 = f1 f2 with f2 - f1 = B.
Band prototypeEdges(double centreHz, double bandwidthHz);

} // namespace rf
