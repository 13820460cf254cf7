// Series-section line matching: the arithmetic against worked examples
// (ARRL-style 100 ohm and 25 + j10 ohm loads on 50 ohm line), the loads and
// surge impedances it refuses.
#include "LineMatchingMath.h"
#include "Units.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <numbers>
#include <optional>

using linematch::Field;
using units::kFoot;
using units::kMHz;

namespace {

struct MatchCase {
    const char* name;
    linematch::Input in;
    double l1ft, l2ft, l1deg, l2deg;
};

class LineMatchingMath : public ::testing::TestWithParam<MatchCase> {};

TEST_P(LineMatchingMath, MatchesWorkedExample)
{
    const MatchCase& c = GetParam();
    const auto r = linematch::compute(c.in);
    ASSERT_TRUE(r.ok()) << r.problem().message;
    EXPECT_DOUBLE_EQ(r.value().frequency, c.in.frequency);
    EXPECT_NEAR(r.value().l1 / kFoot, c.l1ft, 0.0005);
    EXPECT_NEAR(r.value().l2 / kFoot, c.l2ft, 0.0005);
    EXPECT_NEAR(r.value().l1Degrees, c.l1deg, 0.005);
    EXPECT_NEAR(r.value().l2Degrees, c.l2deg, 0.005);
}

INSTANTIATE_TEST_SUITE_P(Worked, LineMatchingMath,
    ::testing::Values(
        MatchCase{"Resistive", {100, 0, 50, 14.2 * kMHz, 75, 0.66}, 1.901, 7.375, 14.96, 58.05},
        MatchCase{"Reactive", {25, 10, 50, 7.1 * kMHz, 75, 0.8}, 26.625, 20.342, 86.45, 66.05},
        // A negative principal value is the same match half a wave further on.
        MatchCase{"NegativeAngle", {25, 0, 50, 14.2 * kMHz, 75, 0.66}, 13.335, 7.375, 104.96, 58.05},
        // Z1 = sqrt(RL ZO) exactly: the quarter-wave transformer, at the load
        // for RL > ZO and a quarter wave from it for RL < ZO.
        MatchCase{"QuarterWaveAbove", {200, 0, 50, 7.1 * kMHz, 100, 0.66}, 0, 22.868, 0, 90},
        MatchCase{"QuarterWaveBelow", {12.5, 0, 50, 7.1 * kMHz, 100, 0.66}, 22.868, 22.868, 90, 90}),
    [](const auto& info) { return std::string(info.param.name); });

// The load seen through L1 of the line and then L2 of the section must be
// the line's own impedance: the match checked with the lossless line
// equation Zin = Z0 (ZL + j Z0 tan bl) / (Z0 + j ZL tan bl), independent of
// the design formulas.
std::complex<double> throughLine(std::complex<double> zl, double z0, double degrees)
{
    const std::complex<double> jt(0, std::tan(degrees * std::numbers::pi / 180));
    return z0 * (zl + z0 * jt) / (z0 + zl * jt);
}

TEST(LineMatchingMath, SectionMatchesTheLoadToTheLine)
{
    const linematch::Input loads[] = {
        {100, 0, 50, 14.2 * kMHz, 75, 0.66}, {25, 0, 50, 14.2 * kMHz, 75, 0.66}, {25, 10, 50, 7.1 * kMHz, 75, 0.8},
        {25, -10, 50, 7.1 * kMHz, 75, 0.8},  {150, 60, 50, 3.6 * kMHz, 120, 1},  {30, -40, 75, 28 * kMHz, 150, 0.66},
        {12.5, 0, 50, 7.1 * kMHz, 100, 0.66}, {200, 0, 50, 7.1 * kMHz, 100, 0.66},
    };
    for (const auto& in : loads) {
        const auto r = linematch::compute(in);
        ASSERT_TRUE(r.ok()) << r.problem().message;
        const auto& v = r.value();
        EXPECT_GE(v.l1Degrees, 0);
        EXPECT_LT(v.l1Degrees, 180);
        EXPECT_GE(v.l1, 0);
        const auto atSection = throughLine({in.rl, in.zx}, in.zo, v.l1Degrees);
        const auto atSource = throughLine(atSection, in.z1, v.l2Degrees);
        EXPECT_NEAR(atSource.real(), in.zo, 1e-6 * in.zo) << in.rl << "+j" << in.zx;
        EXPECT_NEAR(atSource.imag(), 0, 1e-6 * in.zo) << in.rl << "+j" << in.zx;
        // Lengths in feet: the angle's share of a wavelength on the line, 984 VF / f.
        EXPECT_NEAR(v.l2 / kFoot, v.l2Degrees / 360 * 984 * *in.vf / (in.frequency / kMHz), 1e-9);
    }
}

TEST(LineMatchingMath, RefusesLoadsAndSectionsThatCannotMatch)
{
    struct Row {
        linematch::Input in;
        const char* message;
        std::optional<Field> field;
    };
    const Row rows[] = {
        {{0, 0, 50, 14.2 * kMHz, 75, 0.66}, "RL must be greater than zero, try again", Field::RL},
        {{-100, 0, 50, 14.2 * kMHz, 75, 0.66}, "RL must be greater than zero, try again", Field::RL},
        {{100, 0, 0, 14.2 * kMHz, 75, 0.66}, "ZO must be greater than zero, try again", Field::ZO},
        {{100, 0, 50, 0, 75, 0.66}, "Frequency must be greater than zero, try again", Field::Frequency},
        {{50, 0, 50, 14.2 * kMHz, 75, 0.66}, "The load already matches the line, no matching section is needed",
         Field::RL},
        // sqrt(2) x 50 = 70.711 is the least a section can have for a 2:1 load.
        {{100, 0, 50, 14.2 * kMHz, 60, 0.66}, "Select another value of surge impeadence for this matching section",
         Field::Z1},
        {{100, 0, 50, 14.2 * kMHz, 0, 0.66}, "Select another value of surge impeadence for this matching section",
         Field::Z1},
        // Above that bound, yet too low for the reactive part of the load.
        {{25, 10, 50, 7.1 * kMHz, 71, 0.8}, "Surge impeadence Z1 is too low to match this load, select a higher value",
         Field::Z1},
        // Entries and lengths beyond what can be shown (twelve integer digits).
        {{1e300, 0, 1e-300, 14.2 * kMHz, 1e300, 0.66}, "RL is too large, try again", Field::RL},
        {{100, -1e12, 50, 14.2 * kMHz, 75, 0.66}, "ZX is too large, try again", Field::Zx},
        {{100, 0, 1e-10, 14.2 * kMHz, 75, 0.66}, "ZO is too small, try again", Field::ZO},
        {{100, 0, 50, 14.2 * kMHz, 75, 0}, "The velocity factor must be greater than 0 and not more than 1, try again",
         Field::VelocityFactor},
        {{100, 0, 50, 14.2 * kMHz, 75, -0.66}, "The velocity factor must be greater than 0 and not more than 1, try again",
         Field::VelocityFactor},
        {{100, 0, 50, 14.2 * kMHz, 75, 5}, "The velocity factor must be greater than 0 and not more than 1, try again",
         Field::VelocityFactor},
        {{100, 0, 50, 1e-307 * kMHz, 75, 1}, "Frequency is too small, try again", Field::Frequency},
        {{100, 0, 50, 14.2 * kMHz, 75, std::nullopt}, "Choose a transmission line type, try again", std::nullopt},
        // The section's (n - 1/n)^2 overflows although the angles would stay finite.
        {{50, 0, 1e5, 50 * kMHz, 1e300, 0.66}, "Z1 is too large, try again", Field::Z1},
    };
    for (const Row& row : rows) {
        const auto r = linematch::compute(row.in);
        ASSERT_FALSE(r.ok()) << row.message;
        EXPECT_EQ(r.problem().message, row.message);
        EXPECT_EQ(r.problem().field, row.field) << row.message;
    }
}

// RL 100, Zx 0, ZO 50, Z1 75 at 14.2 MHz.

} // namespace
