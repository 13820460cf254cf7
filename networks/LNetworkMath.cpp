#include "LNetworkMath.h"

#include "LNetwork.h"
#include "ShownRange.h"
#include "Units.h"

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

    // Normal and reverse match R1 up to R2 (series arm at R1), inverted R2 up
    // to R1 (series arm at R2). Both are positive and finite here: no network
    // means the smaller one is not below the larger.
    const bool up = topology != Topology::Inverted;
    const auto form = topology == Topology::Reverse ? rf::LForm::SeriesCapacitor : rf::LForm::SeriesInductor;
    const auto network = up ? rf::lNetwork(form, in.r1, in.r2) : rf::lNetwork(form, in.r2, in.r1);
    if (!network)
        return Problem{up ? "Impedance Error: R1 must be less than R2" : "Impedance Error: R2 must be less than R1"};
    Values v;
    v.xl = network->inductiveOhms();
    v.xc1 = network->capacitiveOhms();
    const rf::LParts parts = rf::partsAt(*network, in.frequency);
    v.inductance = parts.inductance;
    v.capacitance = parts.capacitance;
    using rf::Part;
    using rf::Placement;
    const rf::Branch l = rf::single(Placement::Series, Part::Inductor, "L", v.inductance);
    switch (topology) {
    case Topology::Normal: // C1 across R2, series L to R1
        v.circuit.branches = {rf::single(Placement::Shunt, Part::Capacitor, "C1", v.capacitance), l};
        break;
    case Topology::Reverse: // L across R2, series C1 to R1
        v.circuit.branches = {rf::single(Placement::Shunt, Part::Inductor, "L", v.inductance),
                              rf::single(Placement::Series, Part::Capacitor, "C1", v.capacitance)};
        break;
    case Topology::Inverted: // series L from R2, C1 across R1
        v.circuit.branches = {l, rf::single(Placement::Shunt, Part::Capacitor, "C1", v.capacitance)};
        break;
    }
    v.circuit.impedance = in.r2;
    v.circuit.load = rf::Load{in.r1, 0, in.frequency};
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
