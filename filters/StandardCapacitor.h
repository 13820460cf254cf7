#pragma once
#include <vector>

namespace filters {

// The standard value (given in picofarads, ascending) nearest to a
// capacitance in farads, a tie going to the lower one; below the first or
// from the last on, that one. With no standard values the capacitance
// stays as it is.
double nearestStandardCapacitor(double farads, const std::vector<long double>& standardPF);

} // namespace filters
