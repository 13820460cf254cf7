// SWR from voltages, currents, powers and impedances: the arithmetic against
// worked values and the inputs it refuses.
#include "SwrMath.h"

#include <gtest/gtest.h>

#include <optional>

using swr::Field;
using swr::Measure;

namespace {

TEST(SwrMath, RatiosAndReflectedPower)
{
    struct Row {
        Measure m;
        double first, second, swr;
    };
    const Row rows[] = {
        {Measure::Voltage, 150, 50, 3.0},
        {Measure::Current, 2, 0.5, 4.0},
        // rho = sqrt(4 / 100) = 0.2; (1 + 0.2) / (1 - 0.2) = 1.5
        {Measure::Power, 100, 4, 1.5},
        {Measure::Power, 100, 0, 1.0},
        {Measure::Impedance, 100, 50, 2.0},
        // A load below the line mismatches as much as one above it.
        {Measure::Impedance, 25, 50, 2.0},
        {Measure::Impedance, 50, 50, 1.0},
        {Measure::Voltage, 50, 50, 1.0},
    };
    for (const Row& r : rows) {
        const auto out = swr::compute(r.m, r.first, r.second);
        ASSERT_TRUE(out.ok()) << out.problem().message;
        EXPECT_DOUBLE_EQ(out.value(), r.swr) << int(r.m) << " " << r.first << "/" << r.second;
    }
}

TEST(SwrMath, RefusesWhatHasNoFiniteRatio)
{
    struct Row {
        Measure m;
        double first, second;
        const char* message;
        std::optional<Field> field;
    };
    const Row rows[] = {
        {Measure::Power, 100, 100, "Reverse power must be less than forward power, try again", Field::Second},
        {Measure::Power, 10, 40, "Reverse power must be less than forward power, try again", Field::Second},
        {Measure::Power, 0, 0, "Forward power must be greater than zero, try again", Field::First},
        {Measure::Power, -5, 1, "Forward power must be greater than zero, try again", Field::First},
        {Measure::Power, 100, -4, "Reverse power must not be negative, try again", Field::Second},
        {Measure::Voltage, 150, 0, "Vmin must be greater than zero, try again", Field::Second},
        {Measure::Voltage, -150, 50, "Vmax must not be negative, try again", Field::First},
        {Measure::Current, 2, -1, "Imin must be greater than zero, try again", Field::Second},
        {Measure::Impedance, 100, 0, "Line impedance must be greater than zero, try again", Field::Second},
        {Measure::Impedance, 1e300, 1e-300, "Load impedance is too large, try again", Field::First},
        {Measure::Voltage, 150, 1e-10, "Vmin is too small, try again", Field::Second},
        // 1e12 V over 1 V would print thirteen digits.
        {Measure::Voltage, 9.99e11, 0.5, "The SWR is too large to show, check the values entered", Field::Second},
        // rho = sqrt(0.99999999999999) gives an SWR of 4e14.
        {Measure::Power, 1, 0.99999999999999, "The SWR is too large to show, check the values entered", Field::Second},
        // A short reflects everything.
        {Measure::Impedance, 0, 50, "The SWR is too large to show, check the values entered", Field::First},
        {Measure::Impedance, -25, 50, "Load impedance must not be negative, try again", Field::First},
        // A maximum below the minimum is mistyped, never an SWR below 1.
        {Measure::Voltage, 0, 50, "Vmax must not be less than Vmin, try again", Field::First},
        {Measure::Voltage, 50, 150, "Vmax must not be less than Vmin, try again", Field::First},
        {Measure::Current, 0.5, 2, "Imax must not be less than Imin, try again", Field::First},
    };
    for (const Row& r : rows) {
        const auto out = swr::compute(r.m, r.first, r.second);
        ASSERT_FALSE(out.ok()) << r.message;
        EXPECT_EQ(out.problem().message, r.message);
        EXPECT_EQ(out.problem().field, r.field) << r.message;
    }
}

} // namespace
