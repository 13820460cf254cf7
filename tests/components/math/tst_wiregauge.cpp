// Voltage drop along a wire: Ohm's law over the table's resistance per
// 1000 ft, the same length in every unit, and the inputs refused.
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
    // A drop beyond the source leaves a negative voltage at the load.
    const auto r = wiregauge::voltageDrop(12, 100, 100, LengthUnit::Feet, 1.5);
    ASSERT_TRUE(r.ok());
    EXPECT_NEAR(r.value().drop, 15, 1e-12);
    EXPECT_NEAR(r.value().atLoad, -3, 1e-12);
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
        {1e300, 1e300, "The values entered give results too large to show, try again", std::nullopt},
    };
    for (const Case& c : cases) {
        const auto r = wiregauge::voltageDrop(12, c.amps, c.length, LengthUnit::Feet, 1.5);
        ASSERT_FALSE(r.ok()) << c.message;
        EXPECT_EQ(r.problem().message, c.message);
        EXPECT_EQ(r.problem().field, c.field) << c.message;
    }
}

} // namespace
