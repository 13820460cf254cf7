#include "StandardCapacitor.h"

#include "Units.h"

#include <cstddef>

namespace filters {

double nearestStandardCapacitor(double farads, const std::vector<long double>& standardPF)
{
    if (standardPF.empty())
        return farads;
    const long double pf = farads / units::kPicofarad;
    long double chosen = pf < standardPF.front() ? standardPF.front() : standardPF.back();
    for (std::size_t i = 0; i + 1 < standardPF.size(); ++i) {
        const long double low = standardPF[i];
        const long double high = standardPF[i + 1];
        if (low <= pf && pf < high) {
            chosen = pf - low <= high - pf ? low : high;
            break;
        }
    }
    return static_cast<double>(chosen * units::kPicofarad);
}

} // namespace filters
