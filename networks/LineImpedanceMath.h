#pragma once
// Characteristic impedance of transmission lines from their dimensions, and
// the inverse for open-wire line: the spacing that gives an impedance.
//
// Formulas: ARRL Handbook / Antenna Book, transmission lines chapter:
//   coax             Zo = 138 / sqrt(E) log10(OD / ID)
//   open-wire line   Zo = 276 log10(2 S / D)
//   shielded pair    Zo = 276 / sqrt(E) log10(2 v (1 - s^2) / (1 + s^2)),
//                    s = S / Ds, v = S / d
//   microstrip       Zo = 377 H / (sqrt(Er) W) / (1 + 1.735 Er^-0.0724 (W/H)^-0.836)
//                    (the ARRL Handbook's fit; within 2.5 % of Hammerstad's
//                    closed form for 0.3 < W/H < 10 and 2 < Er < 10)
//   microstrip VF    1 / sqrt(eeff), with Hammerstad's effective dielectric
//                    constant eeff = (Er + 1) / 2 + (Er - 1) / 2 (1 + 12 H/W)^-0.5
//                    (+ 0.04 (1 - W/H)^2 (Er - 1) / 2 for W < H)
// Dimensions may be in any unit, the same for all of one line.
#include "Outcome.h"

namespace lineimp {

struct Values {
    double zo = 0; // ohms
    double vf = 0; // velocity factor
    double e = 0;  // dielectric constant
};

enum class CoaxField { Inner, Outer };
Outcome<Values, CoaxField> coax(double innerDia, double outerDia, double vf);

enum class ParallelField { Diameter, Spacing };
Outcome<Values, ParallelField> parallel(double diameter, double spacing);

// The pair's velocity factor is fixed at that of its dielectric (0.8).
constexpr double kShieldedVelocityFactor = 0.8;
enum class ShieldedField { Inner, Outer, Spacing };
Outcome<Values, ShieldedField> shielded(double conductorDia, double shieldDia, double spacing);

enum class MicrostripField { Thickness, Width };
// The velocity factor is the line's own: part of the field runs in air.
Outcome<Values, MicrostripField> microstrip(double thickness, double width, double er);

// Hammerstad's effective dielectric constant of a microstrip.
double microstripEffectiveEr(double thickness, double width, double er);

struct Spacing {
    double zo = 0;       // ohms
    double diameter = 0; // metres
    double spacing = 0;  // metres, centre to centre
};
enum class SpacingField { Impedance, Diameter };
Outcome<Spacing, SpacingField> openWireSpacing(double zo, double diameter);

} // namespace lineimp
