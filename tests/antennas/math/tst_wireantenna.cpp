// Wire-antenna lengths: the rule's constants against the wavelength, the
// band rows, and the sweep with its limits.
#include "WireAntennaMath.h"
#include "Units.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace wireantenna;

namespace {

constexpr long double kMHz = units::kMHz;

// The lengths as a table shows them, in the unit fromFeet converts feet to.
double shown(const SweepRow& row, double fromFeet)
{
    return row.metres / units::kFoot * fromFeet;
}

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
    EXPECT_EQ(bandStep(1.9), 0.01);
    EXPECT_EQ(bandStep(3.5), 0.1);
    const auto low = bandFrequencies(1.85);
    const auto high = bandFrequencies(14.0);
    EXPECT_NEAR(low[5], 1.90, 1e-12);
    EXPECT_NEAR(high[5], 14.5, 1e-12);
    EXPECT_NEAR(lengthMetres(234, low[0] * units::kMHz) / units::kFoot, 126.486, 5e-4);
    EXPECT_NEAR(lengthMetres(234, high[5] * units::kMHz) / units::kFoot, 16.138, 5e-4);
}

TEST(WireAntennaMath, SweepEndsOneIncrementPastTheUpperEdge)
{
    const auto r = sweep(7 * kMHz, 7.5 * kMHz, 0.25 * kMHz, 468, 1.0);
    ASSERT_TRUE(r.ok());
    const double feet[] = {66.857, 64.552, 62.400, 60.387};
    ASSERT_EQ(r.value().size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(static_cast<double>(r.value()[i].hertz / kMHz), 7 + 0.25 * i, 1e-12);
        EXPECT_NEAR(shown(r.value()[i], 1.0), feet[i], 5e-4);
    }
    // Millimetres: the factor scales every length.
    const auto mm = sweep(7 * kMHz, 7 * kMHz, 1 * kMHz, 468, 304.8);
    ASSERT_TRUE(mm.ok());
    EXPECT_NEAR(shown(mm.value()[0], 304.8), 468 / 7.0 * 304.8, 1e-9);
}

// The rows are the lower edge and whole steps up to one step past the upper
// edge, however the increment rounds in binary: by hand, 7 to 7.3 MHz in
// 0.1 steps is 7.0 ... 7.3 and 7.4; 28 to 29.7 is 18 rows to 29.7 and then
// 29.8; a band not a whole number of steps wide stops at the first step
// past its upper edge.
TEST(WireAntennaMath, SweepCountsWholeSteps)
{
    struct Row {
        const char* name;
        long double lower, upper, increment;
        std::size_t rows;
        double last; // MHz
    };
    const Row rows[] = {
        {"40 m in 0.1 MHz", 7, 7.3, 0.1L, 5, 7.4},
        {"10 m in 0.1 MHz", 28, 29.7, 0.1L, 19, 29.8},
        {"20 m in 0.05 MHz", 14, 14.35, 0.05L, 9, 14.4},
        {"a part step", 7, 7.5, 0.2L, 4, 7.6},
        {"one frequency", 7, 7, 1, 2, 8},
    };
    for (const Row& row : rows) {
        const auto r = sweep(row.lower * kMHz, row.upper * kMHz, row.increment * kMHz, 468, 1.0);
        ASSERT_TRUE(r.ok()) << row.name << ": " << r.problem().message;
        ASSERT_EQ(r.value().size(), row.rows) << row.name;
        EXPECT_NEAR(static_cast<double>(r.value().back().hertz / kMHz), row.last, 1e-12) << row.name;
        EXPECT_NEAR(shown(r.value().back(), 1.0), 468 / row.last, 1e-9) << row.name;
    }
}

TEST(WireAntennaMath, SweepRefusesWhatWouldNeverEndOrHasNoLength)
{
    struct Row {
        long double lower, upper, increment;
        Field field;
        const char* message;
        double fromFeet = 1.0;
    };
    const Row rows[] = {
        {7, 7.5, 0, Field::Increment, "Frequency Increment must be greater than zero, try again"},
        {7, 7.5, -0.25, Field::Increment, "Frequency Increment must be greater than zero, try again"},
        {0, 7.5, 0.25, Field::Lower, "Lower Frequency must be greater than zero, try again"},
        {-1, 7.5, 0.25, Field::Lower, "Lower Frequency must be greater than zero, try again"},
        {8, 7.5, 0.25, Field::Lower, "Lower Frequency must not be above the Upper Frequency, try again"},
        {7.5, 7.49, 0.25, Field::Lower, "Lower Frequency must not be above the Upper Frequency, try again"},
        {1, 1e9, 1e-3, Field::Increment,
         "That would make more than 100000 rows; choose a larger Frequency Increment, try again"},
        // 1E-9 is less than half a unit in the last place of 9E11.
        {9e11L, 9e11L, 1e-9L, Field::Increment, "Frequency Increment is too small for these frequencies, try again"},
        {1e30L, 1e30L, 1e-3, Field::Lower, "Lower Frequency is too large, try again"},
        {7, 1e300L, 1, Field::Upper, "Upper Frequency is too large, try again"},
        {7, 7.5, 1e-300L, Field::Increment, "Frequency Increment is too small, try again"},
        {1e-320L, 1, 1, Field::Lower, "Lower Frequency is too small, try again"},
        // 468 ft MHz at 1E-9 MHz is 1.4E14 mm; at 9E11 MHz 0.000000000159 m.
        {1e-9L, 1, 1, Field::Lower, "Length would be too large to show, check the values entered", 304.8},
        {9e11L, 9e11L, 1, Field::Lower, "Length would be too small to show, check the values entered", 0.3048},
    };
    for (const Row& row : rows) {
        const auto r = sweep(row.lower * kMHz, row.upper * kMHz, row.increment * kMHz, 468, row.fromFeet);
        ASSERT_FALSE(r.ok()) << row.message;
        EXPECT_EQ(r.problem().message, row.message);
        EXPECT_EQ(r.problem().field, row.field) << row.message;
    }
}

} // namespace
