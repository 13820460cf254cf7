#pragma once
// Gain stages of an ideal op-amp: the inverting stage, whose gain magnitude
// is Rf / Rin, and the non-inverting stage, whose gain is 1 + Rf / Rin.
// Of input resistor, feedback resistor, input and output voltage the caller
// knows three; solve() gives the fourth and the stage's gain. The inverting
// stage's gain is a magnitude: the phase reversal is left to the schematic.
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

// Zero divisors (a zero resistor or voltage where it divides, Vout = Vin for
// the non-inverting input resistor) are not refused here: they raise the
// floating-point error the caller's check turns into its message.
Outcome<Values, Field> solve(Stage stage, Unknown unknown, const Known& known);

} // namespace opamp
