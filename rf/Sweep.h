#pragma once
// A range of frequencies a design is charted, read out and exported over:
// any range in Hz, in equal steps or equal ratios.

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

} // namespace rf
