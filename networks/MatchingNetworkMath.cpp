#include "MatchingNetworkMath.h"

#include "ShownRange.h"
#include "Units.h"

#include <cmath>

namespace matching {

namespace {

using Problem = InputProblem<Field>;
using Result = Outcome<Values, Field>;

constexpr long double kTwoPi = 2 * std::numbers::pi_v<long double>;

const char* const kQTooLow = "Circuit Q out of range:  Value of Q is too LOW, Select a higher value";

Result pi(const Input& in)
{
    const long double r1 = in.r1, r2 = in.r2, q = in.q;
    if (r2 > r1)
        return Problem{"Impedance Error: R1 must be greater thatn R2"};
    // Q must exceed Qmin = sqrt(R1 / R2 - 1), exactly when Q2 squared is
    // positive. At Q = Qmin the output side needs no capacitor (Q2 = 0): the
    // pi has collapsed into an L network and C2's reactance is infinite.
    const long double q2Squared = (r2 * (q * q + 1) - r1) / r1;
    if (!(q2Squared > 0))
        return Problem{kQTooLow};

    const long double omega = kTwoPi * in.frequency;
    const long double c1 = q / (omega * r1);
    const long double q2 = std::sqrt(q2Squared);
    const long double c2 = q2 / (omega * r2);
    const long double l = (q * r1 + omega * c2 * r1 * r2) / (omega * (q * q + 1));

    Values v;
    v.xl = double(omega * l);
    v.xc1 = double(1 / (omega * c1));
    v.xc2 = double(1 / (omega * c2));
    v.inductance = double(l);
    v.c1 = double(c1);
    v.c2 = double(c2);
    return v;
}

// The split-capacitor and three-element networks give reactances; the
// components follow from them at the working frequency.
Values fromReactances(double frequency, double xl, double xc1, double xc2)
{
    const double omega = units::kTwoPi * frequency;
    Values v;
    v.xl = xl;
    v.xc1 = xc1;
    v.xc2 = xc2;
    v.inductance = xl / omega;
    v.c1 = 1 / (omega * xc1);
    v.c2 = 1 / (omega * xc2);
    return v;
}

Result splitCapacitor(const Input& in)
{
    const double r1 = double(in.r1), r2 = double(in.r2), q = double(in.q);
    // Equal resistances would leave C1 with no reactance (an infinite
    // capacitance), so they are refused along with R2 < R1.
    if (!(r2 > r1))
        return Problem{"Impedance Error: R2 must be greater thatn R1"};
    // Q must exceed Qmin = sqrt(R2 / R1 - 1), exactly when this is positive;
    // at Q = Qmin C2 would need an infinite reactance.
    const double radicand = r1 * (q * q + 1) / r2 - 1;
    if (!(radicand > 0))
        return Problem{kQTooLow};

    const double xl = r2 / q;
    const double xc2 = r1 / std::sqrt(radicand);
    const double xc1 = (r2 * q / (q * q + 1)) * (1 - r1 / (q * xc2));
    return fromReactances(double(in.frequency), xl, xc1, xc2);
}

Result threeElement(const Input& in)
{
    const double r1 = double(in.r1), r2 = double(in.r2), q = double(in.q);
    if (!(r1 < r2))
        return Problem{"Impedance Error: R1 must be less than R2"};
    const double xc1 = q * r1;
    const double xc2 = std::sqrt(r1 / (r2 - r1)) * r2;
    const double xl = r1 * r2 / xc2 + xc1;
    return fromReactances(double(in.frequency), xl, xc1, xc2);
}

} // namespace

Outcome<Values, Field> compute(Topology topology, const Input& in)
{
    if (auto problem = firstNotPositive<Field>({{in.r1, "Impedance R1", Field::R1},
                                                {in.r2, "Impedance R2", Field::R2},
                                                {in.frequency, "Frequency", Field::Frequency},
                                                {in.q, "Q", Field::Q}}))
        return *problem;
    using shownrange::narrowed;
    if (auto problem = shownrange::firstEntryOutside<Field>({{narrowed(in.r1), "Impedance R1", Field::R1},
                                                             {narrowed(in.r2), "Impedance R2", Field::R2},
                                                             {narrowed(in.frequency / units::kMHz), "Frequency", Field::Frequency},
                                                             {narrowed(in.q), "Q", Field::Q}}))
        return *problem;

    const Result result = [&] {
        switch (topology) {
        case Topology::Pi:
            return pi(in);
        case Topology::SplitCapacitor:
            return splitCapacitor(in);
        case Topology::ThreeElement:
            return threeElement(in);
        }
        return Result{Problem{"Unknown network"}};
    }();
    if (!result.ok())
        return result;
    // Q sets the reactances' scale, the frequency turns them into L and C.
    Values v = result.value();
    if (auto problem = shownrange::firstResultOutside<Field>({{v.xl, "Inductive reactance", Field::Q},
                                                              {v.xc1, "Capacitive reactance XC1", Field::Q},
                                                              {v.xc2, "Capacitive reactance XC2", Field::Q},
                                                              {v.inductance / units::kMicrohenry, "Inductance", Field::Frequency},
                                                              {v.c1 / units::kPicofarad, "Capacitance C1", Field::Frequency},
                                                              {v.c2 / units::kPicofarad, "Capacitance C2", Field::Frequency}}))
        return *problem;
    using rf::Part;
    using rf::Placement;
    const auto shuntC = [](const char* name, double c) { return rf::single(Placement::Shunt, Part::Capacitor, name, c); };
    const auto seriesC = [](const char* name, double c) { return rf::single(Placement::Series, Part::Capacitor, name, c); };
    const rf::Branch l = rf::single(Placement::Series, Part::Inductor, "L", v.inductance);
    switch (topology) {
    case Topology::Pi: // C2 across R2, series L, C1 across R1
        v.circuit.branches = {shuntC("C2", v.c2), l, shuntC("C1", v.c1)};
        break;
    case Topology::SplitCapacitor: // L across R2, series C1, C2 across R1
        v.circuit.branches = {rf::single(Placement::Shunt, Part::Inductor, "L", v.inductance), seriesC("C1", v.c1),
                              shuntC("C2", v.c2)};
        break;
    case Topology::ThreeElement: // C2 across R2, series L and C1 to R1
        v.circuit.branches = {shuntC("C2", v.c2), l, seriesC("C1", v.c1)};
        break;
    }
    v.circuit.impedance = double(in.r2);
    v.circuit.load = rf::Load{double(in.r1), 0, double(in.frequency)};
    return v;
}

} // namespace matching
