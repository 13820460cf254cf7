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
    };
    for (const Row& row : rows) {
        const auto r = lnetwork::compute(row.t, row.in);
        ASSERT_FALSE(r.ok());
        EXPECT_EQ(r.problem().message, row.message);
        EXPECT_EQ(r.problem().field, row.field);
    }
}

} // namespace
