#pragma once
// How far an antenna at a height above ground sees: the optical line of
// sight and the radio horizon, the service range of VHF, UHF and microwave
// links.
//
// Formulas: the distance to the horizon over a smooth sphere,
// d = sqrt(2 k R h), folded into one figure per square root of the height:
// with the earth's mean radius (6371 km), 3.57 km for light (k = 1) and
// 4.12 km for radio waves, which the standard atmosphere bends around a
// larger earth (k = 4/3). The rounded figures are the ones operators quote.
// SI units throughout: metres in and out.
#include "Outcome.h"

namespace radiohorizon {

// The distance units offered, as the length of one in metres.
inline constexpr double kKilometre = 1000.0;
inline constexpr double kNauticalMile = 1852.0;
inline constexpr double kStatuteMile = 1609.344;

enum class Field { Height };

struct Values {
    double lineOfSight = 0;  // m
    double radioHorizon = 0; // m, the service range
};

// height in metres; heightUnit and distanceUnit are the lengths, in metres,
// of the units the height is typed in and the distances are shown in, so
// that a height or a distance beyond what can be shown is refused.
Outcome<Values, Field> compute(double height, double heightUnit = 1.0, double distanceUnit = kKilometre);

} // namespace radiohorizon
