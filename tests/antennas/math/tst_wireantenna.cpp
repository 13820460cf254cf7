// Wire-antenna lengths: the rule's constants against the wavelength, the
// band rows, and the sweep with its limits.
#include "WireAntennaMath.h"
#include "Units.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace wireantenna;

namespace {

const AntennaType& antenna(const char* item)
{
    for (const AntennaType& a : kAntennas)
        if (std::string(a.item) == item)
            return a;
    throw std::invalid_argument(item);
}

// The free-space constants are the wavelength's fractions in feet times MHz;
// the dipole and verticals are shortened by the usual end effect of about 5 %.
TEST(WireAntennaMath, ConstantsAgainstTheWavelength)
{
    const double wavelengthFeetMHz = units::kC0 / units::kMHz / units::kFoot; // 983.6
    EXPECT_NEAR(antenna("1/2 Wave in free space").k, wavelengthFeetMHz / 2, 0.5);
    EXPECT_NEAR(antenna("1/4 wave in free space").k, wavelengthFeetMHz / 4, 0.5);
    EXPECT_NEAR(antenna("1/2 Wave Dipole").k / (wavelengthFeetMHz / 2), 0.95, 0.005);
    EXPECT_NEAR(antenna("1/4 Wave Vertival").k / (wavelengthFeetMHz / 4), 0.95, 0.005);
    EXPECT_NEAR(antenna("Full Wave Loop").k / wavelengthFeetMHz, 1.02, 0.005);
    EXPECT_DOUBLE_EQ(kUnits[0].fromFeet, units::kFoot) << kUnits[0].item;
}

TEST(WireAntennaMath, BandRowsStepFinerBelowThreeMegahertz)
{
    const auto low = bandFrequencies(1.85);
    const auto high = bandFrequencies(14.0);
    EXPECT_NEAR(low[5], 1.90, 1e-12);
    EXPECT_NEAR(high[5], 14.5, 1e-12);
    EXPECT_NEAR(lengthFeet(234, low[0]), 126.486, 5e-4);
    EXPECT_NEAR(lengthFeet(234, high[5]), 16.138, 5e-4);
}

TEST(WireAntennaMath, SweepEndsOneIncrementPastTheUpperEdge)
{
    const auto r = sweep(7, 7.5, 0.25, 468, 1.0);
    ASSERT_TRUE(r.ok());
    const double feet[] = {66.857, 64.552, 62.400, 60.387};
    ASSERT_EQ(r.value().size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(static_cast<double>(r.value()[i].mhz), 7 + 0.25 * i, 1e-12);
        EXPECT_NEAR(r.value()[i].length, feet[i], 5e-4);
    }
    // A lower edge above the upper edge plus the increment gives no rows.
    const auto none = sweep(8, 7.5, 0.25, 468, 1.0);
    ASSERT_TRUE(none.ok());
    EXPECT_TRUE(none.value().empty());
    // Millimetres: the factor scales every length.
    const auto mm = sweep(7, 7, 1, 468, 304.8);
    ASSERT_TRUE(mm.ok());
    EXPECT_NEAR(mm.value()[0].length, 468 / 7.0 * 304.8, 1e-9);
}

TEST(WireAntennaMath, SweepRefusesWhatWouldNeverEndOrHasNoLength)
{
    struct Row {
        long double lower, upper, increment;
        Field field;
        const char* message;
    };
    const Row rows[] = {
        {7, 7.5, 0, Field::Increment, "Frequency Increment must be greater than zero, try again"},
        {7, 7.5, -0.25, Field::Increment, "Frequency Increment must be greater than zero, try again"},
        {0, 7.5, 0.25, Field::Lower, "Lower Frequency must be greater than zero, try again"},
        {-1, 7.5, 0.25, Field::Lower, "Lower Frequency must be greater than zero, try again"},
        {1, 1e9, 1e-3, Field::Increment,
         "That would make more than 100000 rows; choose a larger Frequency Increment, try again"},
        {1e30L, 1e30L, 1e-3, Field::Increment, "Frequency Increment is too small for these frequencies, try again"},
        {1e-320L, 1, 1, Field::Lower, "Lower Frequency is too small, try again"},
    };
    for (const Row& row : rows) {
        const auto r = sweep(row.lower, row.upper, row.increment, 468, 1.0);
        ASSERT_FALSE(r.ok()) << row.message;
        EXPECT_EQ(r.problem().message, row.message);
        EXPECT_EQ(r.problem().field, row.field) << row.message;
    }
}

} // namespace
