#include "LNetworkMath.h"

#include <cmath>

namespace lnetwork {

namespace {

constexpr double kTwoPi = 6.283185307179586;

} // namespace

Outcome<Values> compute(Topology topology, const Input& in)
{
    if (auto problem = firstNotPositive({{in.r1, "Impedance R1", FieldR1},
                                         {in.r2, "Impedance R2", FieldR2},
                                         {in.freqMHz, "Frequency", FieldFrequency}}))
        return *problem;

    const double f = in.freqMHz * 1000000.0;
    Values v;
    switch (topology) {
    case Topology::Normal: {
        if (in.r1 >= in.r2)
            return InputProblem{"Impedance Error: R1 must be less than R2"};
        const double q = std::sqrt(in.r2 / in.r1 - 1);
        v.xl = q * in.r1;
        v.xc1 = in.r2 / q;
        break;
    }
    case Topology::Reverse:
        if (in.r1 >= in.r2)
            return InputProblem{"Impedance Error: R1 must be less than R2"};
        v.xl = in.r2 * std::sqrt(in.r1 / (in.r2 - in.r1));
        v.xc1 = in.r1 * in.r2 / v.xl;
        break;
    case Topology::Inverted:
        if (in.r2 >= in.r1)
            return InputProblem{"Impedance Error: R2 must be less than R1"};
        v.xl = std::sqrt(in.r1 * in.r2 - in.r2 * in.r2);
        v.xc1 = in.r1 * in.r2 / v.xl;
        break;
    }
    const double omega = kTwoPi * f;
    v.inductanceUH = v.xl / omega * 1000000.0;
    v.capacitancePF = 1 / (omega * v.xc1) * 1000000000000.0;
    return v;
}

} // namespace lnetwork
