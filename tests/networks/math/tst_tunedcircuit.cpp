// Tuned circuit: the six functions against Thomson's formula and the
// reactance formulas, and the refusal of values that are not positive.
#include "TunedCircuitMath.h"
#include "Units.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

using tuned::Field;
using tuned::Function;
using units::kMHz;
using units::kMicrohenry;
using units::kPicofarad;

namespace {

using units::kTwoPi;

TEST(TunedCircuitMath, EachFunctionAgreesWithTheResonanceFormulas)
{
    // 100 pF with 10 uH: f = 1 / (2 pi sqrt(1e-15)) and Z = sqrt(L / C) = sqrt(1e5).
    auto r = tuned::compute(Function::ResonantFrequency, {0, 100 * kPicofarad, 10 * kMicrohenry, 0});
    ASSERT_TRUE(r.ok());
    EXPECT_NEAR(r.value().frequency / kMHz, 1 / (kTwoPi * std::sqrt(1e-15)) / kMHz, 1e-9);
    EXPECT_NEAR(r.value().impedance, std::sqrt(1e5), 1e-9);

    // The L that resonates with 100 pF at 7.1 MHz has XL = XC there.
    const double xc = 1 / (kTwoPi * 7.1e6 * 100e-12);
    r = tuned::compute(Function::InductanceForFrequency, {7.1 * kMHz, 100 * kPicofarad, 0, 0});
    ASSERT_TRUE(r.ok());
    EXPECT_NEAR(r.value().inductance / kMicrohenry, xc / (kTwoPi * 7.1e6) / kMicrohenry, 1e-9);
    EXPECT_NEAR(r.value().impedance, xc, 1e-9);
    EXPECT_NEAR(xc, 224.16189, 0.000005);

    // And the C that resonates with 5 uH: XC = XL = 2 pi f L.
    const double xl = kTwoPi * 7.1e6 * 5e-6;
    r = tuned::compute(Function::CapacitanceForFrequency, {7.1 * kMHz, 0, 5 * kMicrohenry, 0});
    ASSERT_TRUE(r.ok());
    EXPECT_NEAR(r.value().capacitance / kPicofarad, 1 / (kTwoPi * 7.1e6 * xl) / kPicofarad, 1e-9);
    EXPECT_NEAR(r.value().impedance, xl, 1e-9);

    r = tuned::compute(Function::InductiveReactance, {7.1 * kMHz, 0, 5 * kMicrohenry, 0});
    ASSERT_TRUE(r.ok());
    EXPECT_NEAR(r.value().reactance, xl, 1e-9);
    r = tuned::compute(Function::CapacitiveReactance, {7.1 * kMHz, 100 * kPicofarad, 0, 0});
    ASSERT_TRUE(r.ok());
    EXPECT_NEAR(r.value().reactance, xc, 1e-9);

    // L and C whose reactances both equal Z at F.
    r = tuned::compute(Function::LAndCForImpedance, {14.2 * kMHz, 0, 0, 50});
    ASSERT_TRUE(r.ok());
    EXPECT_NEAR(kTwoPi * 14.2e6 * r.value().inductance, 50, 1e-9);
    EXPECT_NEAR(1 / (kTwoPi * 14.2e6 * r.value().capacitance), 50, 1e-9);
}

TEST(TunedCircuitMath, RefusesNonPositiveValuesInReadingOrder)
{
    struct Row {
        Function function;
        tuned::Input in;
        const char* message;
        Field field;
    };
    const Row rows[] = {
        {Function::ResonantFrequency, {0, 0, 0, 0}, "Capacitance must be greater than zero, try again",
         Field::Capacitance},
        {Function::ResonantFrequency, {0, 100 * kPicofarad, -10 * kMicrohenry, 0}, "Inductance must be greater than zero, try again",
         Field::Inductance},
        {Function::InductiveReactance, {0, 0, 5 * kMicrohenry, 0}, "Frequency must be greater than zero, try again",
         Field::Frequency},
        {Function::CapacitiveReactance, {7.1 * kMHz, 0, 5 * kMicrohenry, 0}, "Capacitance must be greater than zero, try again",
         Field::Capacitance},
        {Function::LAndCForImpedance, {14.2 * kMHz, 0, 0, 0}, "Impedance must be greater than zero, try again",
         Field::Impedance},
        {Function::LAndCForImpedance, {-14.2 * kMHz, 0, 0, -50}, "Frequency must be greater than zero, try again",
         Field::Frequency},
        // Beyond what an answer can show.
        {Function::ResonantFrequency, {0, 1e-10 * kPicofarad, 1 * kMicrohenry, 0}, "Capacitance is too small, try again",
         Field::Capacitance},
        {Function::LAndCForImpedance, {14.2 * kMHz, 0, 0, 1e300}, "Impedance is too large, try again", Field::Impedance},
        // XL = 2 pi 1e12 Hz x 1 H = 6.3e12 ohms.
        {Function::InductiveReactance, {1e6 * kMHz, 0, 1e6 * kMicrohenry, 0},
         "Reactance would be too large to show, check the values entered", Field::Frequency},
    };
    for (const Row& row : rows) {
        const auto r = tuned::compute(row.function, row.in);
        ASSERT_FALSE(r.ok()) << row.message;
        EXPECT_EQ(r.problem().message, row.message);
        EXPECT_EQ(r.problem().field, row.field) << row.message;
    }
}

} // namespace
