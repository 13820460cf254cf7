// The RF toroids panel: a core's data with its units, the worked coil and
// network examples on a core of AL 20, the messages, entries and results
// beyond what the panel shows, and no core after the panel opens again.
#include "FreshRun.h"
#include "PanelHarness.h"

#include <QJsonArray>

#include <gtest/gtest.h>

namespace {

// T-130-1: 200 uH per 100 turns, AL 20 nH per turn squared.
constexpr const char* kCoreAL20 = "pick:cboCores=T-130-1";

// Frequency in MHz, inductance in uH, capacitance in pF, impedance in ohms, turns. The entries and
// the expected texts below follow this order, so a change here has to be made in those rows too.
const char* const kCoil[] = {"edF1", "edL1", "edC1", "edZ1", "edT1"};

// Fills the coil calculator and runs it. A "0" stands for a value that is not known, which the
// panel works out if the others allow it.
void enterCoil(PanelHarness& h, const char* f, const char* l, const char* c, const char* z, const char* t)
{
    const char* values[] = {f, l, c, z, t};
    // The bound must match the length of both arrays, which are walked side by side.
    for (int i = 0; i < 5; ++i)
        h.step(QStringLiteral("set:%1=%2").arg(QLatin1String(kCoil[i]), QLatin1String(values[i])));
    h.step(QStringLiteral("click:btnCalculate"));
}

// Both calculators with results on a core of AL 20: the networks for 50 to
// 200 ohms at 14 MHz, the coil at 7.1 MHz and 10 uH.
void designBoth(PanelHarness& h)
{
    // The core is picked first because both calculators refuse to run without one.
    h.steps({kCoreAL20, "set:edf1_lc=14", "set:edz1_lc=50", "set:edz2_lc=200", "click:btnCalc_LC"});
    enterCoil(h, "7.1", "10", "0", "0", "0");
}

// Reads the five coil edits back as one list, so a single comparison covers the values computed
// and those that had to stay as entered.
std::vector<QString> coil(const PanelHarness& h)
{
    std::vector<QString> shown;
    for (const char* name : kCoil)
        shown.push_back(h.text(name));
    return shown;
}

TEST(ToroidPanel, ShowsTheChosenCore)
{
    PanelHarness h(QStringLiteral("RF Toroids"));
    // A lower bound, not an exact count, so that cores can be added to the list without breaking
    // the test.
    EXPECT_GE(h.control(QStringLiteral("cboCores")).value(QStringLiteral("items")).toArray().size(), 100);
    h.step(QStringLiteral("pick:cboCores=FT-37-43"));
    EXPECT_EQ(h.text("txtPN"), "FT-37-43");
    // Fair-Rite: 420 mH per 1000 turns, that is 420 nH per turn squared.
    EXPECT_EQ(h.text("txtAL"), "420 nH/turn²");
    // Each size is given in both units, at 25.4 mm to the inch: 0.187 in is 4.7498 mm, shown as
    // 4.75. The halves are not rounded up: 9.525 mm shows as 9.52 and 3.175 mm as 3.17.
    EXPECT_EQ(h.text("txtOD"), "0.375 in / 9.52 mm");
    EXPECT_EQ(h.text("txtID"), "0.187 in / 4.75 mm");
    EXPECT_EQ(h.text("txtHT"), "0.125 in / 3.17 mm");
    EXPECT_TRUE(h.text("txtApp").contains(QStringLiteral("MHz")));
    for (const char* name : {"lblType1", "lblType2", "lblType3"})
        EXPECT_EQ(h.text(name), "FT-37-43") << name;
    // Micrometals: 49 uH per 100 turns, 4.9 nH per turn squared.
    h.step(QStringLiteral("pick:cboCores=T-50-2"));
    EXPECT_EQ(h.text("txtAL"), "4.9 nH/turn²");
}

// Three ways into the same relations: from frequency and inductance, from turns alone, and from
// inductance and capacitance.
TEST(ToroidPanel, WorkedCoils)
{
    struct Row {
        const char* entries[5];
        std::vector<QString> shown;
    };
    // First row: Z = 2 pi f L = 446.11 ohms, C = 1 / ((2 pi f)^2 L) = 50.25 pF, N = sqrt(10 uH /
    // 20 nH) = sqrt(500) = 22.36. Second: 20^2 x 20 nH = 8 uH, and with no frequency the rest
    // stays 0. Third: f = 1 / (2 pi sqrt(L C)) = 5.03 MHz and Z = sqrt(L / C) = 316.23 ohms.
    const Row rows[] = {
        {{"7.1", "10", "0", "0", "0"}, {"7.10", "10.00", "50.25", "446.11", "22.36"}},
        {{"0", "0", "0", "0", "20"}, {"0.00", "8.00", "0.00", "0.00", "20.00"}},
        {{"0", "10", "100", "0", "0"}, {"5.03", "10.00", "100.00", "316.23", "22.36"}},
    };
    for (const Row& r : rows) {
        PanelHarness h(QStringLiteral("RF Toroids"));
        h.step(QString::fromLatin1(kCoreAL20));
        EXPECT_EQ(coil(h), (std::vector<QString>{"0.00", "0.00", "0.00", "0.00", "0.00"}));
        enterCoil(h, r.entries[0], r.entries[1], r.entries[2], r.entries[3], r.entries[4]);
        EXPECT_EQ(coil(h), r.shown) << r.entries[0];
        EXPECT_TRUE(h.messages().empty());
        EXPECT_TRUE(h.errors().empty());
        // This Clear puts 0.00 back in the edits, whereas the one for the networks leaves its
        // edits blank.
        h.step(QStringLiteral("click:btnClear1"));
        EXPECT_EQ(coil(h), (std::vector<QString>{"0.00", "0.00", "0.00", "0.00", "0.00"}));
    }
}

TEST(ToroidPanel, SmallValuesKeepThreeSignificantDigits)
{
    PanelHarness h(QStringLiteral("RF Toroids"));
    h.step(QString::fromLatin1(kCoreAL20));
    // 0.004 pF at 7.1 MHz: Z = 1 / (2 pi f C) = 5.604 Mohm, L = 1 / ((2 pi f)^2 C) = 125.621 mH.
    enterCoil(h, "7.1", "0", "0.004", "0", "0");
    // Two decimals would turn this entry into 0.00, which the calculator takes as a value not
    // given.
    EXPECT_EQ(h.text("edC1"), "0.00400");
    EXPECT_TRUE(h.text("edZ1").startsWith(QStringLiteral("5604")));
    EXPECT_TRUE(h.text("edL1").startsWith(QStringLiteral("125621")));
    // 0.2 MHz and 0.05 uH: Z = 2 pi f L = 0.0628 ohm.
    h.steps({"click:btnClear1", "set:edF1=0.2", "set:edL1=0.05", "click:btnCalculate"});
    EXPECT_EQ(h.text("edZ1"), "0.0628");
    // A typed 0.00 is zero: C1 is 0 and gives nothing.
    h.steps({"click:btnClear1", "set:edF1=7.1", "set:edC1=0.004", "leave", "set:edC1=0.00", "leave",
             "click:btnCalculate"});
    // Had the earlier 0.004 pF been kept behind the typed zero, it would have resonated with 7.1
    // MHz and filled in L, Z and the turns. The frequency alone determines nothing.
    EXPECT_EQ(coil(h), (std::vector<QString>{"7.10", "0.00", "0.00", "0.00", "0.00"}));
}

// Matching 50 to 200 ohms takes Q = sqrt(200 / 50 - 1) = 1.732. The reactances are then 50 x Q =
// 86.60 ohms and 200 / Q = 115.47 ohms.
TEST(ToroidPanel, WorkedNetworks)
{
    PanelHarness h(QStringLiteral("RF Toroids"));
    h.steps({kCoreAL20, "set:edf1_lc=14", "set:edz1_lc=50", "set:edz2_lc=200", "click:btnCalc_LC"});
    // L = 86.60 ohms / (2 pi 14 MHz) = 0.9845 uH, three significant digits.
    EXPECT_EQ(h.text("edl1_lc"), "0.985");
    EXPECT_EQ(h.text("edC1_LC"), "98.45");
    // sqrt(0.9845 uH / 20 nH) = sqrt(49.2) = 7.02 turns.
    EXPECT_EQ(h.text("edT1_LC"), "7.02");
    EXPECT_EQ(h.text("lblxl1"), "86.60Ω");
    EXPECT_EQ(h.text("lblxc1"), "115.47Ω");
    // One click solves both networks. The second group receives the three entries as they were
    // typed, without added decimals.
    EXPECT_EQ(h.text("edf1_cl"), "14");
    EXPECT_EQ(h.text("edz1_cl"), "50");
    EXPECT_EQ(h.text("edz2_cl"), "200");
    // The second network swaps the two reactances: L = 115.47 ohms / (2 pi 14 MHz) = 1.31 uH, and
    // the capacitor now has 86.60 ohms, hence 131.27 pF.
    EXPECT_EQ(h.text("edL1_cl"), "1.31");
    EXPECT_EQ(h.text("edc1_cl"), "131.27");
    EXPECT_EQ(h.text("edt1_cl"), "8.10");
    EXPECT_EQ(h.text("lblxl_cl"), "115.47Ω");
    EXPECT_EQ(h.text("lblxc_cl"), "86.60Ω");
    // Clear empties the first group's edits only.
    h.step(QStringLiteral("click:btnClear_LC"));
    for (const char* name : {"edf1_lc", "edz1_lc", "edz2_lc", "edl1_lc", "edC1_LC", "edT1_LC"})
        EXPECT_EQ(h.text(name), "") << name;
    EXPECT_EQ(h.text("edL1_cl"), "1.31");
    EXPECT_EQ(h.text("lblxl1"), "86.60Ω");
    EXPECT_TRUE(h.messages().empty());
    EXPECT_TRUE(h.errors().empty());
}

// An entry that is not a number, or is out of order, gives one message and the focus, and the
// networks already on the panel stay.
TEST(ToroidPanel, ReportsAndKeepsTheResults)
{
    struct Row {
        std::vector<const char*> steps;
        const char* message;
        const char* focus;
    };
    // The coil's edits are checked when they are left, but a negative value is reported by
    // Calculate. The network's edits are checked by its button. Z2 equal to Z1 is refused like a
    // smaller one: Z2 / Z1 - 1 would be 0 at 50 ohms and negative at 20.
    const Row rows[] = {
        {{"set:edF1=abc", "leave"}, "Frequency is not a numerical value", "edF1"},
        {{"set:edL1=", "leave"}, "Inductor is not a numerical value", "edL1"},
        {{"set:edC1=1,5", "leave"}, "Capicator is not a numerical value", "edC1"},
        {{"set:edZ1=x", "leave"}, "Impedance is not a numerical value", "edZ1"},
        {{"set:edT1=-", "leave"}, "Turns is not a numerical value", "edT1"},
        {{"click:btnClear1", "set:edL1=-10", "click:btnCalculate"}, "Inductance cannot be negative, try again", "edL1"},
        {{"set:edf1_lc=x", "click:btnCalc_LC"}, "Frequency is not a numerical value, try again", "edf1_lc"},
        {{"set:edz1_lc=", "click:btnCalc_LC"}, "Impedance Z1 is not a numerical value, try again", "edz1_lc"},
        {{"set:edz2_lc=a", "click:btnCalc_LC"}, "Impedance Z2 is not a numerical value, try again", "edz2_lc"},
        {{"set:edz2_lc=50", "click:btnCalc_LC"}, "Impedance Z2 must be greater than Z1, try again", "edz2_lc"},
        {{"set:edz2_lc=20", "click:btnCalc_LC"}, "Impedance Z2 must be greater than Z1, try again", "edz2_lc"},
        {{"set:edz1_lc=0", "click:btnCalc_LC"}, "Impedance Z1 must be greater than zero, try again", "edz1_lc"},
        {{"set:edf1_lc=0", "click:btnCalc_LC"}, "Frequency must be greater than zero, try again", "edf1_lc"},
    };
    for (const Row& r : rows) {
        PanelHarness h(QStringLiteral("RF Toroids"));
        designBoth(h);
        for (const char* s : r.steps)
            h.step(QString::fromLatin1(s));
        EXPECT_EQ(h.messages(), std::vector<QString>{r.message});
        EXPECT_EQ(h.focus(), r.focus) << r.message;
        EXPECT_EQ(h.text("edC1_LC"), "98.45") << r.message;
        EXPECT_EQ(h.text("lblxl_cl"), "115.47Ω") << r.message;
        EXPECT_TRUE(h.errors().empty()) << r.message;
        // This picks out the rows about the coil. They leave the loop here, one of them because
        // its Clear has already reset edZ1. In the network rows the coil's result must have
        // survived.
        if (QLatin1String(r.focus).startsWith(QLatin1String("ed")) && !QLatin1String(r.focus).endsWith(QLatin1String("_lc")))
            continue; // the coil's own edit holds what was typed
        EXPECT_EQ(h.text("edZ1"), "446.11") << r.message;
    }
}

// The choice of core must not outlive the visit to the panel, neither on the labels nor in the
// calculators.
TEST(ToroidPanel, OpenedAgainItHasNoCore)
{
    PanelHarness h(QStringLiteral("RF Toroids"));
    h.step(QString::fromLatin1(kCoreAL20));
    h.step(QStringLiteral("open:Tuned Circuit"));
    h.step(QStringLiteral("open:RF Toroids"));
    // An index of -1 is a combo box with no item chosen.
    EXPECT_EQ(h.control(QStringLiteral("cboCores")).value(QStringLiteral("index")).toInt(), -1);
    EXPECT_EQ(h.text("txtAL"), "");
    EXPECT_EQ(h.text("lblType1"), "");
    // Nothing shown, nothing computed: neither calculator uses the core chosen before.
    enterCoil(h, "7.1", "10", "0", "0", "0");
    h.steps({"set:edf1_lc=14", "set:edz1_lc=50", "set:edz2_lc=200", "click:btnCalc_LC"});
    // One message from each calculator, although their entries are all valid.
    EXPECT_EQ(h.messages(), (std::vector<QString>{"You must select a core type", "You must select a core type"}));
    EXPECT_EQ(h.text("edT1"), "0.00");
    EXPECT_EQ(h.text("edT1_LC"), "");
    // Choosing one shows it and computes with it.
    h.step(QStringLiteral("pick:cboCores=FT-37-43"));
    // The 7.1 MHz and 10 uH typed before are still there, so choosing a core is all that was
    // lacking.
    h.step(QStringLiteral("click:btnCalculate"));
    // N = sqrt(L / AL) = sqrt(10 uH / 420 nH) = 4.88.
    EXPECT_EQ(h.text("edT1"), "4.88");
}

// Unlike entries that are not numbers, a network entry or result out of range takes the old
// networks off the panel. A fault in the coil calculator leaves them in place.
TEST(ToroidPanel, EntriesAndResultsBeyondWhatShows)
{
    struct Row {
        const char* name;
        std::vector<const char*> steps;
        const char* message;
        // When a result is too large no single coil entry is at fault, so the focus stays on the
        // button. The network calculator goes to its frequency instead.
        const char* focus;
        bool networksCleared;
    };
    const Row rows[] = {
        {"huge frequency typed", {"set:edF1=1e300", "leave"}, "Frequency is too large, try again", "edF1", false},
        {"tiny capacitance typed", {"set:edC1=1e-300", "leave"}, "Capacitance is too small, try again", "edC1", false},
        {"huge turns typed", {"set:edT1=1e13", "leave"}, "Turns is too large, try again", "edT1", false},
        // 2e-9 MHz and 2e-9 uH resonate with C = 1 / ((2 pi f)^2 L) = 3.2e30 pF.
        {"resonating capacitance",
         {"click:btnClear1", "set:edF1=2e-9", "set:edL1=2e-9", "click:btnCalculate"},
         "Capacitance would be too large to show, check the values entered", "btnCalculate", false},
        {"huge network frequency", {"set:edf1_lc=1e300", "click:btnCalc_LC"}, "Frequency is too large, try again",
         "edf1_lc", true},
        {"tiny Z1", {"set:edz1_lc=1e-300", "click:btnCalc_LC"}, "Impedance Z1 is too small, try again", "edz1_lc",
         true},
        // 1.2e-9 MHz: C = 1 / (2 pi f XC) = 1.15e12 pF.
        {"network capacitance", {"set:edf1_lc=1.2e-9", "click:btnCalc_LC"},
         "Capacitance would be too large to show, check the values entered", "edf1_lc", true},
    };
    for (const Row& r : rows) {
        PanelHarness h(QStringLiteral("RF Toroids"));
        // Both calculators start with results, so there is something to be cleared or kept.
        designBoth(h);
        for (const char* s : r.steps)
            h.step(QString::fromLatin1(s));
        EXPECT_EQ(h.messages(), std::vector<QString>{r.message}) << r.name;
        EXPECT_EQ(h.focus(), r.focus) << r.name;
        EXPECT_TRUE(h.errors().empty()) << r.name;
        // The old networks no longer answer the entries: gone, never a 300-digit text.
        for (const char* name : {"edl1_lc", "edC1_LC", "edT1_LC", "lblxl1", "lblxc1", "edL1_cl", "edc1_cl", "edt1_cl",
                                 "lblxl_cl", "lblxc_cl"})
            EXPECT_EQ(h.text(name).isEmpty(), r.networksCleared) << r.name << " " << name;
        // The coil's edits must stay short in every row, including those that typed a number with
        // an exponent of 300.
        for (const char* name : kCoil)
            EXPECT_LE(h.text(name).size(), 16) << r.name << " " << name;
    }
}

// Runs the steps through freshRun and reads the outcome from the JSON it returns, with no core
// ever chosen.
TEST(ToroidPanel, WithoutACoreNeitherCalculatorRuns)
{
    const QJsonObject doc = freshRun(QStringLiteral("RF Toroids"),
                                     {QStringLiteral("set:edF1=7.1"), QStringLiteral("set:edL1=10"),
                                      QStringLiteral("click:btnCalculate"), QStringLiteral("set:edf1_lc=x"),
                                      QStringLiteral("click:btnCalc_LC")});
    QStringList messages;
    // The text of every event is collected, so an event of another kind would break the comparison
    // as well.
    for (const auto& e : doc.value(QStringLiteral("events")).toArray())
        messages << e.toObject().value(QStringLiteral("text")).toString();
    // The second message is about the core although the frequency is "x": the core is checked
    // before the entries are read.
    EXPECT_EQ(messages, QStringList({QStringLiteral("You must select a core type"),
                                     QStringLiteral("You must select a core type")}));
    const QJsonObject controls = doc.value(QStringLiteral("controls")).toObject();
    // Both calculators stay in their starting state, which is 0.00 for the coil and blank for the
    // network.
    EXPECT_EQ(controls.value(QStringLiteral("edZ1")).toObject().value(QStringLiteral("text")).toString(), "0.00");
    EXPECT_EQ(controls.value(QStringLiteral("edl1_lc")).toObject().value(QStringLiteral("text")).toString(), "");
}

} // namespace
