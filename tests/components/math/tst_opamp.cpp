// Op-amp gain stages: every unknown of both stages against the ideal op-amp
// relations, and the known values that have no answer.
#include "FloatingPoint.h"
#include "OpAmpMath.h"

#include <gtest/gtest.h>

using opamp::Known;
using opamp::Stage;
using opamp::Unknown;

namespace {

// 10 k input, 100 k feedback, 0.5 V in: the inverting stage gives 5 V
// (gain 10), the non-inverting one 5.5 V (gain 11).
TEST(OpAmpMath, EachUnknownFromTheOtherThree)
{
    struct Row {
        const char* what;
        Stage stage;
        Unknown unknown;
        Known known;
        double value;
        double gain;
    };
    const Row rows[] = {
        {"inverting Vout", Stage::Inverting, Unknown::OutputVoltage, {10e3, 100e3, 0.5, 0}, 5.0, 10.0},
        {"inverting Vin", Stage::Inverting, Unknown::InputVoltage, {10e3, 100e3, 0, 5.0}, 0.5, 10.0},
        {"inverting Rf", Stage::Inverting, Unknown::FeedbackResistor, {1000, 0, 1, 2}, 2000, 2.0},
        {"inverting Rin", Stage::Inverting, Unknown::InputResistor, {0, 100e3, 0.5, 5}, 10e3, 10.0},
        {"non-inverting Vout", Stage::NonInverting, Unknown::OutputVoltage, {10e3, 100e3, 0.5, 0}, 5.5, 11.0},
        {"non-inverting Vin", Stage::NonInverting, Unknown::InputVoltage, {10e3, 100e3, 0, 5.5}, 0.5, 11.0},
        {"non-inverting Rf", Stage::NonInverting, Unknown::FeedbackResistor, {10e3, 0, 1, 11}, 100e3, 11.0},
        {"non-inverting Rin", Stage::NonInverting, Unknown::InputResistor, {0, 100e3, 1, 11}, 10e3, 11.0},
        // A voltage follower's feedback resistor is zero.
        {"follower Rf", Stage::NonInverting, Unknown::FeedbackResistor, {10e3, 0, 2, 2}, 0, 1.0},
        // The inverting stage reverses the sign: |Vout / Vin| = Rf / Rin
        // whichever way the voltages were typed.
        {"inverting Rf, voltages of opposite sign", Stage::Inverting, Unknown::FeedbackResistor, {1000, 0, 1, -2}, 2000,
         2.0},
        {"inverting Rin, voltages of opposite sign", Stage::Inverting, Unknown::InputResistor, {0, 100e3, -0.5, 5},
         10e3, 10.0},
        // Negative voltages of the same sign are a gain above 1 too.
        {"non-inverting Rf, negative voltages", Stage::NonInverting, Unknown::FeedbackResistor, {10e3, 0, -1, -11},
         100e3, 11.0},
    };
    for (const Row& row : rows) {
        const auto r = opamp::solve(row.stage, row.unknown, row.known);
        ASSERT_TRUE(r.ok()) << row.what;
        EXPECT_NEAR(r.value().value, row.value, 1e-9 * std::max(1.0, row.value)) << row.what;
        EXPECT_NEAR(r.value().gain, row.gain, 1e-12) << row.what;
    }
}

// What the stage computes closes the loop: the found quantity put back
// gives the voltage it was found from.
TEST(OpAmpMath, FoundValuesSatisfyTheStage)
{
    for (const double rin : {47.0, 1e3, 22e3, 1e6})
        for (const double rf : {100.0, 4.7e3, 330e3}) {
            const double vin = 0.25;
            const auto inv = opamp::solve(Stage::Inverting, Unknown::OutputVoltage, {rin, rf, vin, 0});
            const auto back = opamp::solve(Stage::Inverting, Unknown::InputResistor, {0, rf, vin, inv.value().value});
            EXPECT_NEAR(back.value().value, rin, rin * 1e-12);
            const auto ninv = opamp::solve(Stage::NonInverting, Unknown::OutputVoltage, {rin, rf, vin, 0});
            EXPECT_NEAR(ninv.value().value, vin * (1 + rf / rin), 1e-12);
            const auto rfBack = opamp::solve(Stage::NonInverting, Unknown::FeedbackResistor,
                                             {rin, 0, vin, ninv.value().value});
            EXPECT_NEAR(rfBack.value().value, rf, rf * 1e-9);
        }
}

// Known values without an answer are refused, naming the field, before
// any division could raise a floating-point error.
TEST(OpAmpMath, KnownValuesWithoutAnAnswerAreRefused)
{
    struct Row {
        const char* what;
        Stage stage;
        Unknown unknown;
        Known known;
        opamp::Field field;
    };
    using F = opamp::Field;
    const Row rows[] = {
        {"Rin 0", Stage::Inverting, Unknown::OutputVoltage, {0, 1e3, 1, 0}, F::InputResistor},
        {"Rin 0 and Rf 0", Stage::Inverting, Unknown::OutputVoltage, {0, 0, 1, 0}, F::InputResistor},
        {"Rin negative", Stage::NonInverting, Unknown::InputVoltage, {-1e3, 1e3, 0, 5}, F::InputResistor},
        {"Rf negative", Stage::Inverting, Unknown::OutputVoltage, {1e3, -10, 1, 0}, F::FeedbackResistor},
        {"Rf 0 for Vin", Stage::Inverting, Unknown::InputVoltage, {1e3, 0, 0, 1}, F::FeedbackResistor},
        {"Rf 0 for Rin", Stage::NonInverting, Unknown::InputResistor, {0, 0, 1, 3}, F::FeedbackResistor},
        {"Vin 0 for Rf", Stage::Inverting, Unknown::FeedbackResistor, {1e3, 0, 0, 1}, F::InputVoltage},
        {"Vout 0 for Rin", Stage::Inverting, Unknown::InputResistor, {0, 1e3, 1, 0}, F::OutputVoltage},
        // Vin 1, Vout 0.5 would take Rf = -5 ohms for a gain of 0.5.
        {"non-inverting gain 0.5", Stage::NonInverting, Unknown::FeedbackResistor, {10, 0, 1, 0.5}, F::OutputVoltage},
        {"non-inverting, opposite signs", Stage::NonInverting, Unknown::InputResistor, {0, 1e3, 1, -3},
         F::OutputVoltage},
        {"unity gain for Rin", Stage::NonInverting, Unknown::InputResistor, {0, 1e3, 2, 2}, F::OutputVoltage},
    };
    for (const Row& row : rows) {
        const FloatingPointCheck fp;
        const auto r = opamp::solve(row.stage, row.unknown, row.known);
        ASSERT_FALSE(r.ok()) << row.what;
        EXPECT_EQ(r.problem().field, row.field) << row.what;
        EXPECT_FALSE(r.problem().message.empty()) << row.what;
        EXPECT_FALSE(fp.raised()) << row.what;
    }
}

} // namespace
