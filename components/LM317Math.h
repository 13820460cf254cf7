#pragma once
// The programming resistors of an adjustable three-terminal regulator
// (LM317, LM338, LM350): the regulator holds its 1.25 V reference across R1,
// R1 and R2 divide the output, so Vout = 1.25 (1 + R2 / R1). The adjust pin's
// 50 to 100 uA is left out, as the datasheets' own first-order formula does.
// Of R1, R2 (ohms) and Vout (volts) the caller knows two.
#include "Outcome.h"

#include <string>

namespace lm317 {

inline constexpr double kReference = 1.25; // V, datasheet nominal

enum class Device { LM317, LM338, LM350 };

// The highest output each datasheet gives its adjustable range: LM317
// 1.2 V to 37 V, LM338 1.2 V to 32 V, LM350 1.2 V to 33 V.
double maximumOutput(Device device);
const char* name(Device device);

enum class Field { R1, R2, OutputVoltage };

enum class Unknown { OutputVoltage, R2, R1 };

struct Known {
    double r1 = 0;   // ohms
    double r2 = 0;   // ohms
    double vout = 0; // volts
};

// The unknown in ohms or volts. Refused with a message naming the field: an
// R1 not above zero, a negative R2 (or a zero one when R1 is asked for, which
// would be zero too), and an output at or below the reference, which no
// divider can set.
Outcome<double, Field> solve(Unknown unknown, const Known& known);

// "" when the device can give the output, else why not.
std::string outputWarning(Device device, double vout);

} // namespace lm317
