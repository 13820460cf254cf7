#include "HentennaMath.h"

#include "Units.h"

#include <cmath>

namespace hentenna {

namespace {

// Inches times MHz.
constexpr double kHeight = 5904;
constexpr double kWidth = 1968;
constexpr double kMatch = 1180;

// A dimension given in inches at 1 MHz, in metres at the frequency.
double metres(double inchMHz, double frequency)
{
    return inchMHz * units::kInch * units::kMHz / frequency;
}

} // namespace

Outcome<Values, Field> compute(double frequency)
{
    // A NaN is not above zero either.
    if (!(frequency > 0))
        return InputProblem<Field>{"Frequency must be a value greater than 0, try again", Field::Frequency};
    // MHz typed near the top of the number range overflow on the way to hertz.
    if (!std::isfinite(frequency))
        return InputProblem<Field>{"Frequency is too large, try again", Field::Frequency};
    Values v;
    v.height = metres(kHeight, frequency);
    v.width = metres(kWidth, frequency);
    v.match = metres(kMatch, frequency);
    v.length = metres(2 * (kHeight + kWidth), frequency);
    // A frequency at the bottom of the number range gives a loop too long to express.
    if (!std::isfinite(v.length))
        return InputProblem<Field>{"Frequency is too small, try again", Field::Frequency};
    return v;
}

} // namespace hentenna
