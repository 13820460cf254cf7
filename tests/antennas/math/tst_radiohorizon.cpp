// Radio horizon: the worked figures, the distances against the geometry of
// a sphere, and the heights that have no horizon.
#include "RadioHorizonMath.h"
#include "Units.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using radiohorizon::kKilometre;

namespace {

TEST(RadioHorizonMath, WorkedFigures)
{
    struct Row {
        double metres;
        double unit;
        double lineOfSight, radioHorizon; // in the unit, to 0.01
    };
    const Row rows[] = {
        {10, kKilometre, 11.29, 13.03},
        {10, radiohorizon::kNauticalMile, 6.10, 7.03},
        {30 * units::kFoot, radiohorizon::kStatuteMile, 6.71, 7.74},
        {0, kKilometre, 0, 0},
    };
    for (const Row& row : rows) {
        const auto r = radiohorizon::compute(row.metres);
        ASSERT_TRUE(r.ok()) << r.problem().message;
        EXPECT_NEAR(r.value().lineOfSight / row.unit, row.lineOfSight, 0.005) << row.metres;
        EXPECT_NEAR(r.value().radioHorizon / row.unit, row.radioHorizon, 0.005) << row.metres;
    }
}

// The horizon over a smooth earth of mean radius R, seen from h:
// d = sqrt(2 k R h), k = 1 for light and 4/3 for radio waves in the
// standard atmosphere. The rounded figures stay within 0.1 %.
TEST(RadioHorizonMath, AgreesWithTheGeometryOfTheEarth)
{
    constexpr double kEarthRadius = 6371e3;
    for (const double h : {1.0, 10.0, 30.0, 300.0, 3000.0}) {
        const auto r = radiohorizon::compute(h);
        ASSERT_TRUE(r.ok());
        const double optical = std::sqrt(2 * kEarthRadius * h);
        const double radio = std::sqrt(2 * (4.0 / 3) * kEarthRadius * h);
        EXPECT_NEAR(r.value().lineOfSight / optical, 1, 1e-3) << h;
        EXPECT_NEAR(r.value().radioHorizon / radio, 1, 1e-3) << h;
    }
}

TEST(RadioHorizonMath, RefusesHeightsWithNoHorizon)
{
    struct Row {
        double metres;
        const char* message;
    };
    const Row rows[] = {
        {-1, "Height must not be negative, try again"},
        {-std::numeric_limits<double>::denorm_min(), "Height must not be negative, try again"},
        {std::nan(""), "Height must not be negative, try again"},
        {std::numeric_limits<double>::infinity(), "Height is too large, try again"},
    };
    for (const Row& row : rows) {
        const auto r = radiohorizon::compute(row.metres);
        ASSERT_FALSE(r.ok()) << row.metres;
        EXPECT_EQ(r.problem().message, row.message);
        EXPECT_EQ(r.problem().field, radiohorizon::Field::Height);
    }
}

} // namespace
