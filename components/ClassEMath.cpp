#include "ClassEMath.h"

#include "Units.h"

#include <cmath>

namespace classe {

Outcome<Values, Field> design(const Inputs& in)
{
    using P = InputProblem<Field>;
    if (!(in.vcc > in.vsat))
        return P{"Supply Voltage must be greater than the Saturation Voltage, try again", Field::SupplyVoltage};
    if (auto problem = firstNotPositive<Field>({{in.power, "Power", Field::Power},
                                                {in.frequency, "Frequency", Field::Frequency}}))
        return *problem;
    if (!(in.q > kMinimumQ))
        return P{"Loaded Q must be greater than 1.7879, where the series capacitor C2 would turn negative, try again",
                 Field::LoadedQ};
    if (in.devices != std::floor(in.devices))
        return P{"Number of devices must be a whole number, try again", Field::Devices};
    if (in.devices < 1)
        return P{"Number of devices must be 1 or more, try again", Field::Devices};
    if (!(in.coss >= 0))
        return P{"Device Coss must not be negative, try again", Field::Coss};

    const double q = in.q;
    const double f = in.frequency;
    const double w = units::kTwoPi * f;
    const double swing = in.vcc - in.vsat;
    Values v;
    v.r = 0.576801 * swing * swing / in.power
        * (1.0000086 - 0.414395 / q - 0.577501 / (q * q) + 0.205967 / (q * q * q));
    v.l2 = q * v.r / w;
    v.l1 = kChokeRatio * v.l2;
    v.totalC = (0.99866 + 0.91424 / q - 1.03175 / (q * q)) / (34.2219 * f * v.r) + 0.6 / (w * w * v.l1);
    v.c1 = v.totalC - in.devices * in.coss;
    v.c2 = 1 / (w * v.r) * 1 / (q - 0.104823) * (1.00121 + 1.01468 / (q - kMinimumQ)) - 0.2 / (w * w * v.l1);
    const double x = std::sqrt(kAntenna * v.r); // the pi network's reactance at f
    v.c3 = 1 / (x * w);
    v.c4 = v.c3 / 3;
    v.c5 = v.c3;
    v.l3 = 0.75 * x / w;

    for (double value : {v.r, v.totalC, v.c1, v.c2, v.l2, v.l1, v.c3, v.c4, v.c5, v.l3})
        if (!std::isfinite(value))
            return P{"These entries give values beyond the range of numbers, try again"};
    if (v.c1 < 0)
        return P{"The devices' own output capacitance (Number of Devices x Device Coss) is more than the Total C "
                 "Required: the design is not feasible with these devices, choose fewer devices or ones with a "
                 "smaller Coss, try again",
                 Field::Coss};
    return v;
}

} // namespace classe
