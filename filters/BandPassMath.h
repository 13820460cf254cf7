#pragma once
// Fifth-order LC band-pass: series L1-C1, shunt L2 || C2, series L3-C3, shunt
// L4 || C4, series L5-C5, between equal terminations. Either the low-pass to
// band-pass transformation of a normalised prototype (g1 ... g5), or a
// constant-k (image-parameter) design of half, full and half sections.
#include "LadderCircuit.h"
#include "Prototype.h"

#include <array>

namespace bandpass {

enum class Family { Butterworth, Bessel, Chebyshev, ConstantK };

// g1 ... g5 from the source side: the Bessel row is the low-pass designer's
// turned round, its largest element first. The ripple counts for the
// Chebyshev family only; constant-k has no row (all zero).
using Prototype = std::array<long double, 5>;
Prototype prototype(Family family, rf::Ripple ripple);

struct Values {
    std::array<long double, 5> c{}; // F, arms 1 ... 5
    std::array<long double, 5> l{}; // H
};

// Centre frequency and bandwidth in Hz, impedance in ohms, all above zero.
Values design(Family family, const Prototype& g, long double centre, long double bandwidth, long double impedance);

// The resonance of an arm's inductor and capacitor, Hz; 0 when either is
// not above zero.
long double resonance(long double inductance, long double capacitance);

filters::Circuit circuit(const Values& v, double impedance);

} // namespace bandpass
