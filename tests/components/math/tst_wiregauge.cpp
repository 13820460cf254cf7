// Voltage drop along a wire: Ohm's law over the table's resistance per
// 1000 ft, the same length in every unit, a negative rail, a drop the supply
// cannot give, the current against the gauge's ampacity, and the inputs refused.
#include "WireGaugeMath.h"

#include <gtest/gtest.h>

namespace {

using wiregauge::Field;
using wiregauge::LengthUnit;

TEST(WireGauge, DropAlongOneConductor)
{
    // 1.5 ohm per 1000 ft, 50 ft, 10 A: 0.075 ohm, 0.75 V; the same 50 ft in every unit.
    struct Case {
        double length;
        LengthUnit unit;
    };
    const Case fiftyFeet[] = {{50, LengthUnit::Feet},
                              {15.24, LengthUnit::Meters},
                              {1524, LengthUnit::Centimetres},
                              {15240, LengthUnit::Millimetres},
                              {600, LengthUnit::Inches}};
    for (const Case& c : fiftyFeet) {
        const auto r = wiregauge::voltageDrop(12, 10, c.length, c.unit, 1.5);
        ASSERT_TRUE(r.ok());
        EXPECT_NEAR(r.value().drop, 0.75, 1e-12) << int(c.unit);
        EXPECT_NEAR(r.value().atLoad, 11.25, 1e-12) << int(c.unit);
    }
}

TEST(WireGauge, DropTakenFromTheSourcesMagnitude)
{
    // 1.5 ohm per 1000 ft over 100 ft: 0.15 ohm.
    struct Case {
        const char* name;
        double volts, amps;
        double drop, atLoad;
        bool exceeds;
    };
    const Case cases[] = {
        {"positive rail", 12, 10, 1.5, 10.5, false},
        {"negative rail", -12, 10, 1.5, -10.5, false},
        {"the whole supply", 12, 80, 12, 0, false},
        {"drop beyond the supply", 12, 100, 15, 0, true},
        {"drop beyond a negative supply", -12, 100, 15, 0, true},
        {"no current", -5, 0, 0, -5, false},
    };
    for (const Case& c : cases) {
        const auto r = wiregauge::voltageDrop(c.volts, c.amps, 100, LengthUnit::Feet, 1.5);
        ASSERT_TRUE(r.ok()) << c.name;
        EXPECT_NEAR(r.value().drop, c.drop, 1e-12) << c.name;
        EXPECT_EQ(r.value().exceedsSupply, c.exceeds) << c.name;
        if (!c.exceeds) {
            EXPECT_NEAR(r.value().atLoad, c.atLoad, 1e-12) << c.name;
        }
    }
    // 30 AWG (103.2 ohm per 1000 ft by its definition), 1000 ft, 20 A: 2064 V, far beyond 12 V.
    const auto awg30 = wiregauge::voltageDrop(12, 20, 1000, LengthUnit::Feet, 103.2);
    ASSERT_TRUE(awg30.ok());
    EXPECT_NEAR(awg30.value().drop, 2064, 1e-9);
    EXPECT_TRUE(awg30.value().exceedsSupply);
}

TEST(WireGauge, CurrentAgainstTheGaugesAmpacity)
{
    // AWG 10: 55 A as chassis wiring, 14.8 A for power transmission.
    const wiregauge::Ampacity awg10{55, 14.8};
    struct Case {
        const char* name;
        double amps;
        wiregauge::Load load;
    };
    const Case cases[] = {
        {"well within", 10, wiregauge::Load::Within},
        {"at the power rating", 14.8, wiregauge::Load::Within},
        {"above the power rating", 20, wiregauge::Load::AbovePowerRating},
        {"at the wiring rating", 55, wiregauge::Load::AbovePowerRating},
        {"above the wiring rating", 60, wiregauge::Load::AboveWiringRating},
    };
    for (const Case& c : cases)
        EXPECT_EQ(wiregauge::loadOf(c.amps, awg10), c.load) << c.name;
}

TEST(WireGauge, RefusesWhatHasNoDrop)
{
    struct Case {
        double amps, length;
        const char* message;
        std::optional<Field> field;
    };
    const Case cases[] = {
        {-1, 50, "Load current cannot be negative, try again", Field::Current},
        {10, -50, "Wire length cannot be negative, try again", Field::Length},
        {1e300, 1e300, "Load current is too large, try again", Field::Current},
        {10, 1e-300, "Wire length is too small, try again", Field::Length},
        // 1e11 A over 1e11 ft of 1.5 ohm per 1000 ft: 1.5e19 V.
        {1e11, 1e11, "Voltage drop would be too large to show, check the values entered", Field::Length},
    };
    for (const Case& c : cases) {
        const auto r = wiregauge::voltageDrop(12, c.amps, c.length, LengthUnit::Feet, 1.5);
        ASSERT_FALSE(r.ok()) << c.message;
        EXPECT_EQ(r.problem().message, c.message);
        EXPECT_EQ(r.problem().field, c.field) << c.message;
    }
}

} // namespace
