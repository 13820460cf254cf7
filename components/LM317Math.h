#pragma once
// The programming resistors of an adjustable three-terminal regulator
// (LM317, LM338, LM350): the regulator holds its 1.25 V reference across R1,
// R1 and R2 divide the output, so Vout = 1.25 (1 + R2 / R1). The adjust pin's
// 50 to 100 uA is left out, as the datasheets' own first-order formula does.
// Of R1, R2 (ohms) and Vout (volts) the caller knows two.
#include "Outcome.h"

namespace lm317 {

inline constexpr double kReference = 1.25; // V, datasheet nominal

enum class Field { R1, R2, OutputVoltage };

enum class Unknown { OutputVoltage, R2, R1 };

struct Known {
    double r1 = 0;   // ohms
    double r2 = 0;   // ohms
    double vout = 0; // volts
};

// The unknown in ohms or volts. An R1 of zero for the voltage, or an output of
// exactly the reference for R1, divides by zero and raises the floating-point
// error; an output below the reference gives a negative resistor, as the
// formula has it.
Outcome<double, Field> solve(Unknown unknown, const Known& known);

} // namespace lm317
