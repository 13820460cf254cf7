// The Moxon rectangle's outline: worked antennas, its scaling with frequency
// and wire, the range cautions and the entries that have no outline.
#include "MoxonMath.h"

#include "Units.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

using moxon::DiameterUnit;
using moxon::Field;

namespace {

constexpr double kInchesPerMetre = 1 / units::kInch;
constexpr long double kMHz = units::kMHz;

moxon::Values outline(long double mhz, long double d, DiameterUnit unit)
{
    const auto out = moxon::compute({mhz * kMHz, d, unit});
    EXPECT_TRUE(out.ok()) << out.problem().message;
    return out.ok() ? out.value() : moxon::Values{};
}

TEST(MoxonMath, WorkedRectangles)
{
    const moxon::Values twenty = outline(14.15, 0.0641, DiameterUnit::Inches);
    EXPECT_NEAR(double(twenty.d1), -4.1144, 5e-5);
    const double inches[] = {304.224, 46.517, 7.507, 56.446, 110.469};
    for (int i = 0; i < 5; ++i)
        EXPECT_NEAR(double(twenty.metres[i]) * kInchesPerMetre, inches[i], 5e-4) << "ABCDE"[i];
    EXPECT_NEAR(double(twenty.metres[0]) * 1000, 7727.30, 5e-3);
    EXPECT_NEAR(double(twenty.metres[0]) / units::kFoot, 25.3520, 5e-5);
    EXPECT_NEAR(double(twenty.metres[0]), 7.72730, 5e-6);
    EXPECT_TRUE(twenty.warning.empty());

    const moxon::Values ten = outline(28.5, 2, DiameterUnit::Millimeters);
    const double mm[] = {3824.72, 571.86, 109.69, 715.97, 1397.52};
    for (int i = 0; i < 5; ++i)
        EXPECT_NEAR(double(ten.metres[i]) * 1000, mm[i], 5e-3) << "ABCDE"[i];
}

TEST(MoxonMath, OnlyTheDiameterInWavelengthsCounts)
{
    const moxon::Values inches = outline(14.15, 0.0641, DiameterUnit::Inches);
    struct Row {
        long double d;
        DiameterUnit unit;
    };
    const Row same[] = {{1.62814L, DiameterUnit::Millimeters},
                        {0.0641L / 12, DiameterUnit::Feet},
                        {0.00162814L, DiameterUnit::Meters}};
    for (const Row& r : same) {
        const moxon::Values v = outline(14.15, r.d, r.unit);
        for (int i = 0; i < 5; ++i)
            EXPECT_NEAR(double(v.metres[i]), double(inches.metres[i]), 5e-6) << int(r.unit) << "ABCDE"[i];
    }
}

TEST(MoxonMath, DimensionsScaleAsTheWavelength)
{
    // Halving the frequency and doubling the wire keeps d1, so every
    // dimension doubles exactly with the wavelength.
    const moxon::Values high = outline(28.4, 2, DiameterUnit::Millimeters);
    const moxon::Values low = outline(14.2, 4, DiameterUnit::Millimeters);
    EXPECT_NEAR(double(low.d1), double(high.d1), 1e-12);
    for (int i = 0; i < 5; ++i)
        EXPECT_NEAR(double(low.metres[i] / high.metres[i]), 2, 1e-12) << "ABCDE"[i];
    // E is the whole depth: the two tails and the gap between them.
    EXPECT_NEAR(double(low.metres[4]), double(low.metres[1] + low.metres[2] + low.metres[3]), 1e-12);
    // The driven element, its width and both tails, is near half a wave of
    // wire; the rectangle is under a sixth of a wave deep.
    const double lambda = units::kC0 / (14.2 * units::kMHz);
    EXPECT_GT(double(low.metres[0] + 2 * low.metres[1]) / lambda, 0.4);
    EXPECT_LT(double(low.metres[4]) / lambda, 1.0 / 6);
}

TEST(MoxonMath, CautionsOutsideTheFittedRangeAndStillComputes)
{
    const double lambdaMm = 299788.8442 / 14.15;
    struct Row {
        double wavelengths;
        const char* warning;
    };
    const Row rows[] = {
        {1e-7, "Wire diameter too small:  results uncertain."},
        {1e-6 * 1.01, ""},
        {1e-2 / 1.01, ""},
        {3e-2, "Wire diameter to Large:  results uncertain."},
    };
    for (const Row& r : rows) {
        const auto out = moxon::compute({14.15 * kMHz, r.wavelengths * lambdaMm, DiameterUnit::Millimeters});
        ASSERT_TRUE(out.ok()) << out.problem().message;
        EXPECT_EQ(out.value().warning, r.warning) << r.wavelengths;
        EXPECT_GT(out.value().metres[1], 0) << r.wavelengths;
    }
}

TEST(MoxonMath, RefusesWhatHasNoOutline)
{
    const char* const outside = "The wire diameter is too far outside the range of the equations for a Moxon "
                                "rectangle, try again";
    struct Row {
        moxon::Input in;
        const char* message;
        Field field;
    };
    const Row rows[] = {
        {{14.15 * kMHz, 0.0641, std::nullopt}, "You must select a unit type for wire diameter", Field::Units},
        {{0, 0.0641, DiameterUnit::Inches}, "Frequency must be greater than zero, try again", Field::Frequency},
        {{-14 * kMHz, 0.0641, DiameterUnit::Inches}, "Frequency must be greater than zero, try again", Field::Frequency},
        {{14.15 * kMHz, 0, DiameterUnit::Inches}, "Wire Diameter must be greater than zero, try again", Field::Diameter},
        {{14.15 * kMHz, -1, DiameterUnit::Inches}, "Wire Diameter must be greater than zero, try again", Field::Diameter},
        // A wire five wavelengths thick: the fitted driven tail B is negative.
        {{14.15 * kMHz, 106, DiameterUnit::Meters}, outside, Field::Diameter},
        // 1E-11 wavelengths: past the fit's thin end, B is negative again.
        {{14.15 * kMHz, 2.1e-7L, DiameterUnit::Millimeters}, outside, Field::Diameter},
        // A 1.6 mm wire at 10 Hz (a 30 km wavelength) is 5E-11 wavelengths:
        // the frequency is what lies far from any Moxon, not the wire.
        {{1e-5L * kMHz, 0.0641, DiameterUnit::Inches},
         "The frequency is too far outside the range of the equations for a Moxon rectangle of this wire, try again",
         Field::Frequency},
        {{1e-4000L * kMHz, 1, DiameterUnit::Meters}, "Frequency is too small, try again", Field::Frequency},
        {{1e300L * kMHz, 1, DiameterUnit::Meters}, "Frequency is too large, try again", Field::Frequency},
        {{14.15 * kMHz, 1e-300L, DiameterUnit::Meters}, "Wire Diameter is too small, try again", Field::Diameter},
        // At 1E-8 MHz a wire of 1E11 mm is 0.0033 wavelengths, and A is
        // 0.36 of a 3E10 m wavelength: 1E13 mm.
        {{1e-8L * kMHz, 1e11L, DiameterUnit::Millimeters}, "A would be too large to show, check the values entered",
         Field::Frequency},
        // At 1E11 MHz (a 3 nm wavelength) B is 0.053 wavelengths, 0.16 nm.
        {{1e11L * kMHz, 1e-9L, DiameterUnit::Millimeters}, "B would be too small to show, check the values entered",
         Field::Frequency},
    };
    for (const Row& r : rows) {
        const auto out = moxon::compute(r.in);
        ASSERT_FALSE(out.ok()) << r.message;
        EXPECT_EQ(out.problem().message, r.message);
        EXPECT_EQ(out.problem().field, r.field) << r.message;
    }
}

} // namespace
