#pragma once
// Fifth-order elliptic (Cauer) low-pass: C1 to ground, L1 with C2 across it
// in series, C3 to ground, L2 with C4 across it in series, C5 to ground,
// between equal terminations. Normalised element values k1 ... k7 (C1, L1,
// C2, C3, L2, C4, C5) by pass-band ripple and stop-band depth, or one fixed
// "optimal" set: the rows of rf/Prototype.h.
#include "LadderCircuit.h"
#include "Prototype.h"

#include <array>

namespace elliptic {

using Coefficients = std::array<double, 7>;
Coefficients coefficients(rf::Ripple ripple, rf::StopBand stop);
Coefficients optimal();

struct Values {
    double c1 = 0, l1 = 0, c2 = 0, c3 = 0, l2 = 0, c4 = 0, c5 = 0; // F, H
};

// Cut-off frequency in Hz and impedance in ohms, both above zero.
Values design(const Coefficients& k, double frequency, double impedance);

// The resonance (notch) frequency in Hz of an inductor with a capacitor
// across it; none when either is not above zero.
double notch(double inductance, double capacitance);

filters::Circuit circuit(const Values& v, double impedance);

} // namespace elliptic
