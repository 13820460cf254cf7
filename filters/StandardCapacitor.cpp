#include "StandardCapacitor.h"

#include "PreferredValues.h"
#include "Units.h"

namespace filters {

double nearestStandardCapacitor(double farads, const std::vector<long double>& standardPF)
{
    const double pf = farads / units::kPicofarad;
    const double snapped = rf::nearestInDecade(pf, rf::mantissasOf(standardPF));
    return snapped == pf ? farads : snapped * units::kPicofarad;
}

} // namespace filters
