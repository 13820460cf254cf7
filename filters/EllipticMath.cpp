#include "EllipticMath.h"

#include "Units.h"

#include <cmath>

namespace elliptic {

Coefficients coefficients(Ripple ripple, StopBand stop)
{
    // Rows by ripple, columns by stop-band depth 40, 50, 60 dB.
    static constexpr Coefficients kTable[3][3] = {
        {{0.6678, 1.179, 0.1179, 1.359, 0.9065, 0.3574, 0.4904},
         {0.7007, 1.225, 0.07357, 1.432, 1.045, 0.2096, 0.5872},
         {0.7209, 1.254, 0.04608, 1.482, 1.137, 0.1269, 0.6486}},
        // L2 of the 40 dB set is 0.906: the often printed 0.9258 gives
        // 0.076 dB of ripple instead of 0.044.
        {{0.8597, 1.211, 0.1509, 1.491, 0.906, 0.45274, 0.6448},
         {0.9012, 1.269, 0.094, 1.594, 1.064, 0.2658, 0.761},
         {0.9275, 1.307, 0.05888, 1.667, 1.172, 0.1613, 0.8371}},
        // L2 of the 60 dB set is 1.108: 1.18 gives 0.547 dB of ripple and
        // moves the lower notch.
        {{1.175, 1.14, 0.2106, 1.686, 0.8175, 0.6264, 0.8974},
         {1.233, 1.211, 0.1309, 1.842, 0.9885, 0.3676, 1.047},
         {1.272, 1.256, 0.08207, 1.953, 1.108, 0.2237, 1.149}},
    };
    return kTable[static_cast<int>(ripple)][static_cast<int>(stop)];
}

Coefficients optimal()
{
    return {1.3803, 0.6408, 0.1952, 2.6781, 0.5473, 0.4447, 1.2251};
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
