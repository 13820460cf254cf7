// L, reverse-L and inverted-L networks: the arithmetic against the worked
// examples (R1 = 50, R2 = 200, 14 MHz: Q = sqrt(3), XL = 50 sqrt(3)) and the
// inputs they refuse.
#include "LNetworkMath.h"
#include "Units.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

using lnetwork::Field;
using lnetwork::Topology;
using units::kMHz;

namespace {

struct LCase {
    const char* name;
    Topology topology;
    lnetwork::Input in;
    double xl, xc1, lUH, cPF;
};

class LNetworkMath : public ::testing::TestWithParam<LCase> {};

TEST_P(LNetworkMath, MatchesClosedForm)
{
    const LCase& c = GetParam();
    const auto r = lnetwork::compute(c.topology, c.in);
    ASSERT_TRUE(r.ok()) << r.problem().message;
    EXPECT_NEAR(r.value().xl, c.xl, 0.005);
    EXPECT_NEAR(r.value().xc1, c.xc1, 0.005);
    EXPECT_NEAR(r.value().inductance / units::kMicrohenry, c.lUH, 0.005);
    EXPECT_NEAR(r.value().capacitance / units::kPicofarad, c.cPF, 0.005);
}

// XL = Q R1 = 50 sqrt 3 = 86.6025; XC = R2 / Q = 115.4701; L = XL / w; C = 1 / (w XC).
INSTANTIATE_TEST_SUITE_P(Worked, LNetworkMath,
    ::testing::Values(
        LCase{"Normal", Topology::Normal, {50, 200, 14 * kMHz}, 86.6025, 115.4701, 0.98450, 98.4502},
        LCase{"Reverse", Topology::Reverse, {50, 200, 14 * kMHz}, 115.4701, 86.6025, 1.31267, 131.2669},
        LCase{"Inverted", Topology::Inverted, {200, 50, 14 * kMHz}, 86.6025, 115.4701, 0.98450, 98.4502}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LNetworkMath, RejectsWrongDirectionAndNonPositiveInputs)
{
    struct Row {
        Topology t;
        lnetwork::Input in;
        const char* message;
        std::optional<Field> field;
    };
    const Row rows[] = {
        {Topology::Normal, {200, 50, 14 * kMHz}, "Impedance Error: R1 must be less than R2", std::nullopt},
        {Topology::Normal, {50, 50, 14 * kMHz}, "Impedance Error: R1 must be less than R2", std::nullopt},
        {Topology::Reverse, {60, 60, 14 * kMHz}, "Impedance Error: R1 must be less than R2", std::nullopt},
        {Topology::Inverted, {50, 200, 14 * kMHz}, "Impedance Error: R2 must be less than R1", std::nullopt},
        {Topology::Inverted, {50, 50, 14 * kMHz}, "Impedance Error: R2 must be less than R1", std::nullopt},
        {Topology::Normal, {0, 200, 14 * kMHz}, "Impedance R1 must be greater than zero, try again", Field::R1},
        {Topology::Inverted, {200, -5, 14 * kMHz}, "Impedance R2 must be greater than zero, try again", Field::R2},
        {Topology::Reverse, {50, 200, 0}, "Frequency must be greater than zero, try again", Field::Frequency},
        {Topology::Normal, {50, 200, NAN}, "Frequency must be greater than zero, try again", Field::Frequency},
        // Beyond what a result can show: twelve integer digits, three significant below the point.
        {Topology::Normal, {1e300, 2e300, 14 * kMHz}, "Impedance R1 is too large, try again", Field::R1},
        {Topology::Inverted, {200, 1e-10, 14 * kMHz}, "Impedance R2 is too small, try again", Field::R2},
        {Topology::Reverse, {50, 200, 1e-16 * kMHz}, "Frequency is too small, try again", Field::Frequency},
        // Q = sqrt(1e11 - 1): XL = 316228 ohms, L = XL / (2 pi 0.01 Hz) = 5.0e12 uH.
        {Topology::Normal, {1, 1e11, 1e-8 * kMHz}, "Inductance would be too large to show, check the values entered",
         Field::Frequency},
        // XL = sqrt(1e9 - 1e6) = 31607 ohms, XC1 = 1e9 / XL = 31639 ohms; at 9e11 MHz
        // L = 5.6e-9 uH is still shown, C1 = 1 / (2 pi 9e17 Hz x 31639 ohms) = 5.6e-12 pF is not.
        {Topology::Inverted, {1e6, 1e3, 9e11 * kMHz}, "Capacitance would be too small to show, check the values entered",
         Field::Frequency},
    };
    for (const Row& row : rows) {
        const auto r = lnetwork::compute(row.t, row.in);
        ASSERT_FALSE(r.ok());
        EXPECT_EQ(r.problem().message, row.message);
        EXPECT_EQ(r.problem().field, row.field);
    }
}

} // namespace
