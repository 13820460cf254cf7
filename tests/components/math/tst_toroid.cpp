// A coil on a toroid core and the two L networks: the worked examples, the
// closed forms they come from, and the inputs that have no coil.
#include "ToroidMath.h"

#include <cmath>
#include <complex>
#include <numbers>

#include <gtest/gtest.h>

namespace {

using toroid::Coil;
using toroid::Field;
using toroid::MatchField;

constexpr long double kAL20 = 20e-9L; // 20 nH per turn squared (200 uH per 100 turns)
constexpr long double kTwoPi = 2 * std::numbers::pi_v<long double>;

Coil coil(long double mhz, long double uh, long double pf, long double ohms, long double turns)
{
    return {mhz * 1e6L, uh * 1e-6L, pf * 1e-12L, ohms, turns};
}

TEST(ToroidCoil, FillsInWhatFollowsFromTheGivenValues)
{
    struct Case {
        const char* name;
        Coil given;
        double mhz, uh, pf, ohms, turns; // expected, to 0.005
    };
    const Case cases[] = {
        // The worked examples: Z = 2 pi f L, C = 1 / (2 pi f Z), N = sqrt(L / AL).
        {"F and L", coil(7.1, 10, 0, 0, 0), 7.1, 10, 50.2488, 446.1061, 22.3607},
        {"turns alone", coil(0, 0, 0, 0, 20), 0, 8, 0, 0, 20},
        {"L and C", coil(0, 10, 100, 0, 0), 5.0329, 10, 100, 316.2278, 22.3607},
        // F and C: Z = 1 / (2 pi f C), L = Z / (2 pi f).
        {"F and C", coil(14, 0, 100, 0, 0), 14, 1.29236, 100, 113.6821, 8.03853},
        // F and Z: L = Z / (2 pi f), then C from F and Z.
        {"F and Z", coil(10, 0, 0, 50, 0), 10, 0.795775, 318.3099, 50, 6.30783},
        // F and turns: L = AL N^2 = 2 uH.
        {"F and turns", coil(10, 0, 0, 0, 10), 10, 2, 126.6515, 125.6637, 10},
        // With F given the first positive one of L, C, Z, turns decides.
        {"L before C", coil(7.1, 10, 999, 999, 999), 7.1, 10, 50.2488, 446.1061, 22.3607},
        // C and Z without F: F = 1 / (2 pi C Z), then L, then turns.
        {"C and Z", coil(0, 0, 200, 100, 0), 7.9577, 2, 200, 100, 10},
        // Z and turns: L from turns, F = Z / (2 pi L), C from F and Z.
        {"Z and turns", coil(0, 0, 0, 100, 10), 7.9577, 2, 200, 100, 10},
        {"nothing given", coil(0, 0, 0, 0, 0), 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        const auto r = toroid::solve(c.given, kAL20);
        ASSERT_TRUE(r.ok()) << c.name;
        EXPECT_NEAR(double(r.value().frequency / 1e6L), c.mhz, 5e-3) << c.name;
        EXPECT_NEAR(double(r.value().inductance / 1e-6L), c.uh, 5e-3) << c.name;
        EXPECT_NEAR(double(r.value().capacitance / 1e-12L), c.pf, 5e-3) << c.name;
        EXPECT_NEAR(double(r.value().reactance), c.ohms, 5e-3) << c.name;
        EXPECT_NEAR(double(r.value().turns), c.turns, 5e-3) << c.name;
    }
}

TEST(ToroidCoil, ResultsResonate)
{
    // Whatever decided them, F, L and C come out resonant and Z is both reactances.
    for (const Coil& given : {coil(7.1, 10, 0, 0, 0), coil(0, 10, 100, 0, 0), coil(0, 0, 0, 100, 10)}) {
        const Coil c = toroid::solve(given, kAL20).value();
        EXPECT_NEAR(double(c.frequency * kTwoPi * std::sqrt(c.inductance * c.capacitance)), 1.0, 1e-12);
        EXPECT_NEAR(double(kTwoPi * c.frequency * c.inductance / c.reactance), 1.0, 1e-12);
        EXPECT_NEAR(double(kAL20 * c.turns * c.turns / c.inductance), 1.0, 1e-12);
    }
}

TEST(ToroidCoil, RefusesWhatHasNoCoil)
{
    struct Case {
        Coil given;
        long double al;
        const char* message;
        std::optional<Field> field;
    };
    const Case cases[] = {
        {coil(7.1, 10, 0, 0, 0), 0, "You must select a core type", std::nullopt},
        {coil(0, -10, 0, 0, 0), kAL20, "Inductance cannot be negative, try again", Field::Inductance},
        {coil(-7.1, 10, 0, 0, 0), kAL20, "Frequency cannot be negative, try again", Field::Frequency},
        {coil(0, 0, -100, 100, 0), kAL20, "Capacitance cannot be negative, try again", Field::Capacitance},
        {coil(0, 0, 0, 100, -3), kAL20, "Turns cannot be negative, try again", Field::Turns},
        // Entries beyond what the edits show (1e-9 to 1e12 in MHz, uH, pF, ohms, turns).
        {{1e-300L, 1e-300L, 0, 0, 0}, kAL20, "Frequency is too small, try again", Field::Frequency},
        {coil(1e300, 10, 0, 0, 0), kAL20, "Frequency is too large, try again", Field::Frequency},
        {coil(7.1, 0, 0, 0, 1e13), kAL20, "Turns is too large, try again", Field::Turns},
        // 2e-9 MHz and 2e-9 uH: C = 1 / ((2 pi f)^2 L) = 3.17e18 F, 3.17e30 pF.
        {coil(2e-9, 2e-9, 0, 0, 0), kAL20, "Capacitance would be too large to show, check the values entered",
         std::nullopt},
        // 1e6 MHz and 1e6 uH: C = 1 / ((2 pi f)^2 L) = 2.5e-14 pF.
        {coil(1e6, 1e6, 0, 0, 0), kAL20, "Capacitance would be too small to show, check the values entered",
         std::nullopt},
        // 100 MHz and 2e9 uH: Z = 2 pi f L = 1.26e12 ohms (C = 1.27e-9 pF still shows).
        {coil(100, 2e9, 0, 0, 0), kAL20, "Reactance would be too large to show, check the values entered",
         std::nullopt},
    };
    for (const Case& c : cases) {
        const auto r = toroid::solve(c.given, c.al);
        ASSERT_FALSE(r.ok()) << c.message;
        EXPECT_EQ(r.problem().message, c.message);
        EXPECT_EQ(r.problem().field, c.field) << c.message;
    }
}

TEST(ToroidCoil, EntriesWithinWhatTheEditsShow)
{
    struct Case {
        const char* name;
        Field field;
        double shown;
        const char* message; // none: the entry fits
    };
    const Case cases[] = {
        {"zero means not given", Field::Frequency, 0, nullptr},
        {"largest shown", Field::Reactance, 9.99e11, nullptr},
        {"smallest shown", Field::Capacitance, 1e-9, nullptr},
        {"twelve integer digits", Field::Turns, 1e12, "Turns is too large, try again"},
        {"below a thousandth of a millionth", Field::Capacitance, 1e-10, "Capacitance is too small, try again"},
        {"huge inductance", Field::Inductance, 1e300, "Inductance is too large, try again"},
        {"tiny negative", Field::Frequency, -1e-300, "Frequency is too small, try again"},
    };
    for (const Case& c : cases) {
        const auto p = toroid::entryOutside(c.field, c.shown);
        ASSERT_EQ(p.has_value(), c.message != nullptr) << c.name;
        if (p) {
            EXPECT_EQ(p->message, c.message) << c.name;
            EXPECT_EQ(p->field, c.field) << c.name;
        }
    }
}

// The impedance looking into the network's Z1 side with Z2 on the other.
std::complex<long double> inputImpedance(bool seriesCoil, const toroid::LNetwork& n, long double z2)
{
    using C = std::complex<long double>;
    const C series = seriesCoil ? C(0, n.xl) : C(0, -n.xc);
    const C shunt = seriesCoil ? C(0, -n.xc) : C(0, n.xl);
    return series + shunt * z2 / (shunt + z2);
}

TEST(ToroidMatch, BothNetworksMatchZ1ToZ2)
{
    const auto m = toroid::match(14e6L, 50, 200, kAL20);
    ASSERT_TRUE(m.ok());
    const toroid::LNetwork& a = m.value().first;
    const toroid::LNetwork& b = m.value().second;
    // The worked example.
    EXPECT_NEAR(double(a.xl), 86.6025, 1e-4);
    EXPECT_NEAR(double(a.xc), 115.4701, 1e-4);
    EXPECT_NEAR(double(a.inductance * 1e6L), 0.984516, 1e-6);
    EXPECT_NEAR(double(a.capacitance * 1e12L), 98.4516, 1e-4);
    EXPECT_NEAR(double(a.turns), 7.01611, 1e-5);
    EXPECT_NEAR(double(b.inductance * 1e6L), 1.312688, 1e-6);
    EXPECT_NEAR(double(b.capacitance * 1e12L), 131.2688, 1e-4);
    EXPECT_NEAR(double(b.turns), 8.10151, 1e-5);
    EXPECT_DOUBLE_EQ(double(b.xl), double(a.xc));
    EXPECT_DOUBLE_EQ(double(b.xc), double(a.xl));
    // Each network, built from its reactances, presents Z1 (resistive) when loaded with Z2.
    for (const auto& [seriesCoil, n] : {std::pair{true, a}, std::pair{false, b}}) {
        const auto z = inputImpedance(seriesCoil, n, 200);
        EXPECT_NEAR(double(z.real()), 50, 1e-9);
        EXPECT_NEAR(double(z.imag()), 0, 1e-9);
    }
}

TEST(ToroidMatch, RefusesImpedancesWithoutANetwork)
{
    struct Case {
        long double f, z1, z2, al;
        const char* message;
        std::optional<MatchField> field;
    };
    const Case cases[] = {
        {14e6L, 50, 200, 0, "You must select a core type", std::nullopt},
        {14e6L, 50, 50, kAL20, "Impedance Z2 must be greater than Z1, try again", MatchField::Z2},
        {14e6L, 200, 50, kAL20, "Impedance Z2 must be greater than Z1, try again", MatchField::Z2},
        {14e6L, 0, 50, kAL20, "Impedance Z1 must be greater than zero, try again", MatchField::Z1},
        {14e6L, -50, 50, kAL20, "Impedance Z1 must be greater than zero, try again", MatchField::Z1},
        {0, 50, 200, kAL20, "Frequency must be greater than zero, try again", MatchField::Frequency},
        {1e-300L, 50, 200, kAL20, "Frequency is too small, try again", MatchField::Frequency},
        {14e6L, 50, 1e13L, kAL20, "Impedance Z2 is too large, try again", MatchField::Z2},
        // 1.2e-9 MHz: L = XL / w = 86.6 / 7.54e-3 = 1.15e10 uH still shows, C = 1 / (w XC) = 1.15e12 pF does not.
        {1.2e-3L, 50, 200, kAL20, "Capacitance would be too large to show, check the values entered",
         MatchField::Frequency},
    };
    for (const Case& c : cases) {
        const auto r = toroid::match(c.f, c.z1, c.z2, c.al);
        ASSERT_FALSE(r.ok()) << c.message;
        EXPECT_EQ(r.problem().message, c.message);
        EXPECT_EQ(r.problem().field, c.field) << c.message;
    }
}

} // namespace
