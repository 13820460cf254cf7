#pragma once
// A parallel LC circuit: resonance, the L or C that resonates with the other
// part at a frequency, the two reactances, and L and C for a frequency and an
// impedance (the characteristic impedance sqrt(L / C) = XL = XC at resonance).
//
// Formulas: Thomson's f = 1 / (2 pi sqrt(L C)), XL = 2 pi f L and
// XC = 1 / (2 pi f C), as in the ARRL Handbook's electrical fundamentals.
#include "app/Outcome.h"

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

enum Field { FieldFrequency = 0, FieldCapacitance = 1, FieldInductance = 2, FieldImpedance = 3 };

// Which entries a function reads, in the order it reads them.
struct Reads {
    Field first;
    Field second;
};
Reads readsOf(Function function);

struct Input {
    double freqMHz = 0;       // MHz
    double capacitancePF = 0; // picofarads
    double inductanceUH = 0;  // microhenries
    double impedance = 0;     // ohms
};

// The member of Input that holds a field's value.
inline double Input::*member(Field field)
{
    constexpr double Input::*members[] = {&Input::freqMHz, &Input::capacitancePF, &Input::inductanceUH,
                                          &Input::impedance};
    return members[field];
}

// Every quantity the answer speaks of, in the units it shows them in; a
// function fills the ones it names.
struct Values {
    double freqMHz = 0;
    double capacitancePF = 0;
    double inductanceUH = 0;
    double impedance = 0; // ohms
    double reactance = 0; // ohms
};

Outcome<Values> compute(Function function, const Input& in);

} // namespace tuned
