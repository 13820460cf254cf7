#include "YagiMath.h"

#include "FrequencyCheck.h"
#include "ShownRange.h"
#include "Units.h"

namespace yagi {

namespace {

// Metres times MHz.
constexpr double kReflector = 150.367;
constexpr double kDriven = 144.756;
constexpr double kDirector1 = 133.026;
constexpr double kDirector2 = 132.005;
constexpr double kD1 = 45.53;
constexpr double kD2 = 54.9733;
constexpr double kD3 = 63.6677;

} // namespace

Outcome<Values, Field> compute(double frequency, double unit)
{
    if (auto problem = antennas::frequencyProblem(frequency, Field::Frequency))
        return *problem;
    const auto metres = [frequency](double metresMHz) { return metresMHz * units::kMHz / frequency; };
    Values v;
    v.reflector = metres(kReflector);
    v.driven = metres(kDriven);
    v.director1 = metres(kDirector1);
    v.director2 = metres(kDirector2);
    v.d1 = metres(kD1);
    v.d2 = metres(kD2);
    v.d3 = metres(kD3);
    // The boom is the longest dimension and D1 the shortest.
    if (auto outside = shownrange::firstResultOutside<Field>({{v.boom() / unit, "Boom Length", Field::Frequency},
                                                              {v.d1 / unit, "D1", Field::Frequency}}))
        return *outside;
    return v;
}

} // namespace yagi
