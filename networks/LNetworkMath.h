#pragma once
// Two-element L networks matching a resistive source R1 to a resistive load R2.
//
// The reactances and parts come from rf/LNetwork.h (Q = sqrt(Rhigh / Rlow -
// 1), series arm Q Rlow, shunt arm Rhigh / Q); this adds the checks and
// messages of the three calculators. SI units throughout: ohms, hertz,
// henries, farads.
#include "Circuit.h"
#include "Outcome.h"

namespace lnetwork {

enum class Topology {
    Normal,   // series L from R1, C1 shunted across R2; needs R1 < R2
    Reverse,  // series C1 from R1, L shunted across R2; needs R1 < R2
    Inverted, // C1 shunted across R1, series L to R2; needs R1 > R2
};

enum class Field { R1, R2, Frequency };

struct Input {
    double r1 = 0;        // ohms
    double r2 = 0;        // ohms
    double frequency = 0; // Hz
};

struct Values {
    double xl = 0;          // ohms
    double xc1 = 0;         // ohms
    double inductance = 0;  // henries
    double capacitance = 0; // farads
    // The network seen from R2 with R1 at its far end: its Smith path
    // brings R1 to the centre of a chart of R2.
    rf::Circuit circuit;
};

Outcome<Values, Field> compute(Topology topology, const Input& in);

} // namespace lnetwork
