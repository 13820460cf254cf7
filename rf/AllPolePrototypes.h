#pragma once
// All-pole low-pass prototypes synthesised from their transfer functions,
// none read from a table: Bessel (Thomson), Gaussian and Legendre (optimum
// L), and the synthesis itself, which gives Butterworth and Chebyshev back
// to their closed forms. Darlington's method: the transducer gain
// |S21(jw)|^2 = 1 / Q(w^2) gives |S11|^2 = 1 - |S21|^2, a factor S11(s) of
// it with its poles in the left half-plane, the input impedance
// Z = (1 + S11) / (1 - S11), and the ladder by a continued fraction of Z at
// infinity. Carried out in a precision that keeps the parts right at order
// 20 (to 1e-14 where Q's coefficients are exact in long double).
//
// Element values as in Prototype.h: g1 ... gn from the source, 1 ohm and
// 1 rad/s, a shunt capacitor first; load = g(n+1).
#include "Prototype.h"

#include <optional>
#include <vector>

namespace rf {

inline constexpr int kMostSynthesisedOrder = 20;

// Equally terminated, 3 dB down at 1 rad/s. None outside 1 ...
// kMostSynthesisedOrder.
std::optional<LowPassPrototype> bessel(int order);   // maximally flat delay
std::optional<LowPassPrototype> gaussian(int order); // |S21|^2 = 1 / (the first n + 1 terms of exp(a w^2)), a for 3 dB at 1
std::optional<LowPassPrototype> legendre(int order); // steepest monotonic fall at the cut-off

// The ladder whose transducer gain is 1 / Q(w^2), Q given by its
// coefficients q[0] + q[1] x + ... + q[n] x^n (q[0] >= 1: above 1 the ladder
// is mismatched at DC and its load differs from the source). None where Q
// is not above 1 for every w or the synthesis fails.
std::optional<LowPassPrototype> synthesiseAllPole(const std::vector<long double>& q);

} // namespace rf
