#pragma once
// A ladder as a two-port between its two terminations: the scattering
// parameters referred to the ladder's own impedance at both ports, from the
// chain of the branches' transmission (ABCD) matrices, and what is read from
// them. Lossy parts (Component::q) are modelled at each frequency.
#include "Ladder.h"
#include "Reflection.h"

#include <complex>

namespace rf {

struct SParameters {
    Complex s11, s21, s12, s22;
};

// At a frequency in Hz above zero. A component of value 0 gives infinities
// or NaN, which the caller checks for.
SParameters sParameters(const Ladder& ladder, double hz);

// -d(arg S21)/d(omega), seconds, from two points close beside hz.
double groupDelay(const Ladder& ladder, double hz);

// 20 log10 |x|: S21 in dB is 0 in a lossless matched pass band and negative
// beyond it.
double decibels(Complex x);

} // namespace rf
