#include "LineMatchingMath.h"

#include "app/FloatingPoint.h"

#include <cmath>

namespace linematch {

namespace {

constexpr double kDegreesPerRadian = 57.295779513082320877;
// Free-space wavelength in feet is 984 / f(MHz).
constexpr double kFeetPerWavelengthMHz = 984;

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

std::optional<InputProblem> velocityFactorProblem(double vf)
{
    // No wave is faster on a line than in free space.
    if (vf > 0 && vf <= 1)
        return std::nullopt;
    return InputProblem{"The velocity factor must be greater than 0 and not more than 1, try again",
                        FieldVelocityFactor};
}

Outcome<Values> compute(const Input& in)
{
    const FloatingPointCheck watch;
    if (auto problem = firstNotPositive({{in.rl, "RL", FieldRL},
                                         {in.zo, "ZO", FieldZO},
                                         {in.freqMHz, "Frequency", FieldFrequency}}))
        return *problem;
    if (in.rl == in.zo && in.zx == 0)
        return InputProblem{"The load already matches the line, no matching section is needed", FieldRL};
    // Without a line there is no velocity factor, and no length in feet.
    if (!in.vf)
        return InputProblem{"Choose a transmission line type, try again"};
    if (auto problem = velocityFactorProblem(*in.vf))
        return *problem;

    const double ratio = in.rl / in.zo;
    const double s = ratio > 1 ? ratio : 1 / ratio;
    if (in.z1 < std::sqrt(s) * in.zo)
        return InputProblem{"Select another value of surge impeadence for this matching section", FieldZ1};

    const double n = in.z1 / in.zo;
    const double r = in.rl / in.zo;
    const double x = in.zx / in.zo;
    const double mismatch = (r - 1) * (r - 1) + x * x;
    const double spread = n - 1 / n;
    const double denominator = r * spread * spread - mismatch;
    Values v;
    v.freqMHz = in.freqMHz;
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
        return InputProblem{"Surge impeadence Z1 is too low to match this load, select a higher value", FieldZ1};
    }
    const double wavelengthFeet = kFeetPerWavelengthMHz * *in.vf / in.freqMHz;
    v.l1Feet = v.l1Degrees * wavelengthFeet / 360;
    v.l2Feet = v.l2Degrees * wavelengthFeet / 360;
    if (watch.raised() || !std::isfinite(v.l1Degrees) || !std::isfinite(v.l2Degrees) || !std::isfinite(v.l1Feet)
        || !std::isfinite(v.l2Feet))
        return InputProblem{"The values entered are out of range, try again"};
    return v;
}

} // namespace linematch
