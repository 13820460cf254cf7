#pragma once
// Standard capacitors for the active filters. The list holds one set of
// mantissas (1.0 … 9100, ascending); a capacitance is scaled into it by its
// range (pF up to 9.1 nF, nF up to 9.1 µF, µF up to 9.1 mF, mF beyond) and
// the chosen entry is scaled back, so it lands in the same range.
#include <vector>

namespace activefilter {

// The nearest entry, a tie going to the lower one; below the first entry
// the first, from the last on the last. An empty list leaves the value as
// it is.
double nearestStdCapScaled(double farads, const std::vector<long double>& standard);

// The largest entry not above the value (the first entry when the value is
// below it); an empty list leaves the value as it is.
double stdCapAtMost(double farads, const std::vector<long double>& standard);

} // namespace activefilter
