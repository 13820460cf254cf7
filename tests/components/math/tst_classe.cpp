// Class E output network: the worked designs, the infinite-Q limits of the
// classic class E solution, the output pi network checked as a circuit, and
// the entries that have no design.
#include "ClassEMath.h"
#include "Units.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>

using classe::Field;
using classe::Inputs;
using units::kMHz;
using units::kMicrohenry;
using units::kPicofarad;

namespace {

Inputs sevenMHz()
{
    return {.vcc = 12, .power = 5, .vsat = 0.5, .frequency = 7 * kMHz, .q = 5, .devices = 1,
            .coss = 50 * kPicofarad, .rds = 0.2};
}

TEST(ClassEMath, WorkedDesigns)
{
    struct Row {
        const char* what;
        Inputs in;
        double r, totalC, c1, c2, l2, l1, c3, c4, c5, l3; // ohms, pF, uH
    };
    const Row rows[] = {
        {"5 W at 7 MHz", sevenMHz(), 13.665, 354.268, 304.268, 445.703, 1.553, 52.233, 869.832, 289.944, 869.832,
         0.446},
        {"25 W at 14 MHz, two devices",
         {.vcc = 24, .power = 25, .vsat = 1, .frequency = 14 * kMHz, .q = 7, .devices = 2, .coss = 100 * kPicofarad},
         11.346, 206.418, 6.418, 172.924, 0.903, 30.359, 477.290, 477.290 / 3, 477.290, 0.203},
    };
    for (const Row& row : rows) {
        const auto r = classe::design(row.in);
        ASSERT_TRUE(r.ok()) << row.what << ": " << r.problem().message;
        const classe::Values& v = r.value();
        EXPECT_NEAR(v.r, row.r, 5e-4) << row.what;
        EXPECT_NEAR(v.totalC / kPicofarad, row.totalC, 5e-4) << row.what;
        EXPECT_NEAR(v.c1 / kPicofarad, row.c1, 5e-4) << row.what;
        EXPECT_NEAR(v.c2 / kPicofarad, row.c2, 5e-4) << row.what;
        EXPECT_NEAR(v.l2 / kMicrohenry, row.l2, 5e-4) << row.what;
        EXPECT_NEAR(v.l1 / kMicrohenry, row.l1, 5e-4) << row.what;
        EXPECT_NEAR(v.c3 / kPicofarad, row.c3, 5e-4) << row.what;
        EXPECT_NEAR(v.c4 / kPicofarad, row.c4, 5e-4) << row.what;
        EXPECT_NEAR(v.c5 / kPicofarad, row.c5, 5e-4) << row.what;
        EXPECT_NEAR(v.l3 / kMicrohenry, row.l3, 5e-4) << row.what;
    }
}

// With a very high loaded Q the design tends to the classic infinite-Q
// class E solution: R = 0.5768 (Vcc - Vsat)^2 / P and a shunt susceptance
// of 0.1836 / R (Sokal and Sokal, IEEE JSSC 1975); the curve fit's leading
// 0.99866 keeps the shunt capacitance 0.13 % below the exact figure.
TEST(ClassEMath, HighQTendsToTheClassicSolution)
{
    Inputs in = sevenMHz();
    in.q = 1e6;
    const auto r = classe::design(in);
    ASSERT_TRUE(r.ok());
    const double w = units::kTwoPi * in.frequency;
    EXPECT_NEAR(r.value().r / (11.5 * 11.5 / 5), 0.5768, 1e-4);
    EXPECT_NEAR(w * r.value().r * r.value().totalC, 0.1836, 3e-4);
    EXPECT_NEAR(r.value().l1 / r.value().l2, 33.624, 1e-9);
}

// The output network as a circuit: C3 to ground, L3 with C4 across it in
// the series arm, C5 to ground and the 50-ohm antenna. At f it shows the
// load resistance R to the amplifier; at 2f the L3 || C4 trap resonates and
// the series arm blocks the harmonic.
TEST(ClassEMath, OutputNetworkMatchesAndTrapsTheSecondHarmonic)
{
    using C = std::complex<double>;
    for (const double q : {2.5, 5.0, 10.0})
        for (const double mhz : {1.8, 7.0, 144.0}) {
            Inputs in = sevenMHz();
            in.q = q;
            in.frequency = mhz * kMHz;
            in.coss = 0; // at 144 MHz 50 pF is more than the whole shunt capacitance
            const auto r = classe::design(in);
            ASSERT_TRUE(r.ok()) << r.problem().message;
            const classe::Values& v = r.value();
            const auto parallel = [](C a, C b) { return a * b / (a + b); };
            const auto inputImpedance = [&](double f) {
                const double w = units::kTwoPi * f;
                const C zc3(0, -1 / (w * v.c3)), zc5(0, -1 / (w * v.c5));
                const C arm = parallel(C(0, w * v.l3), C(0, -1 / (w * v.c4)));
                return parallel(zc3, arm + parallel(zc5, C(classe::kAntenna, 0)));
            };
            const C z = inputImpedance(in.frequency);
            EXPECT_NEAR(z.real(), v.r, v.r * 1e-9) << q << " " << mhz;
            EXPECT_NEAR(z.imag(), 0, v.r * 1e-9) << q << " " << mhz;
            const double w2 = 2 * units::kTwoPi * in.frequency;
            EXPECT_NEAR(w2 * w2 * v.l3 * v.c4, 1, 1e-12);
        }
}

// Above Sokal's limit the series capacitor is positive; at or below it the
// fit has its pole or turns negative, and the design is refused.
TEST(ClassEMath, LoadedQAtOrBelowTheLimitIsRefused)
{
    for (const double q : {1.79, 1.8, 2.0, 3.0, 50.0}) {
        Inputs in = sevenMHz();
        in.q = q;
        const auto r = classe::design(in);
        ASSERT_TRUE(r.ok()) << q;
        EXPECT_GT(r.value().c2, 0) << q;
        EXPECT_GT(r.value().r, 0) << q;
        EXPECT_GT(r.value().totalC, 0) << q;
    }
    for (const double q : {1.7879, 1.5, 1.0, 0.104823, 0.0, -3.0}) {
        Inputs in = sevenMHz();
        in.q = q;
        const auto r = classe::design(in);
        ASSERT_FALSE(r.ok()) << q;
        EXPECT_EQ(r.problem().field, Field::LoadedQ) << q;
    }
}

TEST(ClassEMath, EntriesWithoutADesignAreRefused)
{
    struct Row {
        const char* what;
        void (*change)(Inputs&);
        Field field;
    };
    const Row rows[] = {
        {"power 0", [](Inputs& i) { i.power = 0; }, Field::Power},
        {"power negative", [](Inputs& i) { i.power = -5; }, Field::Power},
        {"frequency 0", [](Inputs& i) { i.frequency = 0; }, Field::Frequency},
        {"supply at saturation", [](Inputs& i) { i.vsat = 12; }, Field::SupplyVoltage},
        {"supply below saturation", [](Inputs& i) { i.vcc = 0.2; }, Field::SupplyVoltage},
        {"no devices", [](Inputs& i) { i.devices = 0; }, Field::Devices},
        {"half a device", [](Inputs& i) { i.devices = 2.5; }, Field::Devices},
        // Eight devices of 50 pF hold 400 pF, more than the 354.268 pF needed.
        {"devices above the total C", [](Inputs& i) { i.devices = 8; }, Field::Coss},
        {"negative Coss", [](Inputs& i) { i.coss = -1e-12; }, Field::Coss},
    };
    for (const Row& row : rows) {
        Inputs in = sevenMHz();
        row.change(in);
        const auto r = classe::design(in);
        ASSERT_FALSE(r.ok()) << row.what;
        EXPECT_EQ(r.problem().field, row.field) << row.what;
    }
    Inputs tiny = sevenMHz();
    tiny.power = 1e-320;
    EXPECT_FALSE(classe::design(tiny).ok());
}

// The devices' own capacitance is part of the shunt capacitance: the
// external capacitor makes up the rest, down to none at all when the devices
// hold exactly the total. Rds does not enter the design.
TEST(ClassEMath, DeviceCapacitanceAndRds)
{
    Inputs in = sevenMHz();
    in.devices = 7;
    const auto r = classe::design(in);
    ASSERT_TRUE(r.ok());
    EXPECT_NEAR(r.value().c1 / kPicofarad, 354.268 - 350, 5e-4);
    in.rds = 100;
    EXPECT_EQ(classe::design(in).value().c1, r.value().c1);
    in.devices = 1;
    in.coss = r.value().totalC;
    EXPECT_TRUE(classe::design(in).ok());
    in.coss = r.value().totalC * (1 + 1e-9);
    EXPECT_EQ(classe::design(in).problem().field, Field::Coss);
}

} // namespace
