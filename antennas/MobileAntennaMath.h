#pragma once
// The base loading coil of a short HF mobile whip (shorter than a quarter
// wave): the whip's capacitance, the reactance that cancels it, the coil's
// inductance and turns, and the whip's radiation resistance.
//
// Formulas: whip capacitance C = 17 H / ((ln(24 H / Dr) - 1) (1 - (F H / 234)^2)) pF
// (H feet, Dr inches, F MHz; the short-monopole capacitance with the rise
// towards a quarter wave), Wheeler's single-layer coil L = r^2 n^2 / (9 r + 10 l)
// (inches, microhenries), and the short-monopole radiation resistance
// 395 (h / lambda)^2. The entries and results are SI; the formulas work in
// the units they were fitted in (MHz, feet, inches), and a whip within
// rounding of the quarter wave 234 / F is recognised as one.
#include "Outcome.h"

namespace mobile {

enum class Field { Frequency, Height, RadiatorDiameter, CoilDiameter, CoilLength };

struct Input {
    double frequencyHz = 0;
    double heightMetres = 0; // the whip above the coil
    double radiatorDiameterMetres = 0;
    double coilDiameterMetres = 0;
    double coilLengthMetres = 0;
    // Shown in the numbers the messages quote.
    char decimalSeparator = '.';
};

struct Values {
    double capacitance = 0;         // F, the whip's
    double reactance = 0;           // ohms, the coil's to cancel the whip's
    double inductance = 0;          // H
    double turns = 0;
    double radiationResistance = 0; // ohms
};

// The highest frequency the whip formulas are meant for, Hz.
inline constexpr double kHighestHz = 55e6;

Outcome<Values, Field> compute(const Input& in);

} // namespace mobile
