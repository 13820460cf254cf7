#include "EllipticMath.h"

#include "Units.h"

#include <cmath>

namespace elliptic {

Coefficients coefficients(rf::Ripple ripple, rf::StopBand stop)
{
    return rf::inDouble(rf::fifthOrderElliptic(ripple, stop));
}

Coefficients optimal()
{
    return rf::inDouble(rf::fifthOrderEllipticOptimal());
}

Values design(const Coefficients& k, double frequency, double impedance)
{
    const double omega = units::kTwoPi * frequency;
    const double c = 1 / (omega * impedance);
    const double l = impedance / omega;
    return {k[0] * c, k[1] * l, k[2] * c, k[3] * c, k[4] * l, k[5] * c, k[6] * c};
}

double notch(double inductance, double capacitance)
{
    if (!(inductance > 0) || !(capacitance > 0))
        return 0;
    return 1 / (units::kTwoPi * std::sqrt(inductance * capacitance));
}

filters::Circuit circuit(const Values& v, double impedance)
{
    using namespace filters;
    const auto shunt = [](const char* name, double value) {
        return Branch{Placement::Shunt, Joint::Single, {{Part::Capacitor, name, value}}};
    };
    const auto trap = [](const char* l, double lv, const char* c, double cv) {
        return Branch{Placement::Series, Joint::Parallel, {{Part::Inductor, l, lv}, {Part::Capacitor, c, cv}}};
    };
    return {impedance,
            {shunt("C1", v.c1), trap("L1", v.l1, "C2", v.c2), shunt("C3", v.c3), trap("L2", v.l2, "C4", v.c4),
             shunt("C5", v.c5)}};
}

} // namespace elliptic
