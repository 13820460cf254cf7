#pragma once
// The frequency check the antenna calculators share: a frequency must be
// above zero, and one typed near either end of the number range is refused
// by the shared rule for what can be shown.
#include "Outcome.h"
#include "ShownRange.h"
#include "Units.h"

#include <limits>
#include <optional>

namespace antennas {

// A value as the range rule sees it: one that vanishes on its way to a double
// in the unit it is shown in (1E-320 MHz from hertz, 1E-400 typed in 80-bit
// precision) is still too small, not zero.
inline double asShown(long double value)
{
    const double d = static_cast<double>(value);
    if (d == 0 && value != 0)
        return value < 0 ? -std::numeric_limits<double>::denorm_min() : std::numeric_limits<double>::denorm_min();
    return d;
}

// frequency in hertz; the field is named "Frequency" and typed in MHz.
template <class Field>
std::optional<InputProblem<Field>> frequencyProblem(double frequency, Field field)
{
    // A NaN is not above zero either.
    if (!(frequency > 0))
        return InputProblem<Field>{"Frequency must be a value greater than 0, try again", field};
    return shownrange::firstEntryOutside<Field>(
        {{asShown(static_cast<long double>(frequency) / units::kMHz), "Frequency", field}});
}

} // namespace antennas
