#include "LowPassMath.h"

#include "Units.h"

namespace lowpass {

Prototype prototype(Family family, rf::Ripple ripple)
{
    switch (family) {
    case Family::Chebyshev:
        return rf::inDouble(rf::fifthOrderChebyshev(ripple));
    case Family::Butterworth:
        return rf::inDouble(rf::fifthOrderButterworth());
    case Family::Bessel:
        return rf::inDouble(rf::fifthOrderBessel());
    }
    return {};
}

Values design(const Prototype& g, double frequency, double impedance)
{
    const double omega = units::kTwoPi * frequency;
    return {g[0] / (impedance * omega), g[1] * impedance / omega, g[2] / (impedance * omega),
            g[3] * impedance / omega, g[4] / (impedance * omega)};
}

filters::Circuit circuit(const Values& v, double impedance)
{
    using namespace filters;
    const auto single = [](Placement p, Part part, const char* name, double value) {
        return Branch{p, Joint::Single, {{part, name, value}}};
    };
    return {impedance,
            {single(Placement::Shunt, Part::Capacitor, "C1", v.c1), single(Placement::Series, Part::Inductor, "L1", v.l1),
             single(Placement::Shunt, Part::Capacitor, "C2", v.c2), single(Placement::Series, Part::Inductor, "L2", v.l2),
             single(Placement::Shunt, Part::Capacitor, "C3", v.c3)}};
}

} // namespace lowpass
