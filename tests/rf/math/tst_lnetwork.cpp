// L networks by their physics: the larger resistance, seen through the
// computed shunt and series arms, is the smaller one with no reactance left;
// the parts have the arms' reactances at the frequency; and the worked
// example 50 to 200 ohms (Q = sqrt 3: 50 sqrt 3 = 86.6025, 200 / sqrt 3 =
// 115.4701 ohms).
#include "LNetwork.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <limits>
#include <numbers>

namespace {

using rf::LForm;

// rHigh with the shunt arm across it, then the series arm in front.
std::complex<double> lookingIn(const rf::LNetwork& n, double rHigh)
{
    const std::complex<double> shunt(0, n.shunt);
    return std::complex<double>(0, n.series) + shunt * rHigh / (shunt + rHigh);
}

struct Ratio {
    const char* name;
    double rLow, rHigh;
};

const Ratio kRatios[] = {
    {"1.01", 50, 50.5},
    {"2", 50, 100},
    {"50 / 12.5", 12.5, 50},
    {"1000", 0.05, 50},
};

TEST(LNetwork, TransformsTheLoadToTheSmallerResistance)
{
    for (const Ratio& r : kRatios)
        for (LForm form : {LForm::SeriesInductor, LForm::SeriesCapacitor}) {
            const auto n = rf::lNetwork(form, r.rLow, r.rHigh);
            ASSERT_TRUE(n) << r.name;
            EXPECT_EQ(n->form, form);
            const std::complex<double> z = lookingIn(*n, r.rHigh);
            EXPECT_NEAR(z.real() / r.rLow, 1, 1e-9) << r.name << ", form " << int(form);
            EXPECT_NEAR(z.imag() / r.rLow, 0, 1e-9) << r.name << ", form " << int(form);
            // The coil and the capacitor are where the form puts them.
            const bool seriesCoil = form == LForm::SeriesInductor;
            EXPECT_EQ(n->series > 0, seriesCoil) << r.name;
            EXPECT_EQ(n->shunt > 0, !seriesCoil) << r.name;
            EXPECT_GT(n->inductiveOhms(), 0);
            EXPECT_GT(n->capacitiveOhms(), 0);
        }
}

TEST(LNetwork, WorkedExampleAndItsParts)
{
    const auto low = rf::lNetwork(LForm::SeriesInductor, 50, 200);
    const auto high = rf::lNetwork(LForm::SeriesCapacitor, 50, 200);
    ASSERT_TRUE(low && high);
    EXPECT_NEAR(low->series, 86.6025, 1e-4);
    EXPECT_NEAR(low->shunt, -115.4701, 1e-4);
    EXPECT_NEAR(high->series, -86.6025, 1e-4);
    EXPECT_NEAR(high->shunt, 115.4701, 1e-4);
    // At 14 MHz: w L and 1 / (w C) give the reactances back.
    const double f = 14e6;
    const double w = 2 * std::numbers::pi * f;
    for (const auto& n : {*low, *high}) {
        const rf::LParts p = rf::partsAt(n, f);
        EXPECT_NEAR(w * p.inductance / n.inductiveOhms(), 1, 1e-12);
        EXPECT_NEAR(w * p.capacitance * n.capacitiveOhms(), 1, 1e-12);
    }
    // 86.6025 / (2 pi 14 MHz) = 0.98452 uH; 1 / (2 pi 14 MHz x 115.4701) = 98.4516 pF.
    EXPECT_NEAR(rf::partsAt(*low, f).inductance * 1e6, 0.984516, 1e-6);
    EXPECT_NEAR(rf::partsAt(*low, f).capacitance * 1e12, 98.4516, 1e-4);
}

TEST(LNetwork, NoneWithoutALargerResistanceToMatch)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const Ratio refused[] = {
        {"equal", 50, 50}, {"reversed", 200, 50}, {"zero", 0, 50}, {"negative", -50, 200},
        {"not a number", nan, 50}, {"no larger", 50, nan}, {"infinite", 50, inf},
    };
    for (const Ratio& r : refused)
        for (LForm form : {LForm::SeriesInductor, LForm::SeriesCapacitor})
            EXPECT_FALSE(rf::lNetwork(form, r.rLow, r.rHigh)) << r.name;
    // Far apart the arms stay finite: 1e-300 to 1e300 ohms is Q = 1e300, a
    // series arm of Q rLow = 1 ohm and a shunt arm of rHigh / Q = 1 ohm,
    // where rHigh / rLow alone would overflow.
    const auto wide = rf::lNetwork(LForm::SeriesInductor, 1e-300, 1e300);
    ASSERT_TRUE(wide);
    EXPECT_NEAR(wide->series, 1, 1e-12);
    EXPECT_NEAR(wide->shunt, -1, 1e-12);
}

} // namespace
