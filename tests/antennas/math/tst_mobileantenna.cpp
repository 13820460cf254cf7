// The mobile whip's loading coil: worked coils, the short-monopole physics
// and the entries that have no coil.
#include "MobileAntennaMath.h"

#include "Units.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <optional>

using mobile::Field;

namespace {

// A whip as typed: MHz, feet and inches.
mobile::Input whip(double f, double h, double dr, double dc = 2, double lc = 4)
{
    return {f * units::kMHz, h * units::kFoot, dr * units::kInch, dc * units::kInch, lc * units::kInch};
}

TEST(MobileAntennaMath, WorkedLoadingCoils)
{
    struct Row {
        mobile::Input in;
        double pf, xc, uh, turns, ohms;
    };
    const Row rows[] = {
        {whip(14.2, 8, 0.5, 2, 4), 35.94, 311.84, 3.50, 13.1, 5.07},
        {whip(7.1, 8, 0.5, 3, 6), 29.19, 767.91, 17.21, 23.7, 1.27},
    };
    for (const Row& r : rows) {
        const auto out = mobile::compute(r.in);
        ASSERT_TRUE(out.ok()) << out.problem().message;
        const mobile::Values& v = out.value();
        EXPECT_NEAR(v.capacitance / units::kPicofarad, r.pf, 0.005);
        EXPECT_NEAR(v.reactance, r.xc, 0.005);
        EXPECT_NEAR(v.inductance / units::kMicrohenry, r.uh, 0.005);
        EXPECT_NEAR(v.turns, r.turns, 0.05);
        EXPECT_NEAR(v.radiationResistance, r.ohms, 0.005);
    }
}

TEST(MobileAntennaMath, ShortWhipsFollowTheShortMonopole)
{
    struct Row {
        double f, h, dr;
    };
    // Whips well under a quarter wave, where the quarter-wave rise of the
    // capacitance is negligible.
    const Row rows[] = {{1.9, 4, 0.25}, {3.6, 8, 0.5}, {7.1, 3, 0.1}};
    for (const Row& r : rows) {
        const auto out = mobile::compute(whip(r.f, r.h, r.dr));
        ASSERT_TRUE(out.ok()) << out.problem().message;
        const mobile::Values& v = out.value();
        const double h = r.h * units::kFoot;
        const double radius = r.dr * units::kInch / 2;
        const double lambda = units::kC0 / (r.f * units::kMHz);
        // Radiation resistance of a short monopole over ground: 395 (h / lambda)^2.
        EXPECT_NEAR(v.radiationResistance, 395 * std::pow(h / lambda, 2), 0.05 * v.radiationResistance) << r.f;
        // Capacitance of a thin monopole: 2 pi eps0 h / (ln(h / a) - 1).
        const double eps0 = 8.8541878128e-12;
        const double c = 2 * std::numbers::pi * eps0 * h / (std::log(h / radius) - 1);
        EXPECT_NEAR(v.capacitance, c, 0.05 * c) << r.f;
        // The coil resonates the whip's capacitance at the operating frequency.
        const double f0 = 1 / (units::kTwoPi * std::sqrt(v.inductance * v.capacitance));
        EXPECT_NEAR(f0, r.f * units::kMHz, 1e-6 * f0);
    }
}

TEST(MobileAntennaMath, RadiationResistanceGrowsAsHeightTimesFrequencySquared)
{
    const auto base = mobile::compute(whip(3.6, 4, 0.5));
    const auto twice = mobile::compute(whip(7.2, 4, 0.5));
    const auto taller = mobile::compute(whip(3.6, 8, 0.5));
    ASSERT_TRUE(base.ok() && twice.ok() && taller.ok());
    EXPECT_NEAR(twice.value().radiationResistance / base.value().radiationResistance, 4, 1e-9);
    EXPECT_NEAR(taller.value().radiationResistance / base.value().radiationResistance, 4, 1e-9);
}

TEST(MobileAntennaMath, RefusesWhatHasNoLoadingCoil)
{
    struct Row {
        mobile::Input in;
        const char* message;
        std::optional<Field> field;
    };
    const Row rows[] = {
        {whip(60, 8, 0.5), "This program is for HF antennas with a frequency less than 55 Mhz. Try again",
         std::nullopt},
        {whip(30, 8, 0.5),
         "The length of the antenna must be less than 1/4 wavelength\nAt 30.00 MHz, 1/4 wavelength = 7.80 feet\n"
         "Please try again",
         std::nullopt},
        {whip(30, 7.8, 0.5),
         "A whip of 1/4 wavelength (7.80 feet) is resonant and needs no loading coil\nMake it shorter and try again",
         Field::Height},
        // ln(24 * 1 / 9) < 1: thicker than 24 / e = 8.83 in for a 1 ft whip.
        {whip(14.2, 1, 9), "Radiator diameter must be less than 8.83 in for this height, try again",
         Field::RadiatorDiameter},
        {whip(0, 8, 0.5), "Frequency must be greater than zero, try again", Field::Frequency},
        {whip(-7, 8, 0.5), "Frequency must be greater than zero, try again", Field::Frequency},
        {whip(14.2, -8, 0.5), "Height must be greater than zero, try again", Field::Height},
        {whip(14.2, 8, 0), "Radiator diameter must be greater than zero, try again", Field::RadiatorDiameter},
        {whip(14.2, 8, 0.5, -2), "Coil diameter must be greater than zero, try again", Field::CoilDiameter},
        {whip(14.2, 8, 0.5, 2, 0), "Coil length must be greater than zero, try again", Field::CoilLength},
        {whip(1e-300, 8, 0.5), "Frequency is too small, try again", Field::Frequency},
        {whip(14.2, 1e-300, 0.5), "Height is too small, try again", Field::Height},
        {whip(14.2, 8, 1e300), "Radiator diameter is too large, try again", Field::RadiatorDiameter},
        // A whip of 1E-5 ft takes a radiator under 24 x 1E-5 / e = 0.0000883 in.
        {whip(14.2, 1e-5, 0.5), "Radiator diameter must be less than 0.0000883 in for this height, try again",
         Field::RadiatorDiameter},
        // 1E-9 ft of wire 1E-9 in thick: C = 17E-9 / (ln 24 - 1) = 7.8E-9 pF,
        // XC = 1 / (2 pi 14.2 MHz 7.8E-9 pF) = 1.4E12 ohms.
        {whip(14.2, 1e-9, 1e-9), "Reactance XC would be too large to show, check the values entered", Field::Height},
        // At 1E-6 MHz the 8 ft whip of 27 pF takes L = 1 / (2 pi f)^2 C = 9E14 uH.
        {whip(1e-6, 8, 0.5), "Inductance of loading coil would be too large to show, check the values entered",
         Field::Frequency},
    };
    for (const Row& r : rows) {
        const auto out = mobile::compute(r.in);
        ASSERT_FALSE(out.ok()) << r.message;
        EXPECT_EQ(out.problem().message, r.message);
        EXPECT_EQ(out.problem().field, r.field) << r.message;
    }
}

TEST(MobileAntennaMath, TheHighestFrequencyAndTheQuarterWaveItselfAreLimits)
{
    // 55 MHz itself is HF enough; a whip a hair under the quarter wave has a coil.
    EXPECT_TRUE(mobile::compute(whip(55, 4, 0.5)).ok());
    EXPECT_TRUE(mobile::compute(whip(30, 7.79, 0.5)).ok());
}

TEST(MobileAntennaMath, QuotesNumbersWithTheGivenSeparator)
{
    mobile::Input in = whip(30, 8, 0.5);
    in.decimalSeparator = ',';
    const auto out = mobile::compute(in);
    ASSERT_FALSE(out.ok());
    EXPECT_NE(out.problem().message.find("At 30,00 MHz, 1/4 wavelength = 7,80 feet"), std::string::npos);
}

} // namespace
