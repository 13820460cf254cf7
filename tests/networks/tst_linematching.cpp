// Series-section line matching: the arithmetic against worked examples
// (ARRL-style 100 ohm and 25 + j10 ohm loads on 50 ohm line), the loads and
// surge impedances it refuses, and the panel's velocity factor handling.
#include "networks/LineMatchingMath.h"
#include "tests/support/PanelHarness.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <numbers>

namespace {

struct MatchCase {
    const char* name;
    linematch::Input in;
    double l1ft, l2ft, l1deg, l2deg;
};

class LineMatchingMath : public ::testing::TestWithParam<MatchCase> {};

TEST_P(LineMatchingMath, MatchesWorkedExample)
{
    const MatchCase& c = GetParam();
    const auto r = linematch::compute(c.in);
    ASSERT_TRUE(r.ok()) << r.problem().message;
    EXPECT_DOUBLE_EQ(r.value().freqMHz, c.in.freqMHz);
    EXPECT_NEAR(r.value().l1Feet, c.l1ft, 0.0005);
    EXPECT_NEAR(r.value().l2Feet, c.l2ft, 0.0005);
    EXPECT_NEAR(r.value().l1Degrees, c.l1deg, 0.005);
    EXPECT_NEAR(r.value().l2Degrees, c.l2deg, 0.005);
}

INSTANTIATE_TEST_SUITE_P(Worked, LineMatchingMath,
    ::testing::Values(
        MatchCase{"Resistive", {100, 0, 50, 14.2, 75, 0.66}, 1.901, 7.375, 14.96, 58.05},
        MatchCase{"Reactive", {25, 10, 50, 7.1, 75, 0.8}, 26.625, 20.342, 86.45, 66.05},
        // A negative principal value is the same match half a wave further on.
        MatchCase{"NegativeAngle", {25, 0, 50, 14.2, 75, 0.66}, 13.335, 7.375, 104.96, 58.05},
        // Z1 = sqrt(RL ZO) exactly: the quarter-wave transformer, at the load
        // for RL > ZO and a quarter wave from it for RL < ZO.
        MatchCase{"QuarterWaveAbove", {200, 0, 50, 7.1, 100, 0.66}, 0, 22.868, 0, 90},
        MatchCase{"QuarterWaveBelow", {12.5, 0, 50, 7.1, 100, 0.66}, 22.868, 22.868, 90, 90}),
    [](const auto& info) { return std::string(info.param.name); });

// The load seen through L1 of the line and then L2 of the section must be
// the line's own impedance: the match checked with the lossless line
// equation Zin = Z0 (ZL + j Z0 tan bl) / (Z0 + j ZL tan bl), independent of
// the design formulas.
std::complex<double> throughLine(std::complex<double> zl, double z0, double degrees)
{
    const std::complex<double> jt(0, std::tan(degrees * std::numbers::pi / 180));
    return z0 * (zl + z0 * jt) / (z0 + zl * jt);
}

TEST(LineMatchingMath, SectionMatchesTheLoadToTheLine)
{
    const linematch::Input loads[] = {
        {100, 0, 50, 14.2, 75, 0.66}, {25, 0, 50, 14.2, 75, 0.66}, {25, 10, 50, 7.1, 75, 0.8},
        {25, -10, 50, 7.1, 75, 0.8},  {150, 60, 50, 3.6, 120, 1},  {30, -40, 75, 28, 150, 0.66},
        {12.5, 0, 50, 7.1, 100, 0.66}, {200, 0, 50, 7.1, 100, 0.66},
    };
    for (const auto& in : loads) {
        const auto r = linematch::compute(in);
        ASSERT_TRUE(r.ok()) << r.problem().message;
        const auto& v = r.value();
        EXPECT_GE(v.l1Degrees, 0);
        EXPECT_LT(v.l1Degrees, 180);
        EXPECT_GE(v.l1Feet, 0);
        const auto atSection = throughLine({in.rl, in.zx}, in.zo, v.l1Degrees);
        const auto atSource = throughLine(atSection, in.z1, v.l2Degrees);
        EXPECT_NEAR(atSource.real(), in.zo, 1e-6 * in.zo) << in.rl << "+j" << in.zx;
        EXPECT_NEAR(atSource.imag(), 0, 1e-6 * in.zo) << in.rl << "+j" << in.zx;
        // Lengths in feet: the angle's share of a wavelength on the line, 984 VF / f.
        EXPECT_NEAR(v.l2Feet, v.l2Degrees / 360 * 984 * *in.vf / in.freqMHz, 1e-9);
    }
}

TEST(LineMatchingMath, RefusesLoadsAndSectionsThatCannotMatch)
{
    struct Row {
        linematch::Input in;
        const char* message;
        int field;
    };
    const Row rows[] = {
        {{0, 0, 50, 14.2, 75, 0.66}, "RL must be greater than zero, try again", linematch::FieldRL},
        {{-100, 0, 50, 14.2, 75, 0.66}, "RL must be greater than zero, try again", linematch::FieldRL},
        {{100, 0, 0, 14.2, 75, 0.66}, "ZO must be greater than zero, try again", linematch::FieldZO},
        {{100, 0, 50, 0, 75, 0.66}, "Frequency must be greater than zero, try again", linematch::FieldFrequency},
        {{50, 0, 50, 14.2, 75, 0.66}, "The load already matches the line, no matching section is needed",
         linematch::FieldRL},
        // sqrt(2) x 50 = 70.711 is the least a section can have for a 2:1 load.
        {{100, 0, 50, 14.2, 60, 0.66}, "Select another value of surge impeadence for this matching section",
         linematch::FieldZ1},
        {{100, 0, 50, 14.2, 0, 0.66}, "Select another value of surge impeadence for this matching section",
         linematch::FieldZ1},
        // Above that bound, yet too low for the reactive part of the load.
        {{25, 10, 50, 7.1, 71, 0.8}, "Surge impeadence Z1 is too low to match this load, select a higher value",
         linematch::FieldZ1},
        {{1e300, 0, 1e-300, 14.2, 1e300, 0.66},
         "Select another value of surge impeadence for this matching section", linematch::FieldZ1},
        {{100, 0, 50, 14.2, 75, 0}, "The velocity factor must be greater than 0 and not more than 1, try again",
         linematch::FieldVelocityFactor},
        {{100, 0, 50, 14.2, 75, -0.66}, "The velocity factor must be greater than 0 and not more than 1, try again",
         linematch::FieldVelocityFactor},
        {{100, 0, 50, 14.2, 75, 5}, "The velocity factor must be greater than 0 and not more than 1, try again",
         linematch::FieldVelocityFactor},
        {{100, 0, 50, 1e-307, 75, 1}, "The values entered are out of range, try again", -1},
        {{100, 0, 50, 14.2, 75, std::nullopt}, "Choose a transmission line type, try again", -1},
        // The section's (n - 1/n)^2 overflows although the angles would stay finite.
        {{50, 0, 1e5, 50, 1e300, 0.66}, "The values entered are out of range, try again", -1},
    };
    for (const Row& row : rows) {
        const auto r = linematch::compute(row.in);
        ASSERT_FALSE(r.ok()) << row.message;
        EXPECT_EQ(r.problem().message, row.message);
        EXPECT_EQ(r.problem().field, row.field) << row.message;
    }
}

// RL 100, Zx 0, ZO 50, Z1 75 at 14.2 MHz.
void enterExample(PanelHarness& h)
{
    h.steps({"set:edtlm_rl=100", "set:edtlm_zx=0", "set:edtlm_zo=50", "set:edtlm_z1=75", "set:edtlm_freq=14.2"});
}

TEST(LineMatchingPanel, ComputesForTheChosenLineType)
{
    PanelHarness h(QStringLiteral("Transmission Line Matching"));
    EXPECT_EQ(h.control("rgtlm_linetype").value("index").toInt(), -1);
    EXPECT_FALSE(h.control("edtlm_vf").value("visible").toBool());
    EXPECT_FALSE(h.control("lbltlm_vf").value("visible").toBool());
    EXPECT_EQ(h.text("lblTLM_L1ft"), "0");
    enterExample(h);
    h.steps({"pick:rgtlm_linetype=Regular polyethylene coaxial cable", "click:tlm_btnCalc"});
    EXPECT_EQ(h.text("LBLtlm_Freq"), "14.20");
    EXPECT_EQ(h.text("lblTLM_L1ft"), "1.901");
    EXPECT_EQ(h.text("lblTLM_L2ft"), "7.375");
    EXPECT_EQ(h.text("lblTLM_L1deg"), "14.96");
    EXPECT_EQ(h.text("lblTLM_L2Deg"), "58.05");
    EXPECT_FALSE(h.control("edtlm_vf").value("visible").toBool());
    EXPECT_TRUE(h.messages().empty());
}

TEST(LineMatchingPanel, WithoutALineTypeItAsksForOne)
{
    PanelHarness h(QStringLiteral("Transmission Line Matching"));
    enterExample(h);
    h.step("click:tlm_btnCalc");
    EXPECT_EQ(h.messages(), std::vector<QString>{"Choose a transmission line type, try again"});
    EXPECT_EQ(h.text("lblTLM_L1ft"), "0");
    EXPECT_EQ(h.text("lblTLM_L1deg"), "0");
}

TEST(LineMatchingPanel, TheDistanceIsNeverNegative)
{
    // RL 25 on 50 ohms: the principal angle is -75.04 degrees; the match half a wave on is at 104.96.
    PanelHarness h(QStringLiteral("Transmission Line Matching"));
    h.steps({"set:edtlm_rl=25", "set:edtlm_zx=0", "set:edtlm_zo=50", "set:edtlm_z1=75", "set:edtlm_freq=14",
             "pick:rgtlm_linetype=Regular polyethylene coaxial cable", "click:tlm_btnCalc"});
    EXPECT_EQ(h.text("lblTLM_L1deg"), "104.96");
    EXPECT_EQ(h.text("lblTLM_L1ft"), "13.525");
    EXPECT_EQ(h.text("lblTLM_L2Deg"), "58.05");
    EXPECT_EQ(h.text("lblTLM_L2ft"), "7.480");
    EXPECT_TRUE(h.messages().empty());
}

TEST(LineMatchingPanel, OtherRefusesAVelocityFactorOutsideZeroToOne)
{
    for (const char* typed : {"-0.66", "0", "5", "1.01"}) {
        PanelHarness h(QStringLiteral("Transmission Line Matching"));
        enterExample(h);
        h.steps({"pick:rgtlm_linetype=#1", "pick:rgtlm_linetype=Other"});
        h.step(QStringLiteral("set:edtlm_vf=%1").arg(QLatin1String(typed)));
        h.step("leave");
        EXPECT_EQ(h.messages(),
                  std::vector<QString>{"The velocity factor must be greater than 0 and not more than 1, try again"})
            << typed;
        EXPECT_EQ(h.focus(), "edtlm_vf") << typed;
        h.steps({"set:edtlm_vf=0.66", "leave", "click:tlm_btnCalc"});
        EXPECT_EQ(h.text("lblTLM_L1ft"), "1.901") << typed;
    }
    // "Other" chosen first: the field shows 0, which cannot be computed with.
    PanelHarness h(QStringLiteral("Transmission Line Matching"));
    enterExample(h);
    h.steps({"pick:rgtlm_linetype=Other", "click:tlm_btnCalc"});
    EXPECT_EQ(h.text("edtlm_vf"), "0");
    EXPECT_EQ(h.messages(),
              std::vector<QString>{"The velocity factor must be greater than 0 and not more than 1, try again"});
    EXPECT_EQ(h.focus(), "edtlm_vf");
    EXPECT_EQ(h.text("lblTLM_L1ft"), "0");
}

TEST(LineMatchingPanel, OtherShowsTheVelocityFactorInUseAndTakesTheUsersOwn)
{
    PanelHarness h(QStringLiteral("Transmission Line Matching"));
    h.steps({"pick:rgtlm_linetype=Teflon filled coaxial cable", "pick:rgtlm_linetype=Other"});
    EXPECT_EQ(h.text("edtlm_vf"), "0.7");
    EXPECT_TRUE(h.control("edtlm_vf").value("visible").toBool());
    EXPECT_TRUE(h.control("lbltlm_vf").value("visible").toBool());

    // 25 + j10 on 50 ohms with Z1 75 at 7.1 MHz: 26.625 ft at VF 0.8.
    h.steps({"set:edtlm_vf=0.8", "leave", "set:edtlm_rl=25", "set:edtlm_zx=10", "set:edtlm_zo=50",
             "set:edtlm_z1=75", "set:edtlm_freq=7.1", "click:tlm_btnCalc"});
    EXPECT_EQ(h.text("lblTLM_L1ft"), "26.625");
    EXPECT_EQ(h.text("lblTLM_L2ft"), "20.342");
    EXPECT_EQ(h.text("lblTLM_L1deg"), "86.45");
    EXPECT_EQ(h.text("lblTLM_L2Deg"), "66.05");

    // Choosing a listed type hides the field again and sets its own factor.
    h.steps({"pick:rgtlm_linetype=#1", "click:tlm_btnCalc"});
    EXPECT_FALSE(h.control("edtlm_vf").value("visible").toBool());
    EXPECT_EQ(h.text("lblTLM_L1ft"), "21.966"); // 86.45 degrees of 984 x 0.66 / 7.1 ft
    EXPECT_TRUE(h.messages().empty());
}

TEST(LineMatchingPanel, ABadVelocityFactorIsRefusedOnLeavingAndTheOldOneKept)
{
    PanelHarness h(QStringLiteral("Transmission Line Matching"));
    enterExample(h);
    h.steps({"pick:rgtlm_linetype=#1", "pick:rgtlm_linetype=Other", "set:edtlm_vf=fast", "leave"});
    EXPECT_EQ(h.messages(), std::vector<QString>{"Velocity Factor is not a numerical value, try again"});
    EXPECT_EQ(h.focus(), "edtlm_vf");
    h.steps({"set:edtlm_vf=0.66x", "click:tlm_btnCalc"});
    EXPECT_EQ(h.messages().size(), 2u);
    EXPECT_EQ(h.text("lblTLM_L1ft"), "1.901") << "computed with the factor 0.66 in force before";
}

TEST(LineMatchingPanel, AnUnsuitableSurgeImpedanceIsClearedAndNothingElseChanges)
{
    struct Row {
        std::vector<const char*> steps;
        const char* message;
    };
    const Row rows[] = {
        {{"set:edtlm_z1=60"}, "Select another value of surge impeadence for this matching section"},
        {{"set:edtlm_rl=25", "set:edtlm_zx=10", "set:edtlm_z1=71"},
         "Surge impeadence Z1 is too low to match this load, select a higher value"},
    };
    for (const Row& row : rows) {
        PanelHarness h(QStringLiteral("Transmission Line Matching"));
        enterExample(h);
        h.steps({"pick:rgtlm_linetype=#1", "click:tlm_btnCalc"});
        for (const char* s : row.steps)
            h.step(QString::fromUtf8(s));
        h.step("click:tlm_btnCalc");
        EXPECT_EQ(h.messages(), std::vector<QString>{row.message});
        EXPECT_EQ(h.text("edtlm_z1"), "");
        EXPECT_EQ(h.focus(), "edtlm_z1");
        EXPECT_EQ(h.text("lblTLM_L1ft"), "1.901");
        EXPECT_EQ(h.text("lblTLM_L2Deg"), "58.05");
    }
}

TEST(LineMatchingPanel, EntriesAreReadInOrderAndTheFirstBadOneReported)
{
    struct Row {
        std::vector<const char*> steps;
        const char* message;
        const char* focus;
    };
    // Each row spoils entries of a complete example.
    const Row rows[] = {
        {{"set:edtlm_rl=", "set:edtlm_zx=j10"}, "RL is not a numerical value, try again", "edtlm_rl"},
        {{"set:edtlm_zx=j10", "set:edtlm_zo=50 ohm"}, "ZX is not a numerical value, try again", "edtlm_zx"},
        {{"set:edtlm_zo=50 ohm", "set:edtlm_freq=?"}, "ZO is not a numerical value, try again", "edtlm_zo"},
        // The frequency is read before Z1, though it is entered after it.
        {{"set:edtlm_z1=?", "set:edtlm_freq=14.2.1"}, "Frequency is not a numerical value, try again", "edtlm_freq"},
        {{"set:edtlm_z1=?"}, "Z1 is not a numerical value, try again", "edtlm_z1"},
        {{"set:edtlm_zo=0"}, "ZO must be greater than zero, try again", "edtlm_zo"},
        {{"set:edtlm_freq=-3"}, "Frequency must be greater than zero, try again", "edtlm_freq"},
        {{"set:edtlm_rl=50"}, "The load already matches the line, no matching section is needed", "edtlm_rl"},
    };
    for (const Row& row : rows) {
        PanelHarness h(QStringLiteral("Transmission Line Matching"));
        enterExample(h);
        for (const char* s : row.steps)
            h.step(QString::fromUtf8(s));
        h.step("click:tlm_btnCalc");
        EXPECT_EQ(h.messages(), std::vector<QString>{row.message});
        EXPECT_EQ(h.focus(), row.focus) << row.message;
        EXPECT_EQ(h.text("LBLtlm_Freq"), "0") << row.message;
    }
}

} // namespace
