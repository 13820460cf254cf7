#pragma once
// The frequency check the antenna calculators share: a frequency must be
// above zero, and one typed near either end of the number range is refused
// by the shared rule for what can be shown.
#include "Outcome.h"
#include "ShownRange.h"
#include "Units.h"

#include <optional>

namespace antennas {

// frequency in hertz; the field is named "Frequency" and typed in MHz.
template <class Field>
std::optional<InputProblem<Field>> frequencyProblem(double frequency, Field field)
{
    // A NaN is not above zero either.
    if (!(frequency > 0))
        return InputProblem<Field>{"Frequency must be a value greater than 0, try again", field};
    return shownrange::firstEntryOutside<Field>(
        {{shownrange::narrowed(static_cast<long double>(frequency) / units::kMHz), "Frequency", field}});
}

} // namespace antennas
