#pragma once
// A parallel LC circuit: resonance, the L or C that resonates with the other
// part at a frequency, the two reactances, and L and C for a frequency and an
// impedance (the characteristic impedance sqrt(L / C) = XL = XC at resonance).
//
// Formulas: Thomson's f = 1 / (2 pi sqrt(L C)), XL = 2 pi f L and
// XC = 1 / (2 pi f C), as in the ARRL Handbook's electrical fundamentals.
// SI units throughout: hertz, farads, henries, ohms.
#include "Outcome.h"

namespace tuned {

// In the order the panel's "Function" group lists them.
enum class Function {
    ResonantFrequency = 0,   // from C and L
    InductanceForFrequency,  // from C and F
    CapacitanceForFrequency, // from L and F
    InductiveReactance,      // from L and F
    CapacitiveReactance,     // from C and F
    LAndCForImpedance,       // from F and Z
};

enum class Field { Frequency, Capacitance, Inductance, Impedance };

// Which entries a function reads, in the order it reads them.
struct Reads {
    Field first;
    Field second;
};
Reads readsOf(Function function);

struct Input {
    double frequency = 0;   // Hz
    double capacitance = 0; // farads
    double inductance = 0;  // henries
    double impedance = 0;   // ohms
};

// The member of Input that holds a field's value.
double Input::*member(Field field);

// Every quantity the answer speaks of; a function fills the ones it names.
struct Values {
    double frequency = 0;   // Hz
    double capacitance = 0; // farads
    double inductance = 0;  // henries
    double impedance = 0;   // ohms
    double reactance = 0;   // ohms
};

Outcome<Values, Field> compute(Function function, const Input& in);

} // namespace tuned
