#pragma once
// Three-element matching networks (one inductor, two capacitors) between a
// resistive source R1 and a resistive load R2 at a chosen loaded Q.
//
// Formulas: the pi-network design equations of the ARRL Handbook (impedance
// matching networks chapter; Q2 of the output side from Q of the input side),
// the tapped-capacitor ("split capacitor") transformer, and the series-C /
// series-L / shunt-C section used to feed end-fed longwire antennas.
// SI units throughout: ohms, hertz, henries, farads.
#include "Circuit.h"
#include "Outcome.h"

namespace matching {

enum class Topology {
    Pi,             // C1 across R1, series L, C2 across R2; needs R1 >= R2; 80-bit arithmetic
    SplitCapacitor, // R1 across C2 of the series pair C1-C2, L across R2; needs R1 < R2
    ThreeElement,   // series C1 and series L from R1, C2 across R2; needs R1 < R2
};

enum class Field { R1, R2, Frequency, Q };

// Held in extended precision so that the pi network keeps what its fields
// hold; the other two round to double before they compute.
struct Input {
    long double r1 = 0;      // ohms
    long double r2 = 0;      // ohms
    long double frequency = 0; // Hz
    long double q = 0;       // loaded Q
};

struct Values {
    double xl = 0;           // ohms
    double xc1 = 0;          // ohms
    double xc2 = 0;          // ohms
    double inductance = 0;   // henries
    double c1 = 0;           // farads
    double c2 = 0;           // farads
    // The network seen from R2 with R1 at its far end: its Smith path
    // brings R1 to the centre of a chart of R2.
    rf::Circuit circuit;
};

Outcome<Values, Field> compute(Topology topology, const Input& in);

} // namespace matching
