// The active filters' building blocks against their textbook values: the
// stage poles of each polynomial, the stagger of a band pass, standard
// capacitors and resistors, the inputs that cannot give a filter.
#include "ActiveFilterDesign.h"
#include "ActivePrototype.h"
#include "PreferredValues.h"
#include "Simulation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <vector>

using namespace activefilter;

namespace {

TEST(ActivePrototype, StagePolesOfTheFourthOrderPolynomials)
{
    // Pole frequency / corner and quality of the two stages, gentle stage first.
    struct Row {
        Polynomial polynomial;
        double f1, q1, f2, q2;
    } rows[] = {
        {Polynomial::Bessel, 1.432, 0.5219, 1.606, 0.8055},
        {Polynomial::Butterworth, 1, 0.5412, 1, 1.3066},
        {Polynomial::Chebyshev05, 0.5970, 0.7051, 1.0313, 2.9406},
        {Polynomial::Chebyshev1, 0.5286, 0.7845, 0.9932, 3.5590},
        {Polynomial::Chebyshev3, 0.4427, 1.0765, 0.9503, 5.5770},
    };
    for (const Row& row : rows) {
        const auto f = lowPassFactors(row.polynomial, 4);
        ASSERT_EQ(f.size(), 2u);
        EXPECT_NEAR(f[0].frequency() / row.f1, 1, 0.003) << int(row.polynomial);
        EXPECT_NEAR(f[0].quality() / row.q1, 1, 0.002) << int(row.polynomial);
        EXPECT_NEAR(f[1].frequency() / row.f2, 1, 0.003) << int(row.polynomial);
        EXPECT_NEAR(f[1].quality() / row.q2, 1, 0.002) << int(row.polynomial);
    }
}

TEST(ActivePrototype, SecondOrderPrototypesOfTheBandPass)
{
    const auto bessel = lowPassFactors(Polynomial::Bessel, 2).front();
    EXPECT_NEAR(bessel.a, 1.3617, 1e-4);
    EXPECT_NEAR(bessel.b, 0.6180, 1e-4);
    const auto butterworth = lowPassFactors(Polynomial::Butterworth, 2).front();
    EXPECT_NEAR(butterworth.a, std::sqrt(2.0), 1e-12);
    EXPECT_NEAR(butterworth.b, 1, 1e-12);
}

TEST(ActiveBandPass, StaggerFactor)
{
    const auto butterworth = lowPassFactors(Polynomial::Butterworth, 2).front();
    EXPECT_NEAR(staggerFactor(butterworth, 1), 1.4426, 1e-4);
    EXPECT_NEAR(staggerFactor(butterworth, 2), 1.196, 1e-3);
    EXPECT_NEAR(staggerFactor(butterworth, 10), 1.036, 1e-3);
    EXPECT_NEAR(staggerFactor(butterworth, 100), 1.0035, 1e-4);
    // High Q: the poles sit a half bandwidth/√2 either side of the centre.
    EXPECT_NEAR(staggerFactor(butterworth, 1000) - 1, 1 / (2 * std::sqrt(2.0) * 1000), 1e-6);
    const auto bessel = lowPassFactors(Polynomial::Bessel, 2).front();
    EXPECT_NEAR(staggerFactor(bessel, 1), 1.438, 0.01);
    EXPECT_NEAR(staggerFactor(bessel, 10), 1.0324, 0.002);
    EXPECT_GT(staggerFactor(bessel, 100), 1);
    EXPECT_LT(staggerFactor(bessel, 100), staggerFactor(bessel, 10));
}

// The shipped standard capacitors (E24 from 1 pF to 9.1 mF), resistors exact.
Snapping standardCapacitors()
{
    return {rf::mantissasOf(shippedStandardValues()), {}};
}

TEST(ActiveFilterDesign, StartingCapacitorSnapsToTheStandardListInItsDecade)
{
    // A high pass takes the snapped starting capacitor for all four; the
    // shipped list is E24, so the nearest E24 value in the same decade.
    struct Row {
        const char* name;
        double farads, snapped;
    } rows[] = {
        {"a list value, 4700 pF", 4.7e-9, 4.7e-9},
        {"a list value, 10 nF", 1e-8, 1e-8},
        {"a list value, 2 uF", 2e-6, 2e-6},
        {"4850 pF: 4700 is nearer than 5100", 4.85e-9, 4.7e-9},
        {"4950 pF: 5100 is nearer", 4.95e-9, 5.1e-9},
        {"a tie between 10 and 11 nF goes down", 1.05e-8, 1e-8},
        {"9.5 nF: 9.1 is nearer than 10", 9.5e-9, 9.1e-9},
        {"9.9 uF: the decade's upper edge, 10 uF", 9.9e-6, 1e-5},
        {"20 mF", 0.02, 0.02},
        // Beyond the list's span the decade still decides; the list's own
        // first and last entries (1 pF, 9.1 F) are no longer where these land.
        {"0.05 pF: 0.051 pF, in its decade", 5e-14, 5.1e-14},
        {"9.8 F: 10 F, the decade's upper edge", 9.8, 10},
    };
    for (const Row& row : rows) {
        const auto v = design({Type::HighPass, Polynomial::Butterworth, 1000, 0, row.farads}, standardCapacitors());
        ASSERT_TRUE(v.ok()) << row.name;
        for (const StageParts& s : v.value().stages) {
            EXPECT_NEAR(s.c1 / row.snapped, 1, 1e-12) << row.name;
            EXPECT_NEAR(s.c2 / row.snapped, 1, 1e-12) << row.name;
        }
    }
    const auto unsnapped = design({Type::HighPass, Polynomial::Butterworth, 1000, 0, 3.3e-9}, Snapping{});
    ASSERT_TRUE(unsnapped.ok());
    EXPECT_EQ(unsnapped.value().stages[0].c1, 3.3e-9) << "no list, no snapping";
}

TEST(ActiveFilterDesign, LowPassSecondCapacitorIsTheNearestThatKeepsTheResistorsReal)
{
    // Butterworth stage qualities 0.5412 and 1.3066: with C11 = C21 = 10 nF,
    // C12 <= 10/(4·0.5412²) = 8.535 nF and C22 <= 10/(4·1.3066²) = 1.464 nF.
    // E24: 8.2 is the nearest to 8.535; 1.5 is nearest to 1.464 but above it,
    // so 1.3. E6: 10 and 1.5 are nearest but above, so 6.8 and 1.0.
    struct Row {
        const char* name;
        std::span<const double> list;
        double c12, c22;
    } rows[] = {
        {"E24", rf::mantissas(rf::Series::E24), 8.2e-9, 1.3e-9},
        {"E6", rf::mantissas(rf::Series::E6), 6.8e-9, 1.0e-9},
    };
    for (const Row& row : rows) {
        const Snapping snapping{{row.list.begin(), row.list.end()}, {}};
        const auto v = design({Type::LowPass, Polynomial::Butterworth, 1000, 0, 1e-8}, snapping);
        ASSERT_TRUE(v.ok()) << row.name;
        EXPECT_NEAR(v.value().stages[0].c1, 1e-8, 1e-20) << row.name;
        EXPECT_NEAR(v.value().stages[0].c2 / row.c12, 1, 1e-12) << row.name;
        EXPECT_NEAR(v.value().stages[1].c2 / row.c22, 1, 1e-12) << row.name;
    }
}

TEST(ActiveFilterDesign, ResistorsSnapToTheChosenSeriesInTheirDecade)
{
    // The band pass worked example (1000 Hz, Q 1, 10 nF; stage quality and
    // gain 1.5102) has R13 69.35k, R11 22.96k, R23 33.32k, R21 11.03k, and
    // R2 = gain·R1/(2Q² - gain): R12 11.36k, R22 5.46k. Each goes to the
    // nearest value of the series in its decade.
    struct Row {
        const char* name;
        rf::Series series;
        double r11, r12, r13, r21, r22, r23;
    } rows[] = {
        {"E24", rf::Series::E24, 22e3, 11e3, 68e3, 11e3, 5.6e3, 33e3},
        {"E96", rf::Series::E96, 23.2e3, 11.3e3, 69.8e3, 11.0e3, 5.49e3, 33.2e3},
    };
    for (const Row& row : rows) {
        const auto list = rf::mantissas(row.series);
        Snapping snapping = standardCapacitors();
        snapping.resistors.assign(list.begin(), list.end());
        const auto v = design({Type::BandPass, Polynomial::Butterworth, 1000, 1000, startingCapacitor(1000)}, snapping);
        ASSERT_TRUE(v.ok()) << row.name;
        const auto& s = v.value().stages;
        EXPECT_NEAR(s[0].c1, 10e-9, 1e-20) << row.name;
        const std::pair<double, double> pairs[] = {{s[0].r1, row.r11}, {s[0].r2, row.r12}, {s[0].r3, row.r13},
                                                   {s[1].r1, row.r21}, {s[1].r2, row.r22}, {s[1].r3, row.r23}};
        for (const auto& [got, expected] : pairs)
            EXPECT_NEAR(got / expected, 1, 1e-12) << row.name << " " << expected;
    }
    const auto lowPass = design({Type::LowPass, Polynomial::Butterworth, 1000, 0, 1e-8},
                                {{}, {rf::mantissas(rf::Series::E12).begin(), rf::mantissas(rf::Series::E12).end()}});
    ASSERT_TRUE(lowPass.ok());
    EXPECT_EQ(lowPass.value().stages[0].r3, 0) << "no third resistor outside band pass";
}

TEST(ActiveFilterDesign, InputsThatGiveNoFilter)
{
    const auto e = standardCapacitors();
    struct Row {
        Input in;
        Field field;
        const char* message;
    } rows[] = {
        {{Type::LowPass, Polynomial::Butterworth, 0, 0, 1e-8}, Field::Frequency,
         "Corner frequency must be greater than zero, try again"},
        {{Type::HighPass, Polynomial::Bessel, -5, 0, 1e-8}, Field::Frequency,
         "Corner frequency must be greater than zero, try again"},
        {{Type::BandPass, Polynomial::Butterworth, 1000, 0, 1e-8}, Field::Bandwidth,
         "Bandwidth must be greater than zero, try again"},
        {{Type::LowPass, Polynomial::Chebyshev1, 1000, 0, 0}, Field::Capacitor,
         "Capacitor value must be greater than zero, try again"},
        {{Type::BandPass, Polynomial::Chebyshev1, 1000, 100, 1e-8}, Field::Polynomial,
         "Band pass is designed from the Bessel or the Butterworth polynomial, try again"},
        {{Type::BandPass, Polynomial::Butterworth, 1000, 5000, 1e-8}, Field::Bandwidth,
         "Bandwidth is too wide for a fourth-order band pass at this centre, try again"},
    };
    for (const Row& row : rows) {
        const auto result = design(row.in, e);
        ASSERT_FALSE(result.ok()) << row.message;
        EXPECT_EQ(result.problem().message, row.message);
        EXPECT_EQ(result.problem().field, row.field);
    }
}

TEST(ActiveFilterDesign, ScaleCapacitorWithinTheStandardListsSpan)
{
    // The shipped list runs from 1.0 to 9100: 1 pF in the picofarad range
    // up to 9100 mF = 9.1 F in the millifarad range.
    const auto e = shippedStandardValues();
    struct Row {
        double farads;
        const char* message; // "" when the value is taken
    } rows[] = {
        {1e-12, ""},
        {0.5e-12, "Capacitor value is below the smallest standard capacitor, try again"},
        {1e-312, "Capacitor value is below the smallest standard capacitor, try again"},
        {4.7e-9, ""},
        {9.1, ""},
        {9.2, "Capacitor value is above the largest standard capacitor, try again"},
        {1e294, "Capacitor value is above the largest standard capacitor, try again"},
    };
    for (const Row& row : rows) {
        const auto problem = capacitorOutsideStandard(row.farads, e);
        if (!*row.message) {
            EXPECT_FALSE(problem) << row.farads;
            continue;
        }
        ASSERT_TRUE(problem) << row.farads;
        EXPECT_EQ(problem->message, row.message);
        EXPECT_EQ(problem->field, Field::Capacitor);
    }
    EXPECT_FALSE(capacitorOutsideStandard(1e-15, {})) << "no list, nothing to snap to";
}

TEST(ActiveFilterDesign, ValuesTooLargeOrSmallToShow)
{
    const auto e = standardCapacitors();
    struct Row {
        Input in;
        Field blame;
        const char* message;
    } rows[] = {
        // Q = 1e21 from 1 pF: the band pass's input resistor 2Q/(w·C)/(2·gain)
        // is some 1e20 ohms, beyond twelve digits of kilohms.
        {{Type::BandPass, Polynomial::Butterworth, 1e12, 1e-9, 1e-12}, Field::Frequency,
         "R11 would be too large to show, check the values entered"},
        // 10/fc uF at 1e12 Hz is 1e-5 pF, which stays in its own decade.
        {{Type::BandPass, Polynomial::Butterworth, 1e12, 1e-9, startingCapacitor(1e12)}, Field::Frequency,
         "C11 would be too small to show, check the values entered"},
        // 9.1 F at 1e15 Hz: R11 = 1/(2·0.5412·w·C) is about 1.6e-17 ohms.
        {{Type::HighPass, Polynomial::Butterworth, 1e15, 0, 9.1}, Field::Capacitor,
         "R11 would be too small to show, check the values entered"},
    };
    for (const Row& row : rows) {
        const auto v = design(row.in, e);
        ASSERT_TRUE(v.ok()) << row.message;
        const auto problem = firstPartOutsideShown(v.value(), row.blame);
        ASSERT_TRUE(problem) << row.message;
        EXPECT_EQ(problem->message, row.message);
        EXPECT_EQ(problem->field, row.blame);
    }
    const auto ordinary = design({Type::LowPass, Polynomial::Butterworth, 1000, 0, 1e-8}, e);
    ASSERT_TRUE(ordinary.ok());
    EXPECT_FALSE(firstPartOutsideShown(ordinary.value(), Field::Frequency));
}

TEST(ActiveFilterDesign, PartsHardToBuy)
{
    // Unity-gain Sallen-Key stages with the textbook stage qualities
    // (Butterworth 0.5412 and 1.3066, Chebyshev 3 dB 1.0765 and 5.5770):
    // high pass R1 = 1/(2Q·w·C), R2 = 2Q/(w·C); low pass C2 <= C1/(4Q²).
    const auto e = standardCapacitors();
    struct Row {
        const char* name;
        Input in;
        std::vector<std::pair<const char*, Reach>> hard;
    } rows[] = {
        {"1 kHz Butterworth low pass from 10 nF: resistors near 16 kilohms",
         {Type::LowPass, Polynomial::Butterworth, 1000, 0, 1e-8},
         {}},
        // C22 = 0.075 pF, pole 0.9503 MHz: R21 + R22 = 1/(Q·w·C22) = 400.4k,
        // R21·R22 = 1/(w²·C21·C22), so R21 = 252.0k.
        {"1 MHz Chebyshev 3 dB low pass from 10 pF: C12 2.0 pF, C22 0.075 pF, R21 252k",
         {Type::LowPass, Polynomial::Chebyshev3, 1e6, 0, startingCapacitor(1e6)},
         {{"C12", Reach::SmallCapacitor}, {"C22", Reach::SmallCapacitor}, {"R21", Reach::HighResistor}}},
        {"1 kHz Butterworth high pass from 1 uF: R11 147, R12 172, R21 60.9, R22 416 ohms",
         {Type::HighPass, Polynomial::Butterworth, 1000, 0, 1e-6},
         {{"R11", Reach::LowResistor}, {"R12", Reach::LowResistor}, {"R21", Reach::LowResistor},
          {"R22", Reach::LowResistor}}},
        {"1 kHz Butterworth high pass from 100 pF: R11 1.47, R12 1.72, R21 0.609, R22 4.16 megohms",
         {Type::HighPass, Polynomial::Butterworth, 1000, 0, 1e-10},
         {{"R11", Reach::HighResistor}, {"R12", Reach::HighResistor}, {"R21", Reach::HighResistor},
          {"R22", Reach::HighResistor}}},
    };
    for (const Row& row : rows) {
        const auto v = design(row.in, e);
        ASSERT_TRUE(v.ok()) << row.name;
        const auto hard = hardToBuy(v.value());
        ASSERT_EQ(hard.size(), row.hard.size()) << row.name;
        for (std::size_t i = 0; i < hard.size(); ++i) {
            EXPECT_STREQ(hard[i].part.name, row.hard[i].first) << row.name;
            EXPECT_EQ(hard[i].reach, row.hard[i].second) << row.name;
        }
    }
    const auto chebyshev = design({Type::LowPass, Polynomial::Chebyshev3, 1e6, 0, startingCapacitor(1e6)}, e);
    ASSERT_TRUE(chebyshev.ok());
    // C22 <= 10 pF/(4·5.5770²) = 0.0804 pF: the largest E24 value not above it
    // in its decade is 0.075 pF (8.2 is nearer to 8.04 but above it).
    EXPECT_NEAR(chebyshev.value().stages[1].c2, 0.075e-12, 1e-27);
}

TEST(ActiveFilterDesign, ButterworthBandPassWorkedExample)
{
    // 1000 Hz, 1000 Hz wide (Q 1), 10 nF: stages at 693.19 Hz and 1442.6 Hz
    // with quality and gain 1.5102.
    const auto result = design({Type::BandPass, Polynomial::Butterworth, 1000, 1000, startingCapacitor(1000)},
                               standardCapacitors());
    ASSERT_TRUE(result.ok());
    const auto& v = result.value();
    EXPECT_NEAR(v.targets[0].frequency, 693.19, 0.03);
    EXPECT_NEAR(v.targets[1].frequency, 1442.6, 0.1);
    EXPECT_NEAR(v.targets[0].quality, 1.5102, 1e-4);
    EXPECT_NEAR(v.targets[0].gain, 1.5102, 1e-4);
    for (const auto& s : v.stages) {
        EXPECT_DOUBLE_EQ(s.c1, 10e-9);
        EXPECT_DOUBLE_EQ(s.c2, 10e-9);
    }
    EXPECT_NEAR(v.stages[0].r3, 69.35e3, 5);
    EXPECT_NEAR(v.stages[0].r1, 22.96e3, 5);
    EXPECT_NEAR(v.stages[1].r3, 33.32e3, 5);
    EXPECT_NEAR(v.stages[1].r1, 11.03e3, 5);
}

} // namespace
