#include "BandPassMath.h"

#include <cmath>
#include <numbers>
#include <string>

namespace bandpass {

namespace {

constexpr long double kPi = std::numbers::pi_v<long double>;

} // namespace

Prototype prototype(Family family, Ripple ripple)
{
    switch (family) {
    case Family::Butterworth:
        return {0.618L, 1.618L, 2.0L, 1.618L, 0.618L};
    case Family::Bessel:
        return {2.258L, 1.111L, 0.804L, 0.5072L, 0.1743L};
    case Family::Chebyshev:
        switch (ripple) {
        case Ripple::Db001:
            return {0.7563L, 1.305L, 1.577L, 1.305L, 0.7563L};
        case Ripple::Db0044:
            return {0.9747L, 1.372L, 1.805L, 1.372L, 0.9747L};
        case Ripple::Db02:
            return {1.339L, 1.337L, 2.166L, 1.337L, 1.339L};
        }
        break;
    case Family::ConstantK:
        break;
    }
    return {};
}

Values design(Family family, const Prototype& g, long double centre, long double bandwidth, long double impedance)
{
    const long double w0 = 2 * kPi * centre;
    Values v;
    if (family == Family::ConstantK) {
        const long double ls = impedance / (kPi * bandwidth); // full series inductor
        const long double cs = 1 / (w0 * (w0 * ls));
        const long double cp = 1 / (kPi * impedance * bandwidth); // full shunt capacitor
        const long double lp = (1 / (w0 * cp)) / w0;
        v.l = {ls / 2, lp, ls, lp, ls / 2};
        v.c = {2 * cs, cp, cs, cp, 2 * cs};
        return v;
    }
    const long double wb = 2 * kPi * bandwidth;
    const long double ql = centre / bandwidth;
    for (int k = 0; k < 5; k += 2) { // series arms
        v.c[k] = 1 / (impedance * w0 * ql * g[k]);
        v.l[k] = impedance * g[k] / wb;
    }
    for (int k = 1; k < 5; k += 2) { // shunt arms
        v.c[k] = g[k] / (impedance * wb);
        v.l[k] = impedance / (w0 * ql * g[k]);
    }
    return v;
}

long double resonance(long double inductance, long double capacitance)
{
    if (!(inductance > 0) || !(capacitance > 0))
        return 0;
    return 1 / (2 * kPi * std::sqrt(inductance * capacitance));
}

filters::Circuit circuit(const Values& v, double impedance)
{
    using namespace filters;
    Circuit c{impedance, {}};
    for (int k = 0; k < 5; ++k) {
        const std::string n = std::to_string(k + 1);
        const bool series = k % 2 == 0;
        c.branches.push_back({series ? Placement::Series : Placement::Shunt, series ? Joint::InSeries : Joint::Parallel,
                              {{Part::Inductor, "L" + n, static_cast<double>(v.l[k])},
                               {Part::Capacitor, "C" + n, static_cast<double>(v.c[k])}}});
    }
    return c;
}

} // namespace bandpass
