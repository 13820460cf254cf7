#pragma once
// A matching network on the Smith chart as the panels draw it: one
// labelled arc per branch from the load to the source, the input
// reflection over the band around the design frequency, and the 2:1 SWR
// band read out, all against the circuit's source resistance.
#include "Matching.h"
#include "SmithView.h"

#include <vector>

namespace smithtraces {

// At the design frequency in Hz. The note is the 2:1 SWR bandwidth.
SmithView of(const rf::Circuit& circuit, double hz);

} // namespace smithtraces
