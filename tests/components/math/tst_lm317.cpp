// Programming resistors of an adjustable regulator: Vout = 1.25 (1 + R2 / R1).
#include "FloatingPoint.h"
#include "LM317Math.h"

#include <gtest/gtest.h>

using lm317::Unknown;

namespace {

TEST(LM317Math, EachUnknownFromTheOtherTwo)
{
    struct Row {
        const char* what;
        Unknown unknown;
        lm317::Known known;
        double expected;
    };
    const Row rows[] = {
        {"5 V from 240 / 720", Unknown::OutputVoltage, {240, 720, 0}, 5.0},
        {"R2 for 12 V", Unknown::R2, {240, 0, 12}, 2064.0},
        {"R1 for 5 V", Unknown::R1, {0, 720, 5}, 240.0},
        // The datasheet's 37 V maximum with R1 = 240 needs R2 = 6864 ohms.
        {"R2 for 37 V", Unknown::R2, {240, 0, 37}, 6864.0},
        // No R2: the output sits at the reference.
        {"R2 of 0", Unknown::OutputVoltage, {240, 0, 0}, 1.25},
        // Below the reference the formula gives a negative resistor.
        {"1 V", Unknown::R2, {240, 0, 1}, -48.0},
    };
    for (const Row& row : rows) {
        const auto r = lm317::solve(row.unknown, row.known);
        ASSERT_TRUE(r.ok()) << row.what;
        EXPECT_NEAR(r.value(), row.expected, 1e-9) << row.what;
    }
}

TEST(LM317Math, ZeroDivisorsRaise)
{
    for (const auto& [unknown, known] : {std::pair{Unknown::OutputVoltage, lm317::Known{0, 720, 0}},
                                         std::pair{Unknown::R1, lm317::Known{0, 720, 1.25}},
                                         std::pair{Unknown::R1, lm317::Known{0, 0, 1.25}}}) {
        const FloatingPointCheck fp;
        const auto r = lm317::solve(unknown, known);
        EXPECT_TRUE(fp.raised(r));
    }
}

} // namespace
