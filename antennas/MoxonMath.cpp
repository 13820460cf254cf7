#include "MoxonMath.h"

#include "FrequencyCheck.h"
#include "ShownRange.h"
#include "Units.h"

#include <cmath>

namespace moxon {

namespace {

// Metres per second (299.7888442 m·MHz): the fits were tabulated with this
// velocity, so the dimensions keep to it rather than to the exact speed of light.
constexpr long double kFitVelocity = 299.7888442e6L;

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

// Where Moxon rectangles are built: the amateur bands from 160 m to 23 cm,
// of wire or tubing from a tenth of a millimetre to 50 mm. When the wire in
// wavelengths falls outside the fit, the entry further outside its span is
// the one to correct: a 1.6 mm wire at 10 Hz is a wrong frequency, not a
// wrong wire.
constexpr long double kLowestHz = 1.8e6L;
constexpr long double kHighestHz = 1300e6L;
constexpr long double kThinnestMetres = 1e-4L;
constexpr long double kThickestMetres = 0.05L;

// How many decades value lies outside [lowest, highest]; 0 inside.
long double decadesOutside(long double value, long double lowest, long double highest)
{
    if (value < lowest)
        return std::log10(lowest / value);
    if (value > highest)
        return std::log10(value / highest);
    return 0;
}

InputProblem<Field> noOutline(long double frequencyHz, long double diameterMetres)
{
    if (decadesOutside(frequencyHz, kLowestHz, kHighestHz)
        > decadesOutside(diameterMetres, kThinnestMetres, kThickestMetres))
        return {"The frequency is too far outside the range of the equations for a Moxon rectangle of this wire, "
                "try again",
                Field::Frequency};
    return {"The wire diameter is too far outside the range of the equations for a Moxon rectangle, try again",
            Field::Diameter};
}

} // namespace

long double wavelengthMetres(long double frequencyHz)
{
    return kFitVelocity / frequencyHz;
}

Outcome<Values, Field> compute(const Input& in)
{
    if (!in.unit)
        return InputProblem<Field>{"You must select a unit type for wire diameter", Field::Units};
    if (auto bad = firstNotPositive<Field>({{in.frequencyHz, "Frequency", Field::Frequency},
                                            {in.diameter, "Wire Diameter", Field::Diameter}}))
        return *bad;
    if (auto outside = shownrange::firstEntryOutside<Field>(
            {{shownrange::narrowed(in.frequencyHz / units::kMHz), "Frequency", Field::Frequency},
             {shownrange::narrowed(in.diameter), "Wire Diameter", Field::Diameter}}))
        return *outside;

    const long double lambda = wavelengthMetres(in.frequencyHz);
    const long double diameterMetres = in.diameter * unitMetres(*in.unit);
    const long double ratio = diameterMetres / lambda;
    // Far outside the fit the quadratics turn a tail negative: no rectangle.
    if (!(ratio > 0) || !std::isfinite(ratio))
        return noOutline(in.frequencyHz, diameterMetres);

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
            return noOutline(in.frequencyHz, diameterMetres);
        v.metres[i] = wavelengths[i] * lambda;
    }
    // Every dimension is shown in millimetres (the largest numbers) and in
    // metres (the smallest).
    const auto mm = [&v](std::size_t i) { return static_cast<double>(v.metres[i] * 1000); };
    const auto m = [&v](std::size_t i) { return static_cast<double>(v.metres[i]); };
    if (auto outside = shownrange::firstResultOutside<Field>(
            {{mm(0), "A", Field::Frequency}, {mm(1), "B", Field::Frequency}, {mm(2), "C", Field::Frequency},
             {mm(3), "D", Field::Frequency}, {mm(4), "E", Field::Frequency}, {m(0), "A", Field::Frequency},
             {m(1), "B", Field::Frequency}, {m(2), "C", Field::Frequency}, {m(3), "D", Field::Frequency},
             {m(4), "E", Field::Frequency}}))
        return *outside;
    return v;
}

} // namespace moxon
