#pragma once
// The response of a ladder filter as the designers chart it, at the
// frequencies of the design's grid. The ladder is driven from a source of
// the design impedance and loaded with it, so a matched filter's pass band
// is 0 dB; the SWR is the input's against the design impedance.
#include "LadderCircuit.h"

#include <vector>

namespace filters {

struct TFrec {
    double Frequency = 0;  // MHz
    double loss = 0;       // dB, 0 in a matched pass band, negative in the stop band
    double swr = 1;        // input SWR, limited to the designer's ceiling
};

// At the frequencies given, Hz. A component of 0 or an impedance of 0 sets
// the floating-point flags that FloatingPointCheck turns into its errors.
std::vector<TFrec> sweep(const Circuit& circuit, const std::vector<double>& hz, double swrCeiling);

} // namespace filters
