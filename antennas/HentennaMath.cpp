#include "HentennaMath.h"

#include "FrequencyCheck.h"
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
    const double longest = 2 * (kHeight + kWidth) * units::kInch * units::kMHz;
    if (auto problem = antennas::frequencyProblem(frequency, longest, Field::Frequency))
        return *problem;
    Values v;
    v.height = metres(kHeight, frequency);
    v.width = metres(kWidth, frequency);
    v.match = metres(kMatch, frequency);
    v.length = metres(2 * (kHeight + kWidth), frequency);
    return v;
}

} // namespace hentenna
