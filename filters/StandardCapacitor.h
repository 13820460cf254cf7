#pragma once
#include <vector>

namespace filters {

// The standard value nearest to a capacitance in farads, in the
// capacitance's own decade. The standard list (picofarads, ascending) is
// read as a list of mantissas, whatever decades it spans: 17167.5 pF snaps
// to 18000 pF and 0.95 pF to 1.0 pF, never to the list's ends. The nearest
// candidate wins, a tie going to the lower one; the decade's upper edge (ten
// times the first mantissa) is a candidate too. With no standard values, or
// a capacitance that is not above zero, the capacitance stays as it is.
double nearestStandardCapacitor(double farads, const std::vector<long double>& standardPF);

} // namespace filters
