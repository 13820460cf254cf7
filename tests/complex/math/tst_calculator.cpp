// The Complex Numbers calculator's arithmetic: values from either form, the
// five operations against std::complex, exact axes, rounding residue, and
// entries or results beyond what the calculator shows.
#include "ComplexCalculatorMath.h"
#include "Errors.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <numbers>

using complexcalc::Field;
using complexcalc::Operation;

namespace {

// Checks the complex-number arithmetic against values worked out by hand and against std::complex.
// Values are made from polar or rectangular entries and then combined, and both steps return an
// outcome that holds either a value or a problem with its message and field. The tests look at
// ok() before they read either side. A zero divisor is the exception, since it throws RbError
// instead of returning a problem.
double degrees(const std::complex<double>& z)
{
    return std::arg(z) * 180 / std::numbers::pi;
}

TEST(ComplexCalculator, ValuesFromEitherForm)
{
    struct Row {
        const char* what;
        double magnitude, angle;  // entered in polar form
        std::complex<double> z;   // by hand
    };
    const double half = std::sqrt(0.5);
    // Angles beyond one turn are included because the way back normalises them: 7 at 450 degrees
    // is 7i, which reads as 90 degrees again, and 3 at -270 is 3i, also 90.
    const Row rows[] = {
        {"2 at 90", 2, 90, {0, 2}},
        {"1e5 at 90, exactly on the axis", 1e5, 90, {0, 1e5}},
        {"1e5 at 180", 1e5, 180, {-1e5, 0}},
        {"1e5 at -90", 1e5, -90, {0, -1e5}},
        {"7 at 450, a turn and a quarter", 7, 450, {0, 7}},
        {"3 at -270", 3, -270, {0, 3}},
        {"10 at 45", 10, 45, {10 * half, 10 * half}},
        {"10 at -120", 10, -120, {-5, -10 * std::sqrt(0.75)}},
        {"2 at 1e-6 degrees", 2, 1e-6, {2 * std::cos(1e-6 * std::numbers::pi / 180), 2 * std::sin(1e-6 * std::numbers::pi / 180)}},
    };
    for (const Row& row : rows) {
        const auto polar = complexcalc::fromPolar(row.magnitude, row.angle);
        ASSERT_TRUE(polar.ok()) << row.what << ": " << polar.problem().message;
        // The tolerance scales with the magnitude, since rounding error does: for 1e5 it is 1e-10,
        // for 2 it is 2e-15.
        EXPECT_NEAR(polar.value().Real, row.z.real(), 1e-15 * row.magnitude) << row.what;
        EXPECT_NEAR(polar.value().Imaginary, row.z.imag(), 1e-15 * row.magnitude) << row.what;
        const auto rect = complexcalc::fromRectangular(row.z.real(), row.z.imag());
        ASSERT_TRUE(rect.ok()) << row.what;
        EXPECT_NEAR(rect.value().Z(), row.magnitude, 1e-15 * row.magnitude) << row.what;
        // Compared with the angle of row.z and not with row.angle, which may lie outside the range
        // of -180 to 180 that std::arg gives.
        EXPECT_NEAR(rect.value().Degree(), degrees(row.z), 1e-12) << row.what;
    }
    // On an axis the other part is exactly zero, not cos(pi / 2) x 1e5 = 6e-12.
    EXPECT_EQ(complexcalc::fromPolar(1e5, 90).value().Real, 0);
    EXPECT_EQ(complexcalc::fromPolar(1e5, 180).value().Imaginary, 0);
}

TEST(ComplexCalculator, OperationsAgreeWithStdComplex)
{
    using C = std::complex<double>;
    // The last pair puts sizes far apart: 1e5 / 3e-5 is about 3.3e9 in each part. No pair has a
    // zero divisor or a zero sum, which would throw.
    const std::pair<C, C> pairs[] = {{{3, 4}, {1, -2}}, {{50, 0}, {0, -50}}, {{1e5, -1e5}, {3e-5, 0}}};
    for (const auto& [a, b] : pairs) {
        const TComplex ta = TComplex::From(a.real(), a.imag());
        const TComplex tb = TComplex::From(b.real(), b.imag());
        const std::pair<Operation, C> rows[] = {{Operation::Add, a + b},
                                                {Operation::Subtract, a - b},
                                                {Operation::Multiply, a * b},
                                                {Operation::Divide, a / b},
                                                {Operation::Parallel, a * b / (a + b)}};
        for (const auto& [operation, want] : rows) {
            const auto got = complexcalc::combine(operation, ta, tb);
            ASSERT_TRUE(got.ok()) << got.problem().message;
            // Parts up to 1e-12 are zeroed as a value is made.
            const double tolerance = 1e-12 * std::abs(want) + 1e-12;
            EXPECT_NEAR(got.value().Real, want.real(), tolerance) << a << " " << b << " " << int(operation);
            EXPECT_NEAR(got.value().Imaginary, want.imag(), tolerance) << a << " " << b << " " << int(operation);
        }
    }
    // (3 + 4i) || (1 - 2i) = 2 - 1.5i: magnitude 2.5 at -36.8699 degrees.
    const auto p = complexcalc::combine(Operation::Parallel, TComplex::From(3, 4), TComplex::From(1, -2));
    // By hand: the product is 11 - 2i and the sum 4 + 2i, and their quotient is (40 - 30i) / 20.
    EXPECT_NEAR(p.value().Z(), 2.5, 1e-12);
    EXPECT_NEAR(p.value().Degree(), -36.8698976, 1e-7);
}

// What rounding leaves of a zero is shown as zero: 1e5 at 30 degrees plus
// 1e5 at 150 degrees is 1e5 i, whose real part comes out near 1e-11.
TEST(ComplexCalculator, RoundingResidueIsZero)
{
    const auto a = complexcalc::fromPolar(1e5, 30);
    const auto b = complexcalc::fromPolar(1e5, 150);
    ASSERT_TRUE(a.ok() && b.ok());
    const auto sum = complexcalc::combine(Operation::Add, a.value(), b.value());
    ASSERT_TRUE(sum.ok()) << sum.problem().message;
    // Exact equality is meant here: a residue near 1e-11 is above the 1e-12 that is zeroed as a
    // value is made, so it has to be judged against the size of the operands or the result.
    EXPECT_EQ(sum.value().Real, 0);
    EXPECT_NEAR(sum.value().Imaginary, 1e5, 1e-9);
    EXPECT_DOUBLE_EQ(sum.value().Degree(), 90);
    // A part of a quarter of the other is no residue.
    const TComplex kept = complexcalc::withoutRoundingResidue(TComplex::From(4, 1));
    EXPECT_EQ(kept.Imaginary, 1);
}

// An entry that is out of range names its own field, while a result that is out of range names
// Operands, as no single entry is at fault. The tiny part is a mixed case: the message speaks of
// the imaginary part, but the field is the magnitude that was entered.
TEST(ComplexCalculator, BeyondWhatIsShownIsRefused)
{
    struct Row {
        const char* what;
        Outcome<TComplex, Field> outcome;
        const char* message;
        Field field;
    };
    // These operands give results outside the range on either side: 1e11 squared is 1e22, 1e11 /
    // 1e-5 is 1e16, and 1e-5 squared is 1e-10.
    const TComplex big = TComplex::From(1e11, 0);
    const TComplex small = TComplex::From(1e-5, 0);
    const Row rows[] = {
        {"huge magnitude", complexcalc::fromPolar(1e300, 0), "Magnitude is too large, try again", Field::Magnitude},
        {"huge angle", complexcalc::fromPolar(1, 1e13), "Angle is too large, try again", Field::Angle},
        {"tiny real", complexcalc::fromRectangular(1e-300, 1), "Real is too small, try again", Field::Real},
        {"huge imaginary", complexcalc::fromRectangular(1, -1e200), "Imaginary is too large, try again",
         Field::Imaginary},
        // 1e-8 at 0.01 degrees: an imaginary part of 1.7e-12.
        {"tiny part", complexcalc::fromPolar(1e-8, 0.01),
         "Imaginary would be too small to show, check the values entered", Field::Magnitude},
        {"product of 1e11 and 1e11", complexcalc::combine(Operation::Multiply, big, big),
         "Magnitude would be too large to show, check the values entered", Field::Operands},
        {"1e11 divided by 1e-5", complexcalc::combine(Operation::Divide, big, small),
         "Magnitude would be too large to show, check the values entered", Field::Operands},
        {"1e-5 squared", complexcalc::combine(Operation::Multiply, small, small),
         "Magnitude would be too small to show, check the values entered", Field::Operands},
    };
    for (const Row& row : rows) {
        // Must stop the test on failure, because problem() is read next and there is one only when
        // ok() is false.
        ASSERT_FALSE(row.outcome.ok()) << row.what;
        EXPECT_EQ(row.outcome.problem().message, row.message) << row.what;
        EXPECT_EQ(row.outcome.problem().field, row.field) << row.what;
    }
}

TEST(ComplexCalculator, ZeroDivisorIsDivisionByZero)
{
    const TComplex a = TComplex::From(3, 4);
    EXPECT_THROW(complexcalc::combine(Operation::Divide, a, TComplex()), RbError);
    // The parallel formula divides by the sum, and 3 + 4i plus -3 - 4i is zero although neither
    // operand is.
    EXPECT_THROW(complexcalc::combine(Operation::Parallel, a, TComplex::From(-3, -4)), RbError);
    // A small divisor is not taken for zero: 1 / 5e-7 gives 2e6.
    const auto q = complexcalc::combine(Operation::Divide, TComplex::From(1, 0), TComplex::From(5e-7, 0));
    ASSERT_TRUE(q.ok());
    EXPECT_NEAR(q.value().Real, 2e6, 1e-6);
}

} // namespace
