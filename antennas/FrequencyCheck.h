#pragma once
// The frequency check the antenna calculators share: a frequency must be
// above zero, and one near either end of the number range is refused before
// it turns into an infinite or vanishing length.
#include "Outcome.h"

#include <cmath>
#include <optional>

namespace antennas {

// frequency in hertz; longestMetresAtOneHertz is the largest dimension the
// calculation makes at 1 Hz, so the check knows when a length overflows.
template <class Field>
std::optional<InputProblem<Field>> frequencyProblem(double frequency, double longestMetresAtOneHertz, Field field)
{
    // A NaN is not above zero either.
    if (!(frequency > 0))
        return InputProblem<Field>{"Frequency must be a value greater than 0, try again", field};
    // MHz typed near the top of the number range overflow on the way to hertz.
    if (!std::isfinite(frequency))
        return InputProblem<Field>{"Frequency is too large, try again", field};
    if (!std::isfinite(longestMetresAtOneHertz / frequency))
        return InputProblem<Field>{"Frequency is too small, try again", field};
    return std::nullopt;
}

} // namespace antennas
