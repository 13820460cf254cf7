// Gain and loss in dB or percent, applied to powers and to dBm levels.
#include "DecibelMath.h"

#include <gtest/gtest.h>

#include <cmath>

using decibel::Change;

namespace {

TEST(DecibelMath, PowersAndLevels)
{
    struct Row {
        const char* what;
        long double input;
        long double alpha;
        Change change;
        bool level;
        double output;
        double changeShown;
        double k;
    };
    const Row rows[] = {
        {"100 W + 3 dB", 100, 3, Change::Decibels, false, 199.526231, 99.526231, 1.995262},
        {"100 W - 50 %", 100, -50, Change::Percent, false, 50.0, -3.010300, -0.5},
        {"100 W + 10 %", 100, 10, Change::Percent, false, 110.0, 0.413927, 0.1},
        {"1 mW - 10 dB", 1, -10, Change::Decibels, false, 0.1, -90.0, 0.1},
        // A level takes the change in dB as a sum.
        {"30 dBm + 3 dB", 30, 3, Change::Decibels, true, 33.0, 99.526231, 1.995262},
        {"30 dBm + 10 %", 30, 10, Change::Percent, true, 30.413927, 0.413927, 0.1},
        {"-100 dBm + 20 dB", -100, 20, Change::Decibels, true, -80.0, 9900.0, 100.0},
        {"0 dBm - 50 %", 0, -50, Change::Percent, true, -3.010300, -3.010300, -0.5},
    };
    for (const Row& row : rows) {
        const auto r = decibel::apply(row.input, row.alpha, row.change, row.level);
        ASSERT_TRUE(r.ok()) << row.what << ": " << r.problem().message;
        EXPECT_NEAR(double(r.value().output), row.output, 5e-7) << row.what;
        EXPECT_NEAR(double(r.value().change), row.changeShown, 5e-7) << row.what;
        EXPECT_NEAR(double(r.value().k), row.k, 5e-7) << row.what;
    }
}

// Whatever the unit, the level in dBm after the change is the level of the
// power after the change: 1 W is 30 dBm, and 30 dBm + 3 dB is the power
// 1 W times 10^0.3.
TEST(DecibelMath, LevelsAgreeWithPowers)
{
    for (const long double alpha : {-20.0L, -3.0L, 0.0L, 1.5L, 6.0L, 40.0L})
        for (const Change change : {Change::Decibels, Change::Percent}) {
            if (change == Change::Percent && alpha <= -100)
                continue;
            const auto watts = decibel::apply(1.0L, alpha, change, false);
            const auto dbm = decibel::apply(30.0L, alpha, change, true);
            ASSERT_TRUE(watts.ok() && dbm.ok());
            EXPECT_NEAR(double(dbm.value().output), 10 * std::log10(double(watts.value().output) * 1000), 1e-9)
                << double(alpha);
        }
}

TEST(DecibelMath, ChangesWithoutAnOutputAreRefused)
{
    struct Row {
        const char* what;
        long double input;
        long double alpha;
        Change change;
        bool level;
        decibel::Field field;
    };
    const Row rows[] = {
        {"0 W in dB", 0, 3, Change::Decibels, false, decibel::Field::Input},
        {"0 W in %", 0, 10, Change::Percent, false, decibel::Field::Input},
        {"loss of 100 %", 100, -100, Change::Percent, false, decibel::Field::Gain},
        {"loss of 150 %", 100, -150, Change::Percent, false, decibel::Field::Gain},
        {"dBm loss of 100 %", 10, -100, Change::Percent, true, decibel::Field::Gain},
        {"negative power", -5, 3, Change::Decibels, false, decibel::Field::Input},
        {"gain too large", 1, 1e6, Change::Decibels, false, decibel::Field::Gain},
        {"power too large", 1e300, 1e300, Change::Percent, false, decibel::Field::Input},
        {"power too small", 1e-300, 3, Change::Decibels, false, decibel::Field::Input},
        // 10^40 W: forty digits.
        {"400 dB", 1, 400, Change::Decibels, false, decibel::Field::Gain},
        // 1 W at -100 dB is 1e-10 W, below the nine decimals a value may take.
        {"-100 dB", 1, -100, Change::Decibels, false, decibel::Field::Gain},
        // k = 1e-400 is below the double range, and still too small, not 0.
        {"-4000 dB", 1, -4000, Change::Decibels, false, decibel::Field::Gain},
    };
    for (const Row& row : rows) {
        const auto r = decibel::apply(row.input, row.alpha, row.change, row.level);
        ASSERT_FALSE(r.ok()) << row.what;
        EXPECT_FALSE(r.problem().message.empty()) << row.what;
        EXPECT_EQ(r.problem().field, row.field) << row.what;
    }
    // 0 dBm is a level like any other, and so is a negative one.
    EXPECT_TRUE(decibel::apply(0, 3, Change::Decibels, true).ok());
    EXPECT_TRUE(decibel::apply(-120, 3, Change::Decibels, true).ok());
    // 1 W at -70 dB: 10^-7 W is within what is shown.
    const auto r = decibel::apply(1, -70, Change::Decibels, false);
    ASSERT_TRUE(r.ok());
    EXPECT_NEAR(double(r.value().output), 1e-7, 1e-19);
}

} // namespace
