// Pi, split-capacitor and three-element networks: the arithmetic against
// worked examples reduced by hand to closed forms, the refusals of inputs the
// formulas cannot take.
#include "MatchingNetworkMath.h"
#include "Units.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

using matching::Field;
using matching::Topology;
using units::kMHz;

namespace {

struct Expected {
    double xl, xc1, xc2, lUH, c1PF, c2PF;
};

void expectValues(const Outcome<matching::Values, Field>& r, const Expected& e)
{
    ASSERT_TRUE(r.ok()) << r.problem().message;
    const matching::Values& v = r.value();
    EXPECT_NEAR(v.xl, e.xl, 0.0005);
    EXPECT_NEAR(v.xc1, e.xc1, 0.0005);
    EXPECT_NEAR(v.xc2, e.xc2, 0.0005);
    EXPECT_NEAR(v.inductance / units::kMicrohenry, e.lUH, 0.00005);
    EXPECT_NEAR(v.c1 / units::kPicofarad, e.c1PF, 0.0005);
    EXPECT_NEAR(v.c2 / units::kPicofarad, e.c2PF, 0.0005);
}

// w = 2 pi f; C = 1 / (w XC), L = XL / w.
double pf(double xc, double mhz) { return 1 / (units::kTwoPi * mhz * kMHz * xc) / units::kPicofarad; }
double uh(double xl, double mhz) { return xl / (units::kTwoPi * mhz * kMHz) / units::kMicrohenry; }

TEST(PiNetworkMath, WorkedExample)
{
    // R1 2000, R2 50, Q 12: XC1 = R1 / Q; Q2 = sqrt(2.625); XC2 = R2 / Q2;
    // the series arm carries both Qs: XL = R1 (Q + Q2) / (Q^2 + 1).
    const double q2 = std::sqrt(2.625);
    const double xl = 2000 * (12 + q2) / 145, xc1 = 2000.0 / 12, xc2 = 50 / q2;
    expectValues(matching::compute(Topology::Pi, {2000, 50, 7.1 * kMHz, 12}),
                 {xl, xc1, xc2, uh(xl, 7.1), pf(xc1, 7.1), pf(xc2, 7.1)});
    EXPECT_NEAR(xl, 187.8646, 0.0001);
}

TEST(PiNetworkMath, EqualResistancesMakeASymmetricNetwork)
{
    // Qmin is 0, Q2 = Q: both capacitors are R / Q and XL = 2 R Q / (Q^2 + 1).
    expectValues(matching::compute(Topology::Pi, {50, 50, 10 * kMHz, 2}), {40, 25, 25, uh(40, 10), pf(25, 10), pf(25, 10)});
}

TEST(SplitCapacitorMath, WorkedExample)
{
    // R1 50, R2 600, Q 10: XL = R2 / Q = 60; XC2 = R1 / sqrt(50 * 101 / 600 - 1);
    // XC1 = (R2 Q / (Q^2 + 1)) (1 - R1 / (Q XC2)).
    const double xc2 = 50 / std::sqrt(5050.0 / 600 - 1);
    const double xc1 = 6000.0 / 101 * (1 - 50 / (10 * xc2));
    expectValues(matching::compute(Topology::SplitCapacitor, {50, 600, 3.6 * kMHz, 10}),
                 {60, xc1, xc2, uh(60, 3.6), pf(xc1, 3.6), pf(xc2, 3.6)});
    EXPECT_NEAR(xc1, 43.2276, 0.0001);
    EXPECT_NEAR(xc2, 18.3597, 0.0001);
}

TEST(ThreeElementMath, WorkedExample)
{
    // R1 50, R2 500, Q 3: XC1 = Q R1 = 150; XC2 = R2 sqrt(50 / 450) = 500 / 3;
    // XL = R1 R2 / XC2 + XC1 = 150 + 150.
    expectValues(matching::compute(Topology::ThreeElement, {50, 500, 7 * kMHz, 3}),
                 {300, 150, 500.0 / 3, uh(300, 7), pf(150, 7), pf(500.0 / 3, 7)});
}

TEST(PiSplitThreeMath, RefusesInputsTheNetworkCannotTake)
{
    const std::string direction1 = "Impedance Error: R1 must be greater thatn R2";
    const std::string direction2 = "Impedance Error: R2 must be greater thatn R1";
    const std::string less = "Impedance Error: R1 must be less than R2";
    const std::string low = "Circuit Q out of range:  Value of Q is too LOW, Select a higher value";
    struct Row {
        Topology t;
        matching::Input in;
        std::string message;
        std::optional<Field> field;
    };
    const Row rows[] = {
        {Topology::Pi, {50, 2000, 7.1 * kMHz, 12}, direction1, std::nullopt},
        {Topology::Pi, {2000, 50, 7.1 * kMHz, 5}, low, std::nullopt},                 // Qmin = sqrt(39) = 6.245
        {Topology::Pi, {100, 50, 7.1 * kMHz, 1}, low, std::nullopt},                  // Q = Qmin exactly: C2 would vanish
        {Topology::SplitCapacitor, {600, 50, 3.6 * kMHz, 10}, direction2, std::nullopt},
        {Topology::SplitCapacitor, {50, 50, 3.6 * kMHz, 10}, direction2, std::nullopt}, // C1 would be infinite
        {Topology::SplitCapacitor, {50, 600, 3.6 * kMHz, 3}, low, std::nullopt},        // Qmin = sqrt(11) = 3.317
        {Topology::SplitCapacitor, {50, 100, 3.6 * kMHz, 1}, low, std::nullopt},        // Q = Qmin exactly
        {Topology::ThreeElement, {500, 50, 7 * kMHz, 3}, less, std::nullopt},
        {Topology::ThreeElement, {50, 50, 7 * kMHz, 3}, less, std::nullopt},
        {Topology::Pi, {0, 50, 7.1 * kMHz, 12}, "Impedance R1 must be greater than zero, try again", Field::R1},
        {Topology::SplitCapacitor, {50, -600, 3.6 * kMHz, 10}, "Impedance R2 must be greater than zero, try again",
         Field::R2},
        {Topology::ThreeElement, {50, 500, 0, 3}, "Frequency must be greater than zero, try again",
         Field::Frequency},
        {Topology::Pi, {50, 50, 7.1 * kMHz, 0}, "Q must be greater than zero, try again", Field::Q},
        {Topology::ThreeElement, {50, 500, 7 * kMHz, -3}, "Q must be greater than zero, try again", Field::Q},
        // Beyond what a result can show.
        {Topology::Pi, {2000, 50, 7.1 * kMHz, 1e300}, "Q is too large, try again", Field::Q},
        {Topology::SplitCapacitor, {50, 600, 1e-300 * kMHz, 10}, "Frequency is too small, try again", Field::Frequency},
        // XL = R1 R2 / XC2 + XC1 with XC1 = Q R1 = 2e12 ohms.
        {Topology::ThreeElement, {10, 500, 7 * kMHz, 2e11},
         "Inductive reactance would be too large to show, check the values entered", Field::Q},
        // XL = 5e7 + 150 ohms at 1e-9 MHz: L = XL / (2 pi 0.001 Hz) = 8.0e9 H = 8.0e15 uH.
        {Topology::ThreeElement, {50, 500, 1e-9 * kMHz, 1e6},
         "Inductance would be too large to show, check the values entered", Field::Frequency},
    };
    for (const Row& row : rows) {
        const auto r = matching::compute(row.t, row.in);
        ASSERT_FALSE(r.ok()) << row.message;
        EXPECT_EQ(r.problem().message, row.message);
        EXPECT_EQ(r.problem().field, row.field) << row.message;
    }
}

} // namespace
