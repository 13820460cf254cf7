#include "LowPassMath.h"

#include "Units.h"

namespace lowpass {

Prototype prototype(Family family, Ripple ripple)
{
    switch (family) {
    case Family::Chebyshev:
        switch (ripple) {
        case Ripple::Db001:
            return {0.7563, 1.305, 1.577, 1.305, 0.7563};
        case Ripple::Db0044:
            return {0.9747, 1.372, 1.805, 1.372, 0.9747};
        case Ripple::Db02:
            return {1.339, 1.337, 2.166, 1.337, 1.339};
        }
        break;
    case Family::Butterworth:
        return {0.618, 1.618, 2.0, 1.618, 0.618};
    case Family::Bessel:
        return {0.1743, 0.5072, 0.804, 1.111, 2.2582};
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
