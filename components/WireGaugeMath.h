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

// The current against the gauge's two ampacities in the table: chassis
// wiring (short runs in free air) and power transmission (700 circular mils
// per ampere, the smaller).
enum class Load { Within, AbovePowerRating, AboveWiringRating };

struct Ampacity {
    double wiring; // A
    double power;  // A
};

Load loadOf(double amps, Ampacity ampacity);

struct Drop {
    double drop;         // volts lost along the wire
    double atLoad;       // the source's voltage less the drop, with the source's sign
    bool exceedsSupply;  // the drop is larger than the source's voltage: no such current flows
};

// Current and length must not be negative; the source may be (a negative
// rail): the drop is taken from its magnitude. Entries and the drop must be
// within what the panel shows. The resistance is the table's ohms per 1000 ft.
Outcome<Drop, Field> voltageDrop(double sourceVolts, double amps, double length, LengthUnit unit,
                                 double ohmsPer1000ft);

} // namespace wiregauge
