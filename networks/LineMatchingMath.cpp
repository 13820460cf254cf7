#include "LineMatchingMath.h"

#include "FloatingPoint.h"
#include "ShownRange.h"
#include "Units.h"

#include <cmath>

namespace linematch {

namespace {

using units::kDegreesPerRadian;
// The handbook's free-space wavelength, 984 feet / f(MHz): its lengths are
// the ones a ham cuts to, and 0.04 % longer than c0 / f.
constexpr double kHandbookWaveSpeed = 984 * units::kFoot * units::kMHz; // m/s

// The distance and length as angles along the line, from 0 up to (not
// including) 180 degrees: the tangent repeats every half wave, and a negative
// principal value stands for the same match half a wavelength further on.
double lineAngle(double num, double den)
{
    double a = std::atan2(num, den) * kDegreesPerRadian;
    if (a < 0)
        a += 180;
    return a >= 180 ? a - 180 : a;
}

} // namespace

std::optional<InputProblem<Field>> velocityFactorProblem(double vf)
{
    // No wave is faster on a line than in free space.
    if (vf > 0 && vf <= 1)
        return std::nullopt;
    return InputProblem<Field>{"The velocity factor must be greater than 0 and not more than 1, try again",
                        Field::VelocityFactor};
}

Outcome<Values, Field> compute(const Input& in)
{
    const FloatingPointCheck watch;
    if (auto problem = firstNotPositive<Field>({{in.rl, "RL", Field::RL},
                                                {in.zo, "ZO", Field::ZO},
                                                {in.frequency, "Frequency", Field::Frequency}}))
        return *problem;
    if (auto problem = shownrange::firstEntryOutside<Field>({{in.rl, "RL", Field::RL},
                                                             {in.zx, "ZX", Field::Zx},
                                                             {in.zo, "ZO", Field::ZO},
                                                             {in.frequency / units::kMHz, "Frequency", Field::Frequency},
                                                             {in.z1, "Z1", Field::Z1}}))
        return *problem;
    if (in.rl == in.zo && in.zx == 0)
        return InputProblem<Field>{"The load already matches the line, no matching section is needed", Field::RL};
    // Without a line there is no velocity factor, and no length in feet.
    if (!in.vf)
        return InputProblem<Field>{"Choose a transmission line type, try again"};
    if (auto problem = velocityFactorProblem(*in.vf))
        return *problem;

    const double ratio = in.rl / in.zo;
    const double s = ratio > 1 ? ratio : 1 / ratio;
    if (in.z1 < std::sqrt(s) * in.zo)
        return InputProblem<Field>{"Select another value of surge impeadence for this matching section", Field::Z1};

    const double n = in.z1 / in.zo;
    const double r = in.rl / in.zo;
    const double x = in.zx / in.zo;
    const double mismatch = (r - 1) * (r - 1) + x * x;
    const double spread = n - 1 / n;
    const double denominator = r * spread * spread - mismatch;
    Values v;
    v.frequency = in.frequency;
    if (denominator > 0) {
        const double t2 = std::sqrt(mismatch / denominator);
        v.l2Degrees = std::atan(t2) * kDegreesPerRadian;
        v.l1Degrees = lineAngle(t2 * (n - r / n) + x, r + x * n * t2 - 1);
    } else if (in.zx == 0) {
        // Z1 = sqrt(RL ZO), up to rounding: the quarter-wave transformer. The
        // formulas' limit puts it at the load when RL > ZO, and a quarter wave
        // from it, where the line shows ZO^2 / RL > ZO, when RL < ZO.
        v.l2Degrees = 90;
        v.l1Degrees = r > 1 ? 0 : 90;
    } else {
        // A reactive load needs more than sqrt(S) x ZO: the surge impedance
        // must rise until the section's transformation reaches the load.
        return InputProblem<Field>{"Surge impeadence Z1 is too low to match this load, select a higher value", Field::Z1};
    }
    const double wavelength = kHandbookWaveSpeed * *in.vf / in.frequency;
    v.l1 = v.l1Degrees * wavelength / 360;
    v.l2 = v.l2Degrees * wavelength / 360;
    if (watch.raised(v) || !std::isfinite(v.l1Degrees) || !std::isfinite(v.l2Degrees) || !std::isfinite(v.l1)
        || !std::isfinite(v.l2))
        return InputProblem<Field>{"The values entered are out of range, try again"};
    v.circuit = {in.zo,
                 {rf::line("L2", in.z1, v.l2Degrees, in.frequency), rf::line("L1", in.zo, v.l1Degrees, in.frequency)},
                 rf::Load{in.rl, in.zx, in.frequency}};
    // A low frequency makes the wavelength, and so the lengths, long.
    if (auto problem = shownrange::firstResultOutside<Field>({{v.l1 / units::kFoot, "Length L1", Field::Frequency},
                                                              {v.l2 / units::kFoot, "Length L2", Field::Frequency}}))
        return *problem;
    return v;
}

} // namespace linematch
