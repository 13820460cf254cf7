#include "MoxonMath.h"

#include "Units.h"

#include <cfloat>
#include <cmath>

namespace moxon {

namespace {

// Metres by the MHz: the fits were tabulated with this velocity, so the
// dimensions keep to it rather than to the exact speed of light.
constexpr long double kWavelengthMetresMHz = 299.7888442L;

// Beyond these d1 (1E-6 and 1E-2 wavelengths of wire) the fits are cautioned.
constexpr long double kThinnest = -6;
constexpr long double kThickest = -2;

struct Quadratic {
    long double a2, a1, a0;
    long double at(long double x) const { return (a2 * x + a1) * x + a0; }
};

constexpr Quadratic kA{-0.0008571428571L, -0.009571428571L, 0.3398571429L};
constexpr Quadratic kB{-0.002142857143L, -0.02035714286L, 0.008285714286L};
constexpr Quadratic kC{0.001809523381L, 0.01780952381L, 0.05164285714L};
constexpr Quadratic kD{0, 0.001L, 0.07178571429L};

long double unitMetres(DiameterUnit unit)
{
    switch (unit) {
    case DiameterUnit::Inches: return units::kInch;
    case DiameterUnit::Millimeters: return 1e-3L;
    case DiameterUnit::Feet: return units::kFoot;
    case DiameterUnit::Meters: return 1;
    }
    return 1;
}

} // namespace

long double wavelengthMetres(long double frequencyMHz)
{
    return kWavelengthMetresMHz / frequencyMHz;
}

Outcome<Values, Field> compute(const Input& in)
{
    if (!in.unit)
        return InputProblem<Field>{"You must select a unit type for wire diameter", Field::Units};
    if (auto bad = firstNotPositive<Field>({{in.frequencyMHz, "Frequency", Field::Frequency},
                                            {in.diameter, "Wire Diameter", Field::Diameter}}))
        return *bad;

    const long double lambda = wavelengthMetres(in.frequencyMHz);
    const long double ratio = in.diameter * unitMetres(*in.unit) / lambda;
    // Far outside the fit the quadratics turn a tail negative: no rectangle.
    const InputProblem<Field> noOutline{"The wire diameter is too far outside the range of the equations for a "
                                        "Moxon rectangle, try again",
                                        Field::Diameter};
    if (!(ratio > 0) || !std::isfinite(ratio))
        return noOutline;

    Values v;
    v.d1 = std::log10(ratio);
    if (v.d1 < kThinnest)
        v.warning = "Wire diameter too small:  results uncertain.";
    else if (v.d1 > kThickest)
        v.warning = "Wire diameter to Large:  results uncertain.";

    const long double b = kB.at(v.d1);
    const long double c = kC.at(v.d1);
    const long double d = kD.at(v.d1);
    const std::array<long double, 5> wavelengths{kA.at(v.d1), b, c, d, b + c + d};
    for (std::size_t i = 0; i < wavelengths.size(); ++i) {
        if (!(wavelengths[i] > 0))
            return noOutline;
        v.metres[i] = wavelengths[i] * lambda;
        // The panel shows doubles, the largest in millimetres.
        if (!(v.metres[i] * 1000 <= DBL_MAX))
            return InputProblem<Field>{"The frequency is too low to show the dimensions, try again",
                                       Field::Frequency};
    }
    return v;
}

} // namespace moxon
