#pragma once
// A gain or loss alpha applied to a power or energy, alpha given in decibels
// or in percent: Pout = k Pin with k = 10^(alpha / 10) for decibels, and
// Pout = Pin + k Pin with k = alpha / 100 for percent. The change is also
// given in the other unit: in percent for decibels, in decibels for percent.
//
// A level in dBm is already logarithmic: a change of alpha dB is added to it
// (30 dBm + 3 dB = 33 dBm), and a change in percent adds 10 log10(1 + k) dB.
// Multiplying a dBm figure by k would give a number without meaning.
#include "Outcome.h"

namespace decibel {

enum class Change { Decibels, Percent };

enum class Field { Input, Gain };

struct Values {
    long double output = 0; // in the unit of the input
    long double change = 0; // in percent for a change in dB, in dB for a change in percent
    long double k = 0;
};

// level: the input is a level in dBm rather than a power or energy.
Outcome<Values, Field> apply(long double input, long double alpha, Change change, bool level);

} // namespace decibel
