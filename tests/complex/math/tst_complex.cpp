// The complex type: the polar form of the given parts, zeroing of tiny parts,
// the arithmetic and its division-by-zero limit.
#include "ComplexMath.h"
#include "Errors.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <limits>
#include <numbers>

namespace {

TEST(ComplexMath, PolarFormOfTheGivenParts)
{
    const TComplex c = TComplex::From(3, 4);
    EXPECT_EQ(c.Z(), 5);
    EXPECT_NEAR(c.Theta(), 0.927295218, 1e-9);
    EXPECT_NEAR(c.Degree(), 53.1301024, 1e-7);

    const TComplex minusOne = TComplex::From(-1, 0);
    EXPECT_DOUBLE_EQ(minusOne.Theta(), std::numbers::pi);
    EXPECT_DOUBLE_EQ(minusOne.Degree(), 180);

    // The real part is zeroed; the angle is that of the part as given.
    const TComplex tiny = TComplex::From(1e-13, 2);
    EXPECT_EQ(tiny.Real, 0);
    EXPECT_EQ(tiny.Imaginary, 2);
    EXPECT_LT(tiny.Theta(), std::numbers::pi / 2);
    EXPECT_GT(tiny.Theta(), std::numbers::pi / 2 - 1e-12);

    const TComplex notANumber = TComplex::From(std::numeric_limits<double>::quiet_NaN(), 1);
    EXPECT_EQ(notANumber.Real, 0);
    EXPECT_TRUE(std::isnan(notANumber.Z()));

    const TComplex polar = TComplex::FromPolar(2, std::numbers::pi / 2);
    EXPECT_EQ(polar.Real, 0);
    EXPECT_EQ(polar.Imaginary, 2);
}

TEST(ComplexMath, ArithmeticAgreesWithTheStandardLibrary)
{
    const std::complex<double> pairs[][2] = {{{3, 4}, {1, -2}}, {{-2.5, 0.125}, {7, 3}}, {{1e6, -1e-3}, {-4e-3, 2e5}}};
    const auto of = [](std::complex<double> z) { return TComplex::From(z.real(), z.imag()); };
    const auto expectNear = [](const TComplex& got, std::complex<double> want) {
        EXPECT_NEAR(got.Real, want.real(), 1e-12 * std::abs(want) + 1e-12);
        EXPECT_NEAR(got.Imaginary, want.imag(), 1e-12 * std::abs(want) + 1e-12);
    };
    for (const auto& p : pairs) {
        expectNear(Add(of(p[0]), of(p[1])), p[0] + p[1]);
        expectNear(Subtract(of(p[0]), of(p[1])), p[0] - p[1]);
        expectNear(Multiply(of(p[0]), of(p[1])), p[0] * p[1]);
        expectNear(Divide(of(p[0]), of(p[1])), p[0] / p[1]);
        expectNear(Reciprocal(of(p[1])), 1.0 / p[1]);
        expectNear(Parallel(of(p[0]), of(p[1])), p[0] * p[1] / (p[0] + p[1]));
    }
    const TComplex r = Reciprocal(TComplex::From(0, 2));
    EXPECT_EQ(r.Real, 0);
    EXPECT_EQ(r.Imaginary, -0.5);
}

// Only zero has no quotient. A small divisor is an ordinary one: the
// admittance of 100 pF at 1 kHz is 2 pi 1e3 1e-10 = 6.283e-7 S, and its
// impedance 1 / (j 6.283e-7) = -j 1.5915e6 ohms.
TEST(ComplexMath, OnlyZeroIsDivisionByZero)
{
    const TComplex one = TComplex::From(1, 0);
    for (const TComplex& divisor : {TComplex(), TComplex::From(0, 0), TComplex::From(1e-13, -1e-13)}) {
        try {
            Divide(one, divisor);
            ADD_FAILURE() << divisor.Real << " " << divisor.Imaginary;
        } catch (const RbError& e) {
            EXPECT_STREQ(e.what(), "Division by zero");
        }
        EXPECT_THROW(Reciprocal(divisor), RbError);
    }
    struct Row {
        std::complex<double> divisor;
        std::complex<double> quotient; // of 1, by hand
    };
    const Row rows[] = {
        {{5e-7, 0}, {2e6, 0}},
        {{0, -5e-7}, {0, 2e6}},
        {{6e-7, 8e-7}, {6e5, -8e5}}, // 1 / (a + jb) = (a - jb) / (a^2 + b^2), here 1e-12
        {{0, 6.283185307179586e-7}, {0, -1591549.4309189534}},
        {{2e-6, 0}, {5e5, 0}},
    };
    for (const Row& row : rows) {
        const TComplex d = TComplex::From(row.divisor.real(), row.divisor.imag());
        for (const TComplex& q : {Divide(one, d), Reciprocal(d)}) {
            EXPECT_NEAR(q.Real, row.quotient.real(), 1e-9 * std::abs(row.quotient)) << row.divisor;
            EXPECT_NEAR(q.Imaginary, row.quotient.imag(), 1e-9 * std::abs(row.quotient)) << row.divisor;
        }
    }
    // Huge parts whose products leave the double range, with a quotient inside it.
    const TComplex huge = Divide(TComplex::From(1e300, -1e300), TComplex::From(1e10, 1e10));
    EXPECT_DOUBLE_EQ(huge.Real, 0);
    EXPECT_DOUBLE_EQ(huge.Imaginary, -1e290);
    EXPECT_THROW(Parallel(TComplex::From(3, 4), TComplex::From(-3, -4)), RbError);
}

} // namespace
