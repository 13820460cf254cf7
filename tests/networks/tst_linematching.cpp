// The line matching panel: line types and their velocity factors, the
// refusals and the order in which entries are read.
#include "PanelHarness.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <numbers>

namespace {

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
