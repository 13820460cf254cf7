#include "WireGaugeMath.h"

#include "ShownRange.h"
#include "Units.h"

#include <cmath>

namespace wiregauge {

double metresPer(LengthUnit unit)
{
    switch (unit) {
    case LengthUnit::Meters:
        return 1;
    case LengthUnit::Centimetres:
        return 0.01;
    case LengthUnit::Millimetres:
        return 0.001;
    case LengthUnit::Inches:
        return units::kInch;
    case LengthUnit::Feet:
        return units::kFoot;
    }
    return 1;
}

Load loadOf(double amps, Ampacity ampacity)
{
    if (amps > ampacity.wiring)
        return Load::AboveWiringRating;
    if (amps > ampacity.power)
        return Load::AbovePowerRating;
    return Load::Within;
}

Outcome<Drop, Field> voltageDrop(double sourceVolts, double amps, double length, LengthUnit unit,
                                 double ohmsPer1000ft)
{
    if (amps < 0)
        return InputProblem<Field>{"Load current cannot be negative, try again", Field::Current};
    if (length < 0)
        return InputProblem<Field>{"Wire length cannot be negative, try again", Field::Length};
    if (auto p = shownrange::firstEntryOutside<Field>({{sourceVolts, "Source voltage", Field::Voltage},
                                                       {amps, "Load current", Field::Current},
                                                       {length, "Wire length", Field::Length}}))
        return *p;
    const double ohmsPerMetre = ohmsPer1000ft / (1000 * units::kFoot);
    const double drop = amps * (length * metresPer(unit) * ohmsPerMetre);
    if (auto p = shownrange::firstResultOutside<Field>({{drop, "Voltage drop", Field::Length}}))
        return *p;
    // A drop beyond the supply has no load voltage: that current cannot flow
    // through this wire from this source. Otherwise the load sits the drop
    // closer to zero than the source, on the source's side of it.
    const double magnitude = std::fabs(sourceVolts);
    const bool exceeds = drop > magnitude;
    const double left = magnitude - drop;
    const double atLoad = exceeds || left == 0 ? 0 : std::copysign(left, sourceVolts);
    return Drop{drop, atLoad, exceeds};
}

} // namespace wiregauge
