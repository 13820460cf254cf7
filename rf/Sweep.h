#pragma once
// A ladder swept over a range of frequencies: any range in Hz, in equal
// steps or equal ratios, each point with its S-parameters and group delay.
#include "TwoPort.h"

#include <vector>

namespace rf {

// A span of frequencies, Hz.
struct Band {
    double lowHz = 0;
    double highHz = 0;
};

struct FrequencyGrid {
    double startHz = 0;
    double stopHz = 0;
    int points = 2;
    bool logarithmic = false; // equal ratios instead of equal steps
};

// The grid's frequencies, counted from the start so that the first and the
// last are exactly startHz and stopHz.
std::vector<double> frequencies(const FrequencyGrid& grid);

struct ResponsePoint {
    double hz = 0;
    SParameters s;
    double groupDelay = 0; // seconds
};

std::vector<ResponsePoint> sweep(const Ladder& ladder, const std::vector<double>& hz);

} // namespace rf
