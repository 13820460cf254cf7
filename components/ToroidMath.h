#pragma once
// A coil wound on a toroid core of inductance factor AL (henries per turn
// squared, L = AL N^2), and the two L networks that match a resistance Z1 to
// a larger Z2 at one frequency.
//
// Formulas: XL = 2 pi f L, XC = 1 / (2 pi f C), resonance f = 1 / (2 pi
// sqrt(L C)) (ARRL Handbook, electrical fundamentals); N = sqrt(L / AL) (the
// core makers' winding formula); the L networks from rf/LNetwork.h (series
// reactance sqrt(Z1 (Z2 - Z1)), shunt reactance Z1 Z2 over it). SI units
// throughout, the coil in extended precision, the L networks in double.
#include "Outcome.h"

#include <optional>

namespace toroid {

// The five linked quantities of a coil and its resonating capacitor.
enum class Field { Frequency, Inductance, Capacitance, Reactance, Turns };

struct Coil {
    long double frequency = 0;   // Hz
    long double inductance = 0;  // H
    long double capacitance = 0; // F
    long double reactance = 0;   // ohms
    long double turns = 0;
};

inline constexpr const char* kNoCore = "You must select a core type";

// An entry as typed, in the unit the calculator shows it (MHz, uH, pF, ohms,
// turns): "<Name> is too large, try again" (or too small) where it is beyond
// what the calculator can show; none where it fits.
std::optional<InputProblem<Field>> entryOutside(Field field, double shown);

// Fills in the quantities that follow from those given: with a frequency,
// the first positive one of L, C, Z, turns decides the rest; without one, L
// and C, or L and Z, or C and Z, or Z and turns do, and turns alone give L.
// Every step reads the values as the step before left them. A negative
// entry is refused with its field, so is one beyond what can be shown; al
// must be positive (a chosen core). A result beyond what can be shown names
// the quantity and no field (every entry had its part in it).
Outcome<Coil, Field> solve(Coil coil, long double al);

enum class MatchField { Frequency, Z1, Z2 };

struct LNetwork {
    long double xl = 0;          // ohms
    long double xc = 0;          // ohms
    long double inductance = 0;  // H
    long double capacitance = 0; // F
    long double turns = 0;       // on the core
};

// first: series coil on the Z1 side, capacitor across Z2 (low pass);
// second: series capacitor, coil across Z2 (high pass). The second's XL is
// the first's XC and the other way round.
struct Match {
    LNetwork first;
    LNetwork second;
};

// Z2 must be larger than Z1 > 0, the frequency above zero; al positive.
// Entries and results beyond what the calculator shows (MHz, uH, pF, ohms,
// turns) are refused; a result is blamed on the frequency.
Outcome<Match, MatchField> match(long double frequency, long double z1, long double z2, long double al);

} // namespace toroid
