#include "ComplexMath.h"

#include "Errors.h"

#include <algorithm>
#include <cmath>
#include <numbers>

TComplex TComplex::FromPolar(double magnitude, double angle)
{
    return From(static_cast<double>(std::cos(angle) * magnitude), static_cast<double>(std::sin(angle) * magnitude));
}

double TComplex::Z() const
{
    // Parts whose squares stay well inside the double range take the quick
    // way; others form the sum in extended precision, which neither
    // overflows nor underflows (nor raises the floating-point flags) there.
    const double larger = std::max(std::fabs(givenReal_), std::fabs(givenImaginary_));
    if (larger > 1e-140 && larger < 1e140)
        return std::sqrt(givenReal_ * givenReal_ + givenImaginary_ * givenImaginary_);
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
    return Theta() * (180 / std::numbers::pi);
}

namespace {

double squaredMagnitude(const TComplex& c)
{
    return c.Real * c.Real + c.Imaginary * c.Imaginary;
}

} // namespace

// Only a true zero has no quotient. The parts were zeroed below 1e-12 as
// they were made, so a divisor that is not zero has a squared magnitude of at
// least 1e-24, and admittances such as 100 pF at 1 kHz (6.3e-7 S) divide.
TComplex Divide(const TComplex& a, const TComplex& b)
{
    const double d = squaredMagnitude(b);
    if (!(d > 0))
        throw RbError("Division by zero");
    const double largest = std::max({std::fabs(a.Real), std::fabs(a.Imaginary), std::fabs(b.Real), std::fabs(b.Imaginary)});
    if (largest < 1e150 && d < 1e290) {
        const double inverse = 1 / d; // one division, not two
        return TComplex::From((a.Real * b.Real + a.Imaginary * b.Imaginary) * inverse,
                              (a.Imaginary * b.Real - a.Real * b.Imaginary) * inverse);
    }
    // Products of huge parts would overflow a double although the quotient
    // may not: they are formed in extended precision.
    using L = long double;
    return TComplex::From(static_cast<double>((L(a.Real) * b.Real + L(a.Imaginary) * b.Imaginary) / d),
                          static_cast<double>((L(a.Imaginary) * b.Real - L(a.Real) * b.Imaginary) / d));
}

TComplex Reciprocal(const TComplex& a)
{
    const double d = squaredMagnitude(a);
    if (!(d > 0))
        throw RbError("Division by zero");
    const double inverse = 1 / d;
    return TComplex::From(a.Real * inverse, -(a.Imaginary * inverse));
}

TComplex Parallel(const TComplex& a, const TComplex& b)
{
    return Divide(Multiply(a, b), Add(a, b));
}
