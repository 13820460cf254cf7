#include "ComplexMath.h"

#include "Errors.h"

#include <numbers>

using complexmath::countsAsZero;

TComplex TComplex::From(double real, double imaginary)
{
    TComplex c;
    c.givenReal_ = real;
    c.givenImaginary_ = imaginary;
    c.Real = countsAsZero(real) ? 0 : real;
    c.Imaginary = countsAsZero(imaginary) ? 0 : imaginary;
    return c;
}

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

TComplex Add(const TComplex& a, const TComplex& b)
{
    return TComplex::From(a.Real + b.Real, a.Imaginary + b.Imaginary);
}

TComplex Subtract(const TComplex& a, const TComplex& b)
{
    return TComplex::From(a.Real - b.Real, a.Imaginary - b.Imaginary);
}

TComplex Multiply(const TComplex& a, const TComplex& b)
{
    using L = long double;
    return TComplex::From(static_cast<double>(L(a.Real) * b.Real - L(a.Imaginary) * b.Imaginary),
                          static_cast<double>(L(a.Real) * b.Imaginary + L(a.Imaginary) * b.Real));
}

namespace {

double squaredMagnitude(const TComplex& c)
{
    using L = long double;
    return static_cast<double>(L(c.Real) * c.Real + L(c.Imaginary) * c.Imaginary);
}

} // namespace

TComplex Divide(const TComplex& a, const TComplex& b)
{
    using L = long double;
    const double d = squaredMagnitude(b);
    if (countsAsZero(d))
        throw RbError("Division by zero");
    return TComplex::From(static_cast<double>((L(a.Real) * b.Real + L(a.Imaginary) * b.Imaginary) / d),
                          static_cast<double>((L(a.Imaginary) * b.Real - L(a.Real) * b.Imaginary) / d));
}

TComplex Reciprocal(const TComplex& a)
{
    using L = long double;
    const double d = squaredMagnitude(a);
    if (countsAsZero(d))
        throw RbError("Division by zero");
    return TComplex::From(static_cast<double>(L(a.Real) / d), static_cast<double>(-(L(a.Imaginary) / d)));
}

TComplex Parallel(const TComplex& a, const TComplex& b)
{
    return Divide(Multiply(a, b), Add(a, b));
}
