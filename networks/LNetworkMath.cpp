#include "LNetworkMath.h"

#include "ShownRange.h"
#include "Units.h"

#include <cmath>

namespace lnetwork {

using Problem = InputProblem<Field>;

Outcome<Values, Field> compute(Topology topology, const Input& in)
{
    if (auto problem = firstNotPositive<Field>({{in.r1, "Impedance R1", Field::R1},
                                                {in.r2, "Impedance R2", Field::R2},
                                                {in.frequency, "Frequency", Field::Frequency}}))
        return *problem;
    if (auto problem = shownrange::firstEntryOutside<Field>({{in.r1, "Impedance R1", Field::R1},
                                                             {in.r2, "Impedance R2", Field::R2},
                                                             {in.frequency / units::kMHz, "Frequency", Field::Frequency}}))
        return *problem;

    Values v;
    switch (topology) {
    case Topology::Normal: {
        if (in.r1 >= in.r2)
            return Problem{"Impedance Error: R1 must be less than R2"};
        const double q = std::sqrt(in.r2 / in.r1 - 1);
        v.xl = q * in.r1;
        v.xc1 = in.r2 / q;
        break;
    }
    case Topology::Reverse:
        if (in.r1 >= in.r2)
            return Problem{"Impedance Error: R1 must be less than R2"};
        v.xl = in.r2 * std::sqrt(in.r1 / (in.r2 - in.r1));
        v.xc1 = in.r1 * in.r2 / v.xl;
        break;
    case Topology::Inverted:
        if (in.r2 >= in.r1)
            return Problem{"Impedance Error: R2 must be less than R1"};
        v.xl = std::sqrt(in.r1 * in.r2 - in.r2 * in.r2);
        v.xc1 = in.r1 * in.r2 / v.xl;
        break;
    }
    const double omega = units::kTwoPi * in.frequency;
    v.inductance = v.xl / omega;
    v.capacitance = 1 / (omega * v.xc1);
    // The reactances follow from the resistances alone; L and C also from the
    // frequency, the entry that takes them out of what can be shown.
    if (auto problem = shownrange::firstResultOutside<Field>(
            {{v.xl, "Inductive reactance", Field::R2},
             {v.xc1, "Capacitive reactance", Field::R2},
             {v.inductance / units::kMicrohenry, "Inductance", Field::Frequency},
             {v.capacitance / units::kPicofarad, "Capacitance", Field::Frequency}}))
        return *problem;
    return v;
}

} // namespace lnetwork
