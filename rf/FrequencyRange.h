#pragma once
// The frequencies a filter design is charted and simulated over: the HF
// chart from 1 to 30 MHz in 10 kHz steps while the design's pass band and
// cut-off lie inside it, otherwise a range that follows the design, on a
// logarithmic grid where it spans a decade or more.
#include "Sweep.h"

namespace rf {

inline constexpr FrequencyGrid kHfGrid{1e6, 30e6, 2901, false};
// A logarithmic grid steps by a thousandth of a decade, from its start to
// the first whole step at or above where it is asked to end.
inline constexpr int kPointsPerDecade = 1000;

// A low-pass designed for designHz whose -3 dB cut-off is cutoffHz: the HF
// chart while at least the upper half of its pass band and its cut-off lie
// within it, otherwise 0.1 to 5 times the larger of the two.
FrequencyGrid lowPassGrid(double designHz, double cutoffHz);

// A band-pass: the HF chart while both band edges lie within it, otherwise
// two and a half bandwidths either side of the centre, starting no lower
// than half the lower band edge.
FrequencyGrid bandPassGrid(double centreHz, double bandwidthHz);

} // namespace rf
