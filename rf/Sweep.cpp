#include "Sweep.h"

#include <cmath>

namespace rf {

std::vector<double> frequencies(const FrequencyGrid& grid)
{
    std::vector<double> hz;
    if (grid.points < 1)
        return hz;
    hz.reserve(grid.points);
    if (grid.points == 1) {
        hz.push_back(grid.startHz);
        return hz;
    }
    const int last = grid.points - 1;
    const double logRatio = std::log(grid.stopHz / grid.startHz);
    const double step = (grid.stopHz - grid.startHz) / last;
    for (int n = 0; n < last; ++n)
        hz.push_back(grid.logarithmic ? grid.startHz * std::exp(logRatio * n / last) : grid.startHz + n * step);
    hz.push_back(grid.stopHz);
    return hz;
}

} // namespace rf
