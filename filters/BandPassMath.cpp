#include "BandPassMath.h"

#include <cmath>
#include <numbers>
#include <string>

namespace bandpass {

namespace {

constexpr long double kPi = std::numbers::pi_v<long double>;

} // namespace

Prototype prototype(Family family, rf::Ripple ripple)
{
    switch (family) {
    case Family::Butterworth:
        return rf::fifthOrderButterworth();
    case Family::Bessel: {
        const rf::FifthOrder row = rf::fifthOrderBessel();
        return {row[4], row[3], row[2], row[1], row[0]};
    }
    case Family::Chebyshev:
        return rf::fifthOrderChebyshev(ripple);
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
