// The Yagi panel: units, calculating from the unit list, and the messages
// that leave the results alone.
#include "PanelHarness.h"

#include <gtest/gtest.h>

namespace {

TEST(YagiPanel, ElementsInEachUnit)
{
    struct Row {
        const char* mhz;
        const char* unit; // nullptr: the unit the panel opens with
        const char* reflector;
        const char* d1;
        const char* boom;
    };
    const Row rows[] = {
        {"14.2", nullptr, "34.742 ft", "10.519 ft", "Boom Length = 37.931 ft"},
        {"14.2", "Meters", "10.589 m", "3.206 m", "Boom Length = 11.561 m"},
        {"28.4", "Inches", "208.449 in", "63.117 in", "Boom Length = 227.585 in"},
        {"144.3", "Milimeters", "1042.044 mm", "315.523 mm", "Boom Length = 1137.706 mm"},
        {"144.3", "Centimeters", "104.204 cm", "31.552 cm", "Boom Length = 113.771 cm"},
    };
    for (const Row& row : rows) {
        PanelHarness h(QStringLiteral("Yagi Antenna"));
        h.step(QStringLiteral("set:edFreq=%1").arg(QString::fromLatin1(row.mhz)));
        if (row.unit)
            h.step(QStringLiteral("pick:cboUOM=%1").arg(QString::fromLatin1(row.unit)));
        else
            h.step("click:Button1");
        EXPECT_EQ(h.text("lblRef"), row.reflector) << row.mhz;
        EXPECT_EQ(h.text("LBLd1"), row.d1) << row.mhz;
        EXPECT_EQ(h.text("lblBoom"), row.boom) << row.mhz;
        EXPECT_TRUE(h.messages().empty());
    }
    PanelHarness h(QStringLiteral("Yagi Antenna"));
    h.steps({"set:edFreq=14.2", "click:Button1"});
    EXPECT_EQ(h.text("lblDri"), "33.445 ft");
    EXPECT_EQ(h.text("lblDir1"), "30.735 ft");
    EXPECT_EQ(h.text("lblDir2"), "30.499 ft");
    EXPECT_EQ(h.text("LBLd2"), "12.701 ft");
    EXPECT_EQ(h.text("lblD3"), "14.710 ft");
}

// A refused frequency leaves the results of the one before; one beyond what
// can be shown, or giving a length beyond it, names its field and clears
// them, as they no longer answer the entry.
TEST(YagiPanel, RefusedFrequencies)
{
    struct Row {
        std::vector<const char*> steps;
        const char* message;
        bool clears;
    };
    const Row rows[] = {
        {{"set:edFreq=abc", "click:Button1"}, "Frequency must be a numerical value, try again", false},
        {{"set:edFreq=", "pick:cboUOM=Meters"}, "Frequency must be a numerical value, try again", false},
        {{"set:edFreq=0", "click:Button1"}, "Frequency must be a value greater than 0, try again", false},
        {{"set:edFreq=-7", "click:Button1"}, "Frequency must be a value greater than 0, try again", false},
        {{"set:edFreq=1e-310", "click:Button1"}, "Frequency is too small, try again", true},
        {{"set:edFreq=1e-300", "click:Button1"}, "Frequency is too small, try again", true},
        {{"set:edFreq=1e305", "click:Button1"}, "Frequency is too large, try again", true},
        {{"set:edFreq=1e300", "click:Button1"}, "Frequency is too large, try again", true},
        // A boom of 164.17 m MHz at 1E-9 MHz: 6.5E12 in.
        {{"set:edFreq=1e-9", "pick:cboUOM=Inches"}, "Boom Length would be too large to show, check the values entered",
         true},
    };
    for (const Row& row : rows) {
        PanelHarness h(QStringLiteral("Yagi Antenna"));
        h.steps({"set:edFreq=14.2", "click:Button1"});
        for (const char* s : row.steps)
            h.step(QString::fromUtf8(s));
        EXPECT_EQ(h.messages(), std::vector<QString>{row.message});
        EXPECT_EQ(h.focus(), "edFreq") << row.message;
        EXPECT_EQ(h.text("lblRef"), row.clears ? "   " : "34.742 ft") << row.message;
        EXPECT_EQ(h.text("lblD3"), row.clears ? "   " : "14.710 ft") << row.message;
        EXPECT_EQ(h.text("lblBoom"), row.clears ? "   " : "Boom Length = 37.931 ft") << row.message;
        EXPECT_TRUE(h.errors().empty()) << row.message;
    }
}

} // namespace
