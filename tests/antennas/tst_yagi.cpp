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
        {"14.2", nullptr, "34.742", "10.519", "Boom Length = 37.931"},
        {"14.2", "Meters", "10.589", "3.206", "Boom Length = 11.561"},
        {"28.4", "Inches", "208.449", "63.117", "Boom Length = 227.585"},
        {"144.3", "Milimeters", "1042.044", "315.523", "Boom Length = 1137.706"},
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
    EXPECT_EQ(h.text("lblDri"), "33.445");
    EXPECT_EQ(h.text("lblDir1"), "30.735");
    EXPECT_EQ(h.text("lblDir2"), "30.499");
    EXPECT_EQ(h.text("LBLd2"), "12.701");
    EXPECT_EQ(h.text("lblD3"), "14.710");
}

TEST(YagiPanel, RefusedFrequenciesLeaveTheResults)
{
    struct Row {
        std::vector<const char*> steps;
        const char* message;
    };
    const Row rows[] = {
        {{"set:edFreq=abc", "click:Button1"}, "Frequency must be a numerical value, try again"},
        {{"set:edFreq=", "pick:cboUOM=Meters"}, "Frequency must be a numerical value, try again"},
        {{"set:edFreq=0", "click:Button1"}, "Frequency must be a value greater than 0, try again"},
        {{"set:edFreq=-7", "click:Button1"}, "Frequency must be a value greater than 0, try again"},
        {{"set:edFreq=1e-310", "click:Button1"}, "Frequency is too small, try again"},
        {{"set:edFreq=1e305", "click:Button1"}, "Frequency is too large, try again"},
    };
    for (const Row& row : rows) {
        PanelHarness h(QStringLiteral("Yagi Antenna"));
        h.steps({"set:edFreq=14.2", "click:Button1"});
        for (const char* s : row.steps)
            h.step(QString::fromUtf8(s));
        EXPECT_EQ(h.messages(), std::vector<QString>{row.message});
        EXPECT_EQ(h.focus(), "edFreq") << row.message;
        EXPECT_EQ(h.text("lblRef"), "34.742") << row.message;
        EXPECT_EQ(h.text("lblBoom"), "Boom Length = 37.931") << row.message;
        EXPECT_TRUE(h.errors().empty()) << row.message;
    }
}

} // namespace
