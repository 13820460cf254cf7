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
    };
    for (const Row& row : rows) {
        const auto r = lm317::solve(row.unknown, row.known);
        ASSERT_TRUE(r.ok()) << row.what;
        EXPECT_NEAR(r.value(), row.expected, 1e-9) << row.what;
    }
}

// R1 carries the reference and R2 adds to it, so no divider sets an output
// at or below 1.25 V; a resistor must not be negative, R1 not zero. Each is
// refused naming its field, before any division.
TEST(LM317Math, ValuesWithoutAnAnswerAreRefused)
{
    struct Row {
        const char* what;
        Unknown unknown;
        lm317::Known known;
        lm317::Field field;
    };
    using F = lm317::Field;
    const Row rows[] = {
        {"R1 0 for the voltage", Unknown::OutputVoltage, {0, 720, 0}, F::R1},
        {"R1 negative", Unknown::R2, {-240, 0, 5}, F::R1},
        {"R2 negative", Unknown::OutputVoltage, {240, -720, 0}, F::R2},
        {"R2 0 for R1", Unknown::R1, {0, 0, 5}, F::R2},
        {"at the reference", Unknown::R1, {0, 720, 1.25}, F::OutputVoltage},
        // 1 V would take R2 = -48 ohms with R1 = 240.
        {"below the reference", Unknown::R2, {240, 0, 1}, F::OutputVoltage},
        {"negative output", Unknown::R2, {240, 0, -5}, F::OutputVoltage},
    };
    for (const Row& row : rows) {
        const FloatingPointCheck fp;
        const auto r = lm317::solve(row.unknown, row.known);
        ASSERT_FALSE(r.ok()) << row.what;
        EXPECT_EQ(r.problem().field, row.field) << row.what;
        EXPECT_FALSE(fp.raised()) << row.what;
    }
}

// The datasheets' adjustable ranges: LM317 1.2 V to 37 V, LM338 1.2 V to
// 32 V, LM350 1.2 V to 33 V. Only an output above the maximum is warned of.
TEST(LM317Math, WarningAboveEachDevicesMaximum)
{
    using lm317::Device;
    struct Row {
        Device device;
        double maximum;
    };
    for (const Row& row : {Row{Device::LM317, 37}, Row{Device::LM338, 32}, Row{Device::LM350, 33}}) {
        EXPECT_EQ(lm317::maximumOutput(row.device), row.maximum) << lm317::name(row.device);
        EXPECT_EQ(lm317::outputWarning(row.device, row.maximum), "") << lm317::name(row.device);
        EXPECT_EQ(lm317::outputWarning(row.device, 5), "") << lm317::name(row.device);
        const std::string warning = lm317::outputWarning(row.device, row.maximum + 0.01);
        EXPECT_NE(warning.find(lm317::name(row.device)), std::string::npos) << warning;
        EXPECT_NE(warning.find(std::to_string(int(row.maximum)) + " V maximum"), std::string::npos) << warning;
    }
}

} // namespace
