#include "ComplexCalculatorMath.h"

#include "ShownRange.h"

#include <cmath>
#include <numbers>

namespace complexcalc {

namespace {

using shownrange::firstResultOutside;

// Relative to the magnitude: far above what double arithmetic leaves after a
// handful of operations (its resolution is 2.2e-16), and a part this small
// turns the angle by less than 6e-9 degrees, below what the angle shows.
constexpr double kResidue = 1e-10;

// The value as the calculator keeps and shows it, or the first of its shown
// numbers that is beyond the shown span.
Outcome<TComplex, Field> shown(const TComplex& made, const char* magnitude, const char* angle, const char* real,
                               const char* imaginary, Field field)
{
    const TComplex v = withoutRoundingResidue(made);
    if (auto outside = firstResultOutside<Field>(
            {{v.Z(), magnitude, field}, {v.Degree(), angle, field}, {v.Real, real, field}, {v.Imaginary, imaginary, field}}))
        return *outside;
    return v;
}

} // namespace

TComplex withoutRoundingResidue(const TComplex& value)
{
    const double z = value.Z();
    const auto part = [z](double x) { return std::fabs(x) < kResidue * z ? 0.0 : x; };
    const double real = part(value.Real);
    const double imaginary = part(value.Imaginary);
    if (real == value.Real && imaginary == value.Imaginary)
        return value;
    return TComplex::From(real, imaginary);
}

Outcome<TComplex, Field> fromPolar(double magnitude, double degrees)
{
    if (auto outside = shownrange::firstEntryOutside<Field>(
            {{magnitude, "Magnitude", Field::Magnitude}, {degrees, "Angle", Field::Angle}}))
        return *outside;
    // On an axis the cosine and sine are exactly 0 and +-1.
    const double turn = std::fmod(degrees, 360.0);
    TComplex v;
    if (turn == 0)
        v = TComplex::From(magnitude, 0);
    else if (std::fabs(turn) == 180)
        v = TComplex::From(-magnitude, 0);
    else if (turn == 90 || turn == -270)
        v = TComplex::From(0, magnitude);
    else if (turn == -90 || turn == 270)
        v = TComplex::From(0, -magnitude);
    else
        v = TComplex::FromPolar(magnitude, turn * (std::numbers::pi / 180));
    return shown(v, "Magnitude", "Angle", "Real", "Imaginary", Field::Magnitude);
}

Outcome<TComplex, Field> fromRectangular(double real, double imaginary)
{
    if (auto outside = shownrange::firstEntryOutside<Field>(
            {{real, "Real", Field::Real}, {imaginary, "Imaginary", Field::Imaginary}}))
        return *outside;
    return shown(TComplex::From(real, imaginary), "Magnitude", "Phase Angle", "Real", "Imaginary", Field::Real);
}

Outcome<TComplex, Field> combine(Operation operation, const TComplex& a, const TComplex& b)
{
    TComplex v;
    switch (operation) {
    case Operation::Add: v = Add(a, b); break;
    case Operation::Subtract: v = Subtract(a, b); break;
    case Operation::Multiply: v = Multiply(a, b); break;
    case Operation::Divide: v = Divide(a, b); break;
    case Operation::Parallel: v = Parallel(a, b); break;
    }
    return shown(v, "Magnitude", "Phase Angle", "Real Value", "Imaginary Value", Field::Operands);
}

} // namespace complexcalc
