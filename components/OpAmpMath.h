#pragma once
// Gain stages of an ideal op-amp: the inverting stage, whose gain magnitude
// is Rf / Rin, and the non-inverting stage, whose gain is 1 + Rf / Rin.
// Of input resistor, feedback resistor, input and output voltage the caller
// knows three; solve() gives the fourth and the stage's gain. The inverting
// stage's gain is a magnitude: the phase reversal is left to the schematic,
// so a resistor found from the voltages takes |Vout / Vin|, whichever signs
// the voltages were typed with.
// Resistors in ohms; the voltages in any one unit, the answer in the same.
#include "Outcome.h"

namespace opamp {

enum class Stage { Inverting, NonInverting };

// The quantity to find; the other three are known.
enum class Unknown { OutputVoltage, InputVoltage, FeedbackResistor, InputResistor };

enum class Field { InputResistor, FeedbackResistor, InputVoltage, OutputVoltage };

struct Known {
    double rin = 0;  // ohms
    double rf = 0;   // ohms
    double vin = 0;
    double vout = 0;
};

struct Values {
    double value = 0; // the unknown: ohms for a resistor, the voltages' unit for a voltage
    double gain = 0;
};

// Refused, each with a message naming its field ("Rin", "Rf", "vin", "vout"):
// an input resistor that is not above zero (the gain would be infinite), a
// negative feedback resistor, a zero Rf where it divides or where the
// resistor found would be zero, a zero voltage where it divides, and for the
// non-inverting stage a voltage ratio below 1 (its gain is 1 or more) or of
// exactly 1 when Rin is asked for (a follower: Rf = 0 and any Rin).
Outcome<Values, Field> solve(Stage stage, Unknown unknown, const Known& known);

} // namespace opamp
