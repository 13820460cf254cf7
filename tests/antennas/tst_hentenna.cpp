// The Hentenna panel: units, the frequency's life between field and
// calculation, and the messages that leave the results alone.
#include "PanelHarness.h"

#include <gtest/gtest.h>

namespace {

const char* const kResults[] = {"lblLength", "lblHeight", "lblWidth", "lblMatch"};

TEST(HentennaPanel, DimensionsInEachUnit)
{
    struct Row {
        const char* mhz;
        const char* unit;
        const char* unitText;
        const char* length;
        const char* height;
        const char* width;
        const char* match;
    };
    const Row rows[] = {
        {"14.2", "Inches", " in", "1108.7324", "415.7746", "138.5915", "83.0986"},
        {"14.2", "Meters", " m", "28.1618", "10.5607", "3.5202", "2.1107"},
        {"50.1", "Millimeters", " mm", "7981.9880", "2993.2455", "997.7485", "598.2435"},
        {"7.1", "Feet", " ft", "184.7887", "69.2958", "23.0986", "13.8498"},
    };
    for (const Row& row : rows) {
        PanelHarness h(QStringLiteral("Hentenna"));
        h.step(QStringLiteral("set:edFreq=%1").arg(QString::fromLatin1(row.mhz)));
        h.steps({"click:btnCompute"});
        h.step(QStringLiteral("pick:rgUOM=%1").arg(QString::fromLatin1(row.unit)));
        const QString unit = QString::fromLatin1(row.unitText);
        EXPECT_EQ(h.text("lblLength"), row.length + unit) << row.unit;
        EXPECT_EQ(h.text("lblHeight"), row.height + unit) << row.unit;
        EXPECT_EQ(h.text("lblWidth"), row.width + unit) << row.unit;
        EXPECT_EQ(h.text("lblMatch"), row.match + unit) << row.unit;
        EXPECT_TRUE(h.messages().empty()) << row.unit;
        EXPECT_TRUE(h.errors().empty()) << row.unit;
    }
}

TEST(HentennaPanel, StartsInInchesWithEmptyResults)
{
    PanelHarness h(QStringLiteral("Hentenna"));
    EXPECT_EQ(h.control("rgUOM").value("index").toInt(), 0);
    EXPECT_EQ(h.text("edFreq"), "");
    for (const char* label : kResults)
        EXPECT_EQ(h.text(label), "   ") << label;
}

// A new frequency typed and calculated at once is the one used, and a unit
// chosen afterwards recalculates with it.
TEST(HentennaPanel, CalculateUsesTheFrequencyJustTyped)
{
    PanelHarness h(QStringLiteral("Hentenna"));
    h.steps({"set:edFreq=50.1", "click:btnCompute", "set:edFreq=14.2", "click:btnCompute"});
    EXPECT_EQ(h.text("lblLength"), "1108.7324 in");
    h.steps({"set:edFreq=7.1", "pick:rgUOM=Meters"});
    EXPECT_EQ(h.text("lblHeight"), "21.1214 m");
    EXPECT_TRUE(h.messages().empty());
}

// A refused frequency leaves the dimensions of the one before; one beyond
// what can be shown, or giving a dimension beyond it, names its field and
// clears them, as they no longer answer the entry.
TEST(HentennaPanel, RefusedFrequencies)
{
    struct Row {
        std::vector<const char*> steps;
        const char* message;
        bool clears;
    };
    const Row rows[] = {
        {{"set:edFreq=abc", "click:btnCompute"}, "Frequency must be a numerical value greater than 0, try again", false},
        {{"set:edFreq=", "click:btnCompute"}, "Frequency must be a numerical value greater than 0, try again", false},
        {{"set:edFreq=0", "click:btnCompute"}, "Frequency must be a value greater than 0, try again", false},
        {{"set:edFreq=-3", "click:btnCompute"}, "Frequency must be a value greater than 0, try again", false},
        {{"set:edFreq=1e-307", "click:btnCompute"}, "Frequency is too small, try again", true},
        {{"set:edFreq=1e-300", "click:btnCompute"}, "Frequency is too small, try again", true},
        {{"set:edFreq=1e305", "click:btnCompute"}, "Frequency is too large, try again", true},
        {{"set:edFreq=1e300", "click:btnCompute"}, "Frequency is too large, try again", true},
        // 15744 in MHz at 1E-9 MHz: 1.6E13 in.
        {{"set:edFreq=1e-9", "click:btnCompute"},
         "Total Outside Length would be too large to show, check the values entered", true},
        // 1968 in MHz at 1E11 MHz: 5E-10 m, below the 1 nm a metre shows.
        {{"set:edFreq=1e11", "pick:rgUOM=Meters"}, "Width W would be too small to show, check the values entered",
         true},
    };
    for (const Row& row : rows) {
        PanelHarness h(QStringLiteral("Hentenna"));
        h.steps({"set:edFreq=14.2", "click:btnCompute"});
        for (const char* s : row.steps)
            h.step(QString::fromUtf8(s));
        EXPECT_EQ(h.messages(), std::vector<QString>{row.message});
        EXPECT_EQ(h.focus(), "edFreq") << row.message;
        EXPECT_EQ(h.text("lblLength"), row.clears ? "   " : "1108.7324 in") << row.message;
        EXPECT_EQ(h.text("lblMatch"), row.clears ? "   " : "83.0986 in") << row.message;
        EXPECT_TRUE(h.errors().empty()) << row.message;
    }
}

TEST(HentennaPanel, UnitBeforeAnyFrequencyAsksForOne)
{
    PanelHarness h(QStringLiteral("Hentenna"));
    h.step("pick:rgUOM=Feet");
    EXPECT_EQ(h.messages(), std::vector<QString>{"Frequency must be a value greater than 0, try again"});
    for (const char* label : kResults)
        EXPECT_EQ(h.text(label), "   ") << label;
    EXPECT_EQ(h.control("rgUOM").value("index").toInt(), 1);
}

TEST(HentennaPanel, CommaLocale)
{
    ScopedLocale comma(QLocale(QLocale::German, QLocale::Germany));
    PanelHarness h(QStringLiteral("Hentenna"));
    h.steps({"set:edFreq=14,2", "pick:rgUOM=Meters"});
    EXPECT_EQ(h.text("lblLength"), "28,1618 m");
}

} // namespace
