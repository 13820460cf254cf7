#include "RadioHorizonMath.h"

#include <cmath>

namespace radiohorizon {

namespace {

// Kilometres per square root of a metre of height.
constexpr double kOptical = 3.57;
constexpr double kRadio = 4.12;

} // namespace

Outcome<Values, Field> compute(double height)
{
    // Below ground there is no horizon to see; a NaN fails the test too.
    if (!(height >= 0))
        return InputProblem<Field>{"Height must not be negative, try again", Field::Height};
    if (!std::isfinite(height))
        return InputProblem<Field>{"Height is too large, try again", Field::Height};
    const double root = std::sqrt(height);
    return Values{root * kOptical * kKilometre, root * kRadio * kKilometre};
}

} // namespace radiohorizon
