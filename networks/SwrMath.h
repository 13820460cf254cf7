#pragma once
// Standing-wave ratio from a pair of line measurements.
//
// Formulas: ARRL Handbook, transmission lines chapter: SWR = Vmax / Vmin =
// Imax / Imin = the larger of ZL / Z0 and Z0 / ZL for a resistive load, and from forward and reflected
// power SWR = (1 + rho) / (1 - rho) with rho = sqrt(Pr / Pf).
#include "Outcome.h"

namespace swr {

// In the order of the panel's "Computation Type" items.
enum class Measure { Voltage, Current, Power, Impedance };

enum class Field { First, Second };

// first: Vmax, Imax, Pf or ZLoad; second: Vmin, Imin, Pr or ZLine.
Outcome<double, Field> compute(Measure measure, double first, double second);

} // namespace swr
