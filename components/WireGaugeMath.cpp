#include "WireGaugeMath.h"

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

Outcome<Drop, Field> voltageDrop(double sourceVolts, double amps, double length, LengthUnit unit,
                                 double ohmsPer1000ft)
{
    if (amps < 0)
        return InputProblem<Field>{"Load current cannot be negative, try again", Field::Current};
    if (length < 0)
        return InputProblem<Field>{"Wire length cannot be negative, try again", Field::Length};
    const double ohmsPerMetre = ohmsPer1000ft / (1000 * units::kFoot);
    const double drop = amps * (length * metresPer(unit) * ohmsPerMetre);
    const double atLoad = sourceVolts - drop;
    if (!std::isfinite(drop) || !std::isfinite(atLoad))
        return InputProblem<Field>{"The values entered give results too large to show, try again"};
    return Drop{drop, atLoad};
}

} // namespace wiregauge
