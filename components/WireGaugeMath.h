#pragma once
// Voltage drop along one conductor of a copper wire: V = I R, with R the
// wire's resistance per length times the length (Ohm's law; the resistance
// per 1000 ft as the AWG table gives it). The length is one conductor's: a
// two-wire run counts both.
#include "Outcome.h"

namespace wiregauge {

// In the order of the panel's "Units" group.
enum class LengthUnit { Meters, Centimetres, Millimetres, Inches, Feet };

// One unit of length in metres.
double metresPer(LengthUnit unit);

enum class Field { Voltage, Current, Length };

struct Drop {
    double drop;   // volts lost along the wire
    double atLoad; // source voltage less the drop
};

// Current and length must not be negative; the resistance is the table's
// ohms per 1000 ft.
Outcome<Drop, Field> voltageDrop(double sourceVolts, double amps, double length, LengthUnit unit,
                                 double ohmsPer1000ft);

} // namespace wiregauge
