#include "HentennaMath.h"

#include "FrequencyCheck.h"
#include "ShownRange.h"
#include "Units.h"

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

Outcome<Values, Field> compute(double frequency, double unit)
{
    if (auto problem = antennas::frequencyProblem(frequency, Field::Frequency))
        return *problem;
    Values v;
    v.height = metres(kHeight, frequency);
    v.width = metres(kWidth, frequency);
    v.match = metres(kMatch, frequency);
    v.length = metres(2 * (kHeight + kWidth), frequency);
    if (auto outside = shownrange::firstResultOutside<Field>({{v.length / unit, "Total Outside Length", Field::Frequency},
                                                              {v.height / unit, "Height H", Field::Frequency},
                                                              {v.width / unit, "Width W", Field::Frequency},
                                                              {v.match / unit, "Matching section S", Field::Frequency}}))
        return *outside;
    return v;
}

} // namespace hentenna
