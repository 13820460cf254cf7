#include "ComplexMath.h"

#include "Errors.h"

#include <numbers>

using complexmath::countsAsZero;

TComplex TComplex::FromPolar(double magnitude, double angle)
{
    return From(static_cast<double>(std::cos(angle) * magnitude), static_cast<double>(std::sin(angle) * magnitude));
}

double TComplex::Z() const
{
    const long double r = givenReal_;
    const long double i = givenImaginary_;
    return static_cast<double>(std::sqrt(r * r + i * i));
}

double TComplex::Theta() const
{
    return std::atan2(givenImaginary_, givenReal_);
}

double TComplex::Degree() const
{
    return static_cast<double>(static_cast<long double>(Theta()) * 180 / std::numbers::pi_v<long double>);
}

namespace {

double squaredMagnitude(const TComplex& c)
{
    return c.Real * c.Real + c.Imaginary * c.Imaginary;
}

} // namespace

TComplex Divide(const TComplex& a, const TComplex& b)
{
    const double d = squaredMagnitude(b);
    if (countsAsZero(d))
        throw RbError("Division by zero");
    const double inverse = 1 / d; // one division, not two
    return TComplex::From((a.Real * b.Real + a.Imaginary * b.Imaginary) * inverse,
                          (a.Imaginary * b.Real - a.Real * b.Imaginary) * inverse);
}

TComplex Reciprocal(const TComplex& a)
{
    const double d = squaredMagnitude(a);
    if (countsAsZero(d))
        throw RbError("Division by zero");
    const double inverse = 1 / d;
    return TComplex::From(a.Real * inverse, -(a.Imaginary * inverse));
}

TComplex Parallel(const TComplex& a, const TComplex& b)
{
    return Divide(Multiply(a, b), Add(a, b));
}
