#pragma once
// The complex number of every impedance and admittance calculation: its
// rectangular parts, with tiny parts zeroed as it is made, and its polar
// form (magnitude, angle in radians and degrees) worked out from the parts
// as they were before zeroing. The polar form is computed when first asked
// for, not at every construction: a response sweep makes thousands of values
// and reads the polar form of a handful.
//
// Arithmetic is in double precision: the parts of a sum of products are off
// by at most a unit or two in their last place, far below any digit shown,
// and a response sweep runs several times faster than with extended
// intermediates.
#include <cmath>

namespace complexmath {

// A part at most this large in magnitude, or not a number, counts as zero.
inline constexpr double kZeroTolerance = 1e-12;
inline bool countsAsZero(double x)
{
    return !(std::fabs(x) > kZeroTolerance);
}

} // namespace complexmath

class TComplex {
public:
    TComplex() = default;

    double Real = 0;
    double Imaginary = 0;

    // sqrt(Real^2 + Imaginary^2), the sum formed in extended precision.
    double Z() const;
    // atan2(Imaginary, Real), -pi to pi.
    double Theta() const;
    // Theta in degrees.
    double Degree() const;

    static TComplex From(double real, double imaginary);
    // Angle in radians.
    static TComplex FromPolar(double magnitude, double angle);

private:
    // The parts as given, before tiny ones were zeroed: the polar form is theirs.
    double givenReal_ = 0;
    double givenImaginary_ = 0;
};

// Inline: a response sweep makes some hundred thousand of these.
inline TComplex TComplex::From(double real, double imaginary)
{
    TComplex c;
    c.givenReal_ = real;
    c.givenImaginary_ = imaginary;
    c.Real = complexmath::countsAsZero(real) ? 0 : real;
    c.Imaginary = complexmath::countsAsZero(imaginary) ? 0 : imaginary;
    return c;
}

inline TComplex Add(const TComplex& a, const TComplex& b)
{
    return TComplex::From(a.Real + b.Real, a.Imaginary + b.Imaginary);
}

inline TComplex Subtract(const TComplex& a, const TComplex& b)
{
    return TComplex::From(a.Real - b.Real, a.Imaginary - b.Imaginary);
}

inline TComplex Multiply(const TComplex& a, const TComplex& b)
{
    return TComplex::From(a.Real * b.Real - a.Imaginary * b.Imaginary, a.Real * b.Imaginary + a.Imaginary * b.Real);
}

// Raise RbError "Division by zero" when the divisor is zero (both parts 0).
TComplex Divide(const TComplex& a, const TComplex& b);
TComplex Reciprocal(const TComplex& a);
// a || b = a b / (a + b), the parallel combination of two impedances.
TComplex Parallel(const TComplex& a, const TComplex& b);
