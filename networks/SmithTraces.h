#pragma once
// A matching network on the Smith chart as the panels draw it: one
// labelled arc per element from the load to the source, the input
// reflection over the band around the design frequency, and the 2:1 SWR
// band read out.
#include "Matching.h"
#include "SmithView.h"

#include <vector>

namespace smithtraces {

// elements from the load; the design frequency in Hz; the reference the
// path should end at. The note is the 2:1 SWR bandwidth.
SmithView of(const std::vector<rf::MatchElement>& elements, const rf::Load& load, double hz, double reference);

} // namespace smithtraces
