#include "RadioHorizonMath.h"

#include "ShownRange.h"

#include <cmath>

namespace radiohorizon {

namespace {

// Kilometres per square root of a metre of height.
constexpr double kOptical = 3.57;
constexpr double kRadio = 4.12;

} // namespace

Outcome<Values, Field> compute(double height, double heightUnit, double distanceUnit)
{
    // Below ground there is no horizon to see; a NaN fails the test too.
    if (!(height >= 0))
        return InputProblem<Field>{"Height must not be negative, try again", Field::Height};
    if (auto outside = shownrange::firstEntryOutside<Field>({{height / heightUnit, "Height", Field::Height}}))
        return *outside;
    const double root = std::sqrt(height);
    const Values v{root * kOptical * kKilometre, root * kRadio * kKilometre};
    if (auto outside = shownrange::firstResultOutside<Field>(
            {{v.lineOfSight / distanceUnit, "Line of Sight distance", Field::Height},
             {v.radioHorizon / distanceUnit, "Radio Horizion - Service Range", Field::Height}}))
        return *outside;
    return v;
}

} // namespace radiohorizon
