// The frequency check the antenna calculators share, at the edges of the
// number range, and each calculator refusing through it.
#include "FrequencyCheck.h"
#include "HentennaMath.h"
#include "YagiMath.h"
#include "Units.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

enum class Field { Frequency };

TEST(FrequencyCheck, RefusesFrequenciesThatGiveNoLength)
{
    struct Row {
        double hertz;
        const char* message; // nullptr: accepted
    };
    const double longest = 164.2 * units::kMHz; // metres at 1 Hz
    const Row rows[] = {
        {14.2 * units::kMHz, nullptr},
        {1e-290, nullptr},
        {0, "Frequency must be a value greater than 0, try again"},
        {-14.2 * units::kMHz, "Frequency must be a value greater than 0, try again"},
        {std::nan(""), "Frequency must be a value greater than 0, try again"},
        {std::numeric_limits<double>::infinity(), "Frequency is too large, try again"},
        {std::numeric_limits<double>::denorm_min(), "Frequency is too small, try again"},
    };
    for (const Row& row : rows) {
        const auto problem = antennas::frequencyProblem(row.hertz, longest, Field::Frequency);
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
    EXPECT_EQ(hentenna::compute(0).problem().message, "Frequency must be a value greater than 0, try again");
    EXPECT_EQ(hentenna::compute(tiny).problem().message, "Frequency is too small, try again");
    EXPECT_EQ(yagi::compute(-1).problem().message, "Frequency must be a value greater than 0, try again");
    EXPECT_EQ(yagi::compute(tiny).problem().message, "Frequency is too small, try again");
    EXPECT_EQ(yagi::compute(tiny).problem().field, yagi::Field::Frequency);
}

} // namespace
