#pragma once
// Output network of a single-ended class E amplifier (one switch, or N
// paralleled), after N. O. Sokal, "Class-E RF Power Amplifiers", QEX
// Jan/Feb 2001, whose curve fits hold for a loaded Q of the series resonator
// above 1.7879:
//   R  = 0.576801 (Vcc - Vsat)^2 / P (1.0000086 - 0.414395/Q - 0.577501/Q^2 + 0.205967/Q^3)
//   C1 = (0.99866 + 0.91424/Q - 1.03175/Q^2) / (34.2219 f R) + 0.6 / (w^2 L1)   (total shunt C)
//   C2 = 1/(w R) 1/(Q - 0.104823) (1.00121 + 1.01468/(Q - 1.7879)) - 0.2 / (w^2 L1)
//   L2 = Q R / w
// with the RF choke L1 = 33.624 L2. At or below Q = 1.7879 the series
// capacitor's fit has its pole and then turns negative, so such a Q is
// refused. The external shunt capacitor is the total less the devices' own
// output capacitance; when the devices alone hold more than the design needs
// no capacitor can make up the difference, and the design is refused as not
// feasible with those devices.
//
// The 50-ohm output network is a pi of C3, L3 || C4 and C5, each of
// reactance sqrt(50 R) at f (a lumped quarter-wave line matching R to 50 ohms);
// L3 is 0.75 of that reactance and C4 = C3 / 3 tunes L3 || C4 to 2f, so the
// series arm blocks the second harmonic and is sqrt(50 R) inductive at f.
#include "Outcome.h"

namespace classe {

// Sokal's lower limit of the loaded Q.
inline constexpr double kMinimumQ = 1.7879;
// The RF choke against the series inductor.
inline constexpr double kChokeRatio = 33.624;
// The impedance the pi network matches the load resistance to, ohms.
inline constexpr double kAntenna = 50;

enum class Field { SupplyVoltage, Power, SaturationVoltage, Frequency, LoadedQ, Devices, Coss, Rds };

struct Inputs {
    double vcc = 0;       // V
    double power = 0;     // W
    double vsat = 0;      // V
    double frequency = 0; // Hz
    double q = 0;         // loaded Q of L2-C2
    double devices = 0;   // a whole number, 1 or more
    double coss = 0;      // F, per device
    double rds = 0;       // ohms; takes no part in the design
};

struct Values {
    double r = 0;      // load resistance, ohms
    double totalC = 0; // total shunt capacitance, F
    double c1 = 0;     // external shunt capacitor, F
    double c2 = 0;     // series capacitor, F
    double l2 = 0;     // series inductor, H
    double l1 = 0;     // RF choke, H
    double c3 = 0;     // pi network, F
    double c4 = 0;     // second-harmonic trap across L3, F
    double c5 = 0;     // pi network, F
    double l3 = 0;     // pi network, H
};

Outcome<Values, Field> design(const Inputs& in);

} // namespace classe
