// The SWR panel: captions, messages, focus moves and format.
#include "PanelHarness.h"

#include <gtest/gtest.h>

namespace {

TEST(SwrPanel, StartsWithVoltagesAndComputes)
{
    PanelHarness h(QStringLiteral("SWR"));
    EXPECT_EQ(h.control("rgswr_type").value("index").toInt(), 0);
    EXPECT_EQ(h.text("lblSWR"), "SWR");
    EXPECT_EQ(h.text("lblSWR_Vmax"), "Enter maximum line voltage Vmax");
    h.steps({"set:edswr_Vmax=150", "set:edswr_Vmin=50", "click:bnt_swr_calc"});
    EXPECT_EQ(h.text("lblSWR"), "The SWR is 3.00:1");
    EXPECT_TRUE(h.messages().empty());
}

TEST(SwrPanel, TypeSetsCaptionsKeepsEntriesAndChoosesTheFormula)
{
    PanelHarness h(QStringLiteral("SWR"));
    h.steps({"set:edswr_Vmax=100", "set:edswr_Vmin=4", "pick:rgswr_type=#2"});
    EXPECT_EQ(h.text("lblSWR_Vmax"), "Enter forward power in Watts Pf");
    EXPECT_EQ(h.text("lblswr_Vmin"), "Enter reverse power in Watts Pr");
    EXPECT_EQ(h.text("edswr_Vmax"), "100");
    h.step("click:bnt_swr_calc");
    EXPECT_EQ(h.text("lblSWR"), "The SWR is 1.50:1");

    h.steps({"pick:rgswr_type=#3", "set:edswr_Vmax=100", "set:edswr_Vmin=50", "click:bnt_swr_calc"});
    EXPECT_EQ(h.text("lblSWR_Vmax"), "Enter the load impedance ZLoad");
    EXPECT_EQ(h.text("lblswr_Vmin"), "Enter the Line Impedance ZLine");
    EXPECT_EQ(h.text("lblSWR"), "The SWR is 2.00:1");
    h.steps({"set:edswr_Vmax=25", "click:bnt_swr_calc"});
    EXPECT_EQ(h.text("lblSWR"), "The SWR is 2.00:1");

    h.step("pick:rgswr_type=#1");
    EXPECT_EQ(h.text("lblSWR_Vmax"), "Enter maximum line current Imax");
    EXPECT_EQ(h.text("lblswr_Vmin"), "Enter minimum line current Imin");
    EXPECT_TRUE(h.messages().empty());
}

TEST(SwrPanel, ReportsTheFirstBadEntryAndKeepsTheResult)
{
    struct Row {
        std::vector<const char*> steps;
        const char* message;
        const char* focus;
    };
    const Row rows[] = {
        {{"set:edswr_Vmax=x", "set:edswr_Vmin=y"}, "The Maximum value is not a numerical value, try again", "edswr_Vmax"},
        {{"set:edswr_Vmax=150", "set:edswr_Vmin="}, "The Minimum value is not a numerical value, try again", "edswr_Vmin"},
        {{"set:edswr_Vmax=150", "set:edswr_Vmin=0"}, "Vmin must be greater than zero, try again", "edswr_Vmin"},
        {{"pick:rgswr_type=#2", "set:edswr_Vmax=100", "set:edswr_Vmin=100"},
         "Reverse power must be less than forward power, try again", "edswr_Vmin"},
        {{"pick:rgswr_type=#2", "set:edswr_Vmax=0", "set:edswr_Vmin=0"},
         "Forward power must be greater than zero, try again", "edswr_Vmax"},
        {{"set:edswr_Vmax=50", "set:edswr_Vmin=150"}, "Vmax must not be less than Vmin, try again", "edswr_Vmax"},
        {{"pick:rgswr_type=#3", "set:edswr_Vmax=0", "set:edswr_Vmin=50"},
         "The SWR is too large to show, check the values entered", "edswr_Vmax"},
    };
    for (const Row& row : rows) {
        PanelHarness h(QStringLiteral("SWR"));
        h.steps({"set:edswr_Vmax=150", "set:edswr_Vmin=50", "click:bnt_swr_calc"});
        for (const char* s : row.steps)
            h.step(QString::fromUtf8(s));
        h.step("click:bnt_swr_calc");
        EXPECT_EQ(h.messages(), std::vector<QString>{row.message});
        EXPECT_EQ(h.focus(), row.focus) << row.message;
        EXPECT_EQ(h.text("lblSWR"), "The SWR is 3.00:1") << row.message;
        EXPECT_TRUE(h.errors().empty());
    }
}

TEST(SwrPanel, CommaLocale)
{
    ScopedLocale comma(QLocale(QLocale::German, QLocale::Germany));
    PanelHarness h(QStringLiteral("SWR"));
    h.steps({"set:edswr_Vmax=2,5", "set:edswr_Vmin=1", "click:bnt_swr_calc"});
    EXPECT_EQ(h.text("lblSWR"), "The SWR is 2,50:1");
}

} // namespace
