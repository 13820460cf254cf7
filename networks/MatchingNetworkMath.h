#pragma once
// Three-element matching networks (one inductor, two capacitors) between a
// resistive source R1 and a resistive load R2 at a chosen loaded Q.
//
// Formulas: the pi-network design equations of the ARRL Handbook (impedance
// matching networks chapter; Q2 of the output side from Q of the input side),
// the tapped-capacitor ("split capacitor") transformer, and the series-C /
// series-L / shunt-C section used to feed end-fed longwire antennas.
#include "app/Outcome.h"

namespace matching {

enum class Topology {
    Pi,             // C1 across R1, series L, C2 across R2; needs R1 >= R2; 80-bit arithmetic
    SplitCapacitor, // R1 across C2 of the series pair C1-C2, L across R2; needs R1 < R2
    ThreeElement,   // series C1 and series L from R1, C2 across R2; needs R1 < R2
};

// The order in which the panels read their fields.
enum Field { FieldR1 = 0, FieldR2 = 1, FieldFrequency = 2, FieldQ = 3 };

// Held in extended precision so that the pi network keeps what its fields
// hold; the other two round to double before they compute.
struct Input {
    long double r1 = 0;      // ohms
    long double r2 = 0;      // ohms
    long double freqMHz = 0; // MHz
    long double q = 0;       // loaded Q
};

struct Values {
    double xl = 0;           // ohms
    double xc1 = 0;          // ohms
    double xc2 = 0;          // ohms
    double inductanceUH = 0; // microhenries
    double c1PF = 0;         // picofarads
    double c2PF = 0;         // picofarads
};

Outcome<Values> compute(Topology topology, const Input& in);

} // namespace matching
