// The frequency check the antenna calculators share, at the edges of the
// number range, and each calculator refusing through it.
#include "FrequencyCheck.h"
#include "HentennaMath.h"
#include "YagiMath.h"
#include "Units.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

using units::kMHz;

namespace {

enum class Field { Frequency };

TEST(FrequencyCheck, RefusesFrequenciesThatCannotBeShown)
{
    struct Row {
        double hertz;
        const char* message; // nullptr: accepted
    };
    const Row rows[] = {
        {14.2 * kMHz, nullptr},
        // Typed in MHz, the span a number can be shown in is 1E-9 to 1E12.
        {1e-9 * kMHz, nullptr},
        {9.99e11 * kMHz, nullptr},
        {0.99e-9 * kMHz, "Frequency is too small, try again"},
        {1e12 * kMHz, "Frequency is too large, try again"},
        {0, "Frequency must be a value greater than 0, try again"},
        {-14.2 * kMHz, "Frequency must be a value greater than 0, try again"},
        {std::nan(""), "Frequency must be a value greater than 0, try again"},
        {std::numeric_limits<double>::infinity(), "Frequency is too large, try again"},
        {std::numeric_limits<double>::denorm_min(), "Frequency is too small, try again"},
    };
    for (const Row& row : rows) {
        const auto problem = antennas::frequencyProblem(row.hertz, Field::Frequency);
        if (!row.message) {
            EXPECT_FALSE(problem) << row.hertz;
            continue;
        }
        ASSERT_TRUE(problem) << row.hertz;
        EXPECT_EQ(problem->message, row.message);
        EXPECT_EQ(problem->field, Field::Frequency);
    }
}

TEST(FrequencyCheck, CalculatorsRefuseThroughIt)
{
    const double tiny = std::numeric_limits<double>::denorm_min();
    EXPECT_EQ(hentenna::compute(0, units::kInch).problem().message,
              "Frequency must be a value greater than 0, try again");
    EXPECT_EQ(hentenna::compute(tiny, units::kInch).problem().message, "Frequency is too small, try again");
    EXPECT_EQ(yagi::compute(-1, units::kFoot).problem().message, "Frequency must be a value greater than 0, try again");
    EXPECT_EQ(yagi::compute(tiny, units::kFoot).problem().message, "Frequency is too small, try again");
    EXPECT_EQ(yagi::compute(tiny, units::kFoot).problem().field, yagi::Field::Frequency);
}

// A frequency that can be typed but gives a dimension beyond what can be
// shown, in the unit it is shown in, is refused naming that dimension.
TEST(FrequencyCheck, DimensionsBeyondWhatCanBeShown)
{
    struct Row {
        const char* name;
        std::string message;
        const char* expected;
    };
    const Row rows[] = {
        // 15744 in MHz at 1E-9 MHz: 1.6E13 in.
        {"hentenna, 1E-9 MHz in inches", hentenna::compute(1e-9 * kMHz, units::kInch).problem().message,
         "Total Outside Length would be too large to show, check the values entered"},
        // 1968 in MHz at 1E11 MHz: 5E-10 m, below the 1 nm a metre shows.
        {"hentenna, 1E11 MHz in metres", hentenna::compute(1e11 * kMHz, 1).problem().message,
         "Width W would be too small to show, check the values entered"},
        // A boom of 164.2 m MHz at 1E-9 MHz: 6.5E12 in.
        {"yagi, 1E-9 MHz in inches", yagi::compute(1e-9 * kMHz, units::kInch).problem().message,
         "Boom Length would be too large to show, check the values entered"},
        // D1 of 45.53 m MHz at 1E11 MHz: 4.6E-10 m.
        {"yagi, 1E11 MHz in metres", yagi::compute(1e11 * kMHz, 1).problem().message,
         "D1 would be too small to show, check the values entered"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(row.message, row.expected) << row.name;
    // In feet the same yagi boom, 5.4E11 ft, can be shown.
    EXPECT_TRUE(yagi::compute(1e-9 * kMHz, units::kFoot).ok());
}

} // namespace
