#pragma once
// The response of a designed active filter from its component values, with
// ideal op-amps: each stage's transfer from its node equations, the stages
// multiplied.
#include "ActiveFilterDesign.h"

#include <complex>
#include <vector>

namespace activefilter {

struct ResponsePoint {
    double hz = 0;
    double db = 0;
};

std::complex<double> stageTransfer(Type type, const StageParts& stage, double hz);

// 20·log10 |H(j2πf)| of both stages.
double gainDb(const Values& values, double hz);

// count frequencies from startHz to stopHz, equally spaced on a log axis.
std::vector<double> logFrequencies(double startHz, double stopHz, int count);

// The chart's frequencies, spanning the design: two decades either side of
// the corner (or centre), 30,000 of them for a low pass, 10,000 for high
// and band pass.
inline constexpr double kChartDecades = 2;
std::vector<double> chartFrequencies(Type type, double cornerHz);

std::vector<ResponsePoint> response(const Values& values, const std::vector<double>& hz);

} // namespace activefilter
