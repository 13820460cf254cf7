#pragma once
// The normalised low-pass polynomials the active filters are built from,
// split into second-order factors 1 + a·s + b·s² (s in units of the corner
// angular frequency). Each factor is one op-amp stage: its pole frequency
// is 1/√b times the corner and its quality √b/a.
//
// The factors come from the poles themselves, not from a table: Butterworth
// poles on the unit circle; Chebyshev poles on the ellipse of the chosen
// ripple, the corner being the end of the ripple band; Bessel poles the
// roots of the Bessel polynomial, scaled so that the whole filter is 3 dB
// down at the corner.
#include <vector>

namespace activefilter {

// In the order of the topology choice the panel offers.
enum class Polynomial { Bessel, Butterworth, Chebyshev05, Chebyshev1, Chebyshev2, Chebyshev3 };

struct Factor {
    double a = 0; // s coefficient
    double b = 0; // s² coefficient

    double frequency() const; // pole frequency / corner frequency
    double quality() const;
};

// Pass-band ripple in dB of a Chebyshev polynomial; 0 for the others.
double rippleDb(Polynomial polynomial);

// The order/2 factors of an even order (2 or 4 here), lowest quality first (the gentle
// stage first keeps the peaking of the sharp one from clipping the input).
std::vector<Factor> lowPassFactors(Polynomial polynomial, int order);

} // namespace activefilter
