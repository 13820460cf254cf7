// The RF toroids panel: a core's data, the worked coil and network examples
// on a core of AL 20, the messages, and the core factor that outlives the panel.
#include "FreshRun.h"
#include "PanelHarness.h"

#include <QJsonArray>

#include <gtest/gtest.h>

namespace {

// T-130-1: 200 uH per 100 turns, AL 20 nH per turn squared.
constexpr const char* kCoreAL20 = "pick:cboCores=T-130-1";

const char* const kCoil[] = {"edF1", "edL1", "edC1", "edZ1", "edT1"};

void enterCoil(PanelHarness& h, const char* f, const char* l, const char* c, const char* z, const char* t)
{
    const char* values[] = {f, l, c, z, t};
    for (int i = 0; i < 5; ++i)
        h.step(QStringLiteral("set:%1=%2").arg(QLatin1String(kCoil[i]), QLatin1String(values[i])));
    h.step(QStringLiteral("click:btnCalculate"));
}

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
    EXPECT_GE(h.control(QStringLiteral("cboCores")).value(QStringLiteral("items")).toArray().size(), 100);
    h.step(QStringLiteral("pick:cboCores=FT-37-43"));
    EXPECT_EQ(h.text("txtPN"), "FT-37-43");
    EXPECT_EQ(h.text("txtAL"), "420");
    EXPECT_EQ(h.text("txtOD"), "0.375 / 9.52");
    EXPECT_EQ(h.text("txtID"), "0.187 / 4.75");
    EXPECT_EQ(h.text("txtHT"), "0.125 / 3.17");
    EXPECT_TRUE(h.text("txtApp").contains(QStringLiteral("MHz")));
    for (const char* name : {"lblType1", "lblType2", "lblType3"})
        EXPECT_EQ(h.text(name), "FT-37-43") << name;
    h.step(QStringLiteral("pick:cboCores=T-50-2"));
    EXPECT_EQ(h.text("txtAL"), "4.9");
}

TEST(ToroidPanel, WorkedCoils)
{
    struct Row {
        const char* entries[5];
        std::vector<QString> shown;
    };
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
        h.step(QStringLiteral("click:btnClear1"));
        EXPECT_EQ(coil(h), (std::vector<QString>{"0.00", "0.00", "0.00", "0.00", "0.00"}));
    }
}

TEST(ToroidPanel, ValuesKeepTheirPrecisionUntilReRead)
{
    PanelHarness h(QStringLiteral("RF Toroids"));
    h.step(QString::fromLatin1(kCoreAL20));
    // 0.004 pF shows as 0.00 but is still 0.004 pF: with 7.1 MHz it gives 5.6 Mohm.
    enterCoil(h, "7.1", "0", "0.004", "0", "0");
    EXPECT_EQ(h.text("edC1"), "0.00");
    EXPECT_TRUE(h.text("edZ1").startsWith(QStringLiteral("5604")));
    // Leaving the edit again reads the 0.00 it shows: C1 is 0 and gives nothing.
    h.steps({"click:btnClear1", "set:edF1=7.1", "set:edC1=0.004", "leave", "set:edC1=0.00", "leave",
             "click:btnCalculate"});
    EXPECT_EQ(coil(h), (std::vector<QString>{"7.10", "0.00", "0.00", "0.00", "0.00"}));
}

TEST(ToroidPanel, WorkedNetworks)
{
    PanelHarness h(QStringLiteral("RF Toroids"));
    h.steps({kCoreAL20, "set:edf1_lc=14", "set:edz1_lc=50", "set:edz2_lc=200", "click:btnCalc_LC"});
    EXPECT_EQ(h.text("edl1_lc"), "0.98");
    EXPECT_EQ(h.text("edC1_LC"), "98.45");
    EXPECT_EQ(h.text("edT1_LC"), "7.02");
    EXPECT_EQ(h.text("lblxl1"), "86.60Ω");
    EXPECT_EQ(h.text("lblxc1"), "115.47Ω");
    EXPECT_EQ(h.text("edf1_cl"), "14");
    EXPECT_EQ(h.text("edz1_cl"), "50");
    EXPECT_EQ(h.text("edz2_cl"), "200");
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

TEST(ToroidPanel, ReportsAndKeepsTheResults)
{
    struct Row {
        std::vector<const char*> steps;
        const char* message;
        const char* focus;
    };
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
        h.steps({kCoreAL20, "set:edf1_lc=14", "set:edz1_lc=50", "set:edz2_lc=200", "click:btnCalc_LC"});
        enterCoil(h, "7.1", "10", "0", "0", "0");
        for (const char* s : r.steps)
            h.step(QString::fromLatin1(s));
        EXPECT_EQ(h.messages(), std::vector<QString>{r.message});
        EXPECT_EQ(h.focus(), r.focus) << r.message;
        EXPECT_EQ(h.text("edC1_LC"), "98.45") << r.message;
        EXPECT_EQ(h.text("lblxl_cl"), "115.47Ω") << r.message;
        EXPECT_TRUE(h.errors().empty()) << r.message;
        if (QLatin1String(r.focus).startsWith(QLatin1String("ed")) && !QLatin1String(r.focus).endsWith(QLatin1String("_lc")))
            continue; // the coil's own edit holds what was typed
        EXPECT_EQ(h.text("edZ1"), "446.11") << r.message;
    }
}

TEST(ToroidPanel, TheCoreFactorOutlivesThePanel)
{
    PanelHarness h(QStringLiteral("RF Toroids"));
    h.step(QString::fromLatin1(kCoreAL20));
    h.step(QStringLiteral("open:Tuned Circuit"));
    h.step(QStringLiteral("open:RF Toroids"));
    EXPECT_EQ(h.control(QStringLiteral("cboCores")).value(QStringLiteral("index")).toInt(), -1);
    EXPECT_EQ(h.text("txtAL"), "");
    enterCoil(h, "7.1", "10", "0", "0", "0");
    EXPECT_EQ(h.text("edT1"), "22.36");
}

TEST(ToroidPanel, WithoutACoreNeitherCalculatorRuns)
{
    const QJsonObject doc = freshRun(QStringLiteral("RF Toroids"),
                                     {QStringLiteral("set:edF1=7.1"), QStringLiteral("set:edL1=10"),
                                      QStringLiteral("click:btnCalculate"), QStringLiteral("set:edf1_lc=x"),
                                      QStringLiteral("click:btnCalc_LC")});
    QStringList messages;
    for (const auto& e : doc.value(QStringLiteral("events")).toArray())
        messages << e.toObject().value(QStringLiteral("text")).toString();
    EXPECT_EQ(messages, QStringList({QStringLiteral("You must select a core type"),
                                     QStringLiteral("You must select a core type")}));
    const QJsonObject controls = doc.value(QStringLiteral("controls")).toObject();
    EXPECT_EQ(controls.value(QStringLiteral("edZ1")).toObject().value(QStringLiteral("text")).toString(), "0.00");
    EXPECT_EQ(controls.value(QStringLiteral("edl1_lc")).toObject().value(QStringLiteral("text")).toString(), "");
}

} // namespace
