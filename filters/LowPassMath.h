#pragma once
// Fifth-order LC low-pass, capacitor input: C1 to ground, L1 in series, C2 to
// ground, L2 in series, C3 to ground, between equal terminations. Element
// values scaled from the normalised low-pass prototype rows of rf/Prototype.h
// (g1 ... g5, equal terminations).
#include "LadderCircuit.h"
#include "Prototype.h"

#include <array>

namespace lowpass {

enum class Family { Chebyshev, Butterworth, Bessel };

using Prototype = std::array<double, 5>;
// The ripple counts for the Chebyshev family only.
Prototype prototype(Family family, rf::Ripple ripple);

inline constexpr double kImpedance = 50;

struct Values {
    double c1 = 0, l1 = 0, c2 = 0, l2 = 0, c3 = 0; // F, H
};

// Cut-off frequency in Hz, above zero.
Values design(const Prototype& g, double frequency, double impedance = kImpedance);

filters::Circuit circuit(const Values& v, double impedance = kImpedance);

} // namespace lowpass
