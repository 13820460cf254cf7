#pragma once
// The Complex Numbers calculator's arithmetic: a value from its polar or
// rectangular entries, and the five operations on two values, each checked
// against what the calculator can show. Every number is shown with five
// decimals and at least three significant digits, so an entry or a result
// beyond the shown span is named instead of printed with hundreds of digits.
#include "ComplexMath.h"
#include "Outcome.h"

namespace complexcalc {

// The entries of one value; Operands when a result of two values cannot be
// shown, which no single entry brought about.
enum class Field { Magnitude, Angle, Real, Imaginary, Operands };

enum class Operation { Add, Subtract, Multiply, Divide, Parallel };

// Magnitude and angle in degrees. Multiples of 90 degrees land exactly on
// the axes, so 1e5 at 90 degrees has a real part of 0, not 6e-12.
Outcome<TComplex, Field> fromPolar(double magnitude, double degrees);

Outcome<TComplex, Field> fromRectangular(double real, double imaginary);

// a + b, a - b, a b, a / b and a || b = a b / (a + b). A zero divisor (b,
// or a + b for the parallel combination) raises RbError "Division by zero".
Outcome<TComplex, Field> combine(Operation operation, const TComplex& a, const TComplex& b);

// A part that is less than 1e-10 of the value's magnitude is what rounding
// leaves of a zero (86602.54 - 86602.54), or too small against the other part
// to turn the angle by a shown amount: it is made 0, and the angle follows.
TComplex withoutRoundingResidue(const TComplex& value);

} // namespace complexcalc
