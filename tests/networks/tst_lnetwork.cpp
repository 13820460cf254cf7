// The L, reverse-L and inverted-L network panels: messages, focus moves and
// formats.
#include "PanelHarness.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(LNetworkPanel, ComputesAndFormatsTheFourResults)
{
    PanelHarness h(QStringLiteral("L Network"));
    h.steps({"set:edln_r1=50", "set:edln_r2=200", "set:edln_freq=14", "click:btnln_compute"});
    EXPECT_EQ(h.text("lblln_c1"), "98.45 pf");
    EXPECT_EQ(h.text("lblln_l"), "0.985 uh"); // three significant digits
    EXPECT_EQ(h.text("lblln_xc1"), "115.47 ohms");
    EXPECT_EQ(h.text("lblln_xl"), "86.60 ohms");
    EXPECT_TRUE(h.messages().empty());
    EXPECT_TRUE(h.errors().empty());
}

TEST(LNetworkPanel, ReverseAndInvertedPanels)
{
    PanelHarness r(QStringLiteral("Reverse L Network"));
    r.steps({"set:edrln_r1=50", "set:edrln_r2=200", "set:edrln_freq=14", "click:btnrln_compute"});
    EXPECT_EQ(r.text("lblrln_c1"), "131.27 pf");
    EXPECT_EQ(r.text("lblrln_l"), "1.31 uh");
    EXPECT_EQ(r.text("lblrln_xc1"), "86.60 ohms");
    EXPECT_EQ(r.text("lblrln_xl"), "115.47 ohms");

    PanelHarness i(QStringLiteral("Inverted L Network"));
    i.steps({"set:ediln_r1=200", "set:ediln_r2=50", "set:ediln_freq=14", "click:btnils_compute"});
    EXPECT_EQ(i.text("lbliln_c1"), "98.45 pf");
    EXPECT_EQ(i.text("lbliln_xl"), "86.60 ohms");
}

TEST(LNetworkPanel, ReportsOnlyTheFirstBadFieldAndFocusesIt)
{
    struct Row {
        std::vector<const char*> steps;
        const char* message;
        const char* focus;
    };
    const Row rows[] = {
        {{"click:btnln_compute"}, "Impednace R1 is not a numerical value, try again", "edln_r1"},
        {{"set:edln_r1=50", "set:edln_r2=abc", "click:btnln_compute"}, "Impednace R2 is not a numerical value, try again", "edln_r2"},
        {{"set:edln_r1=50", "set:edln_r2=200", "set:edln_freq=14,2", "click:btnln_compute"}, "Frequency is not a numerical value, try again", "edln_freq"},
        {{"set:edln_r1=1e400", "set:edln_r2=200", "set:edln_freq=14", "click:btnln_compute"}, "Impednace R1 is not a numerical value, try again", "edln_r1"},
        {{"set:edln_r1=0", "set:edln_r2=200", "set:edln_freq=14", "click:btnln_compute"}, "Impedance R1 must be greater than zero, try again", "edln_r1"},
        {{"set:edln_r1=50", "set:edln_r2=200", "set:edln_freq=-14", "click:btnln_compute"}, "Frequency must be greater than zero, try again", "edln_freq"},
        {{"set:edln_r1=200", "set:edln_r2=50", "set:edln_freq=14", "click:btnln_compute"}, "Impedance Error: R1 must be less than R2", "btnln_compute"},
    };
    for (const Row& row : rows) {
        PanelHarness h(QStringLiteral("L Network"));
        for (const char* s : row.steps)
            h.step(QString::fromUtf8(s));
        ASSERT_EQ(h.messages().size(), 1u) << row.message;
        EXPECT_EQ(h.messages()[0], row.message);
        EXPECT_EQ(h.focus(), row.focus) << row.message;
        EXPECT_EQ(h.text("lblln_c1"), "") << "results stay as they were";
    }
}

TEST(LNetworkPanel, AFailedComputeKeepsThePreviousResults)
{
    PanelHarness h(QStringLiteral("L Network"));
    h.steps({"set:edln_r1=50", "set:edln_r2=200", "set:edln_freq=14", "click:btnln_compute",
             "set:edln_r1=300", "click:btnln_compute"});
    EXPECT_EQ(h.messages(), std::vector<QString>{"Impedance Error: R1 must be less than R2"});
    EXPECT_EQ(h.text("lblln_c1"), "98.45 pf");
}

TEST(LNetworkPanel, ExtremeInputsNeverShowNonFiniteValues)
{
    // Huge and tiny values reach the arithmetic; whatever it makes of them,
    // no label may show inf or nan.
    const char* values[] = {"1e-300", "1e300", "1e-320", "4.9e-324", "1.7e308"};
    for (const char* r1 : values)
        for (const char* f : values) {
            PanelHarness h(QStringLiteral("Reverse L Network"));
            h.steps({"set:edrln_r2=1e308"});
            h.step(QStringLiteral("set:edrln_r1=%1").arg(r1));
            h.step(QStringLiteral("set:edrln_freq=%1").arg(f));
            h.step(QStringLiteral("click:btnrln_compute"));
            for (const char* name : {"lblrln_c1", "lblrln_l", "lblrln_xc1", "lblrln_xl"}) {
                const QString t = h.text(name).toLower();
                EXPECT_FALSE(t.contains("inf") || t.contains("nan")) << r1 << " " << f << ": " << t.toStdString();
            }
            EXPECT_EQ(h.messages().size() + h.errors().size() + (h.text("lblrln_c1").isEmpty() ? 0 : 1), 1u)
                << "either a result or one clear message";
        }
}

TEST(LNetworkPanel, CommaLocaleReadsAndWritesTheComma)
{
    ScopedLocale comma(QLocale(QLocale::German, QLocale::Germany));
    PanelHarness h(QStringLiteral("L Network"));
    h.steps({"set:edln_r1=50", "set:edln_r2=200", "set:edln_freq=14,2", "click:btnln_compute"});
    EXPECT_TRUE(h.messages().empty());
    EXPECT_EQ(h.text("lblln_c1"), "97,06 pf");
    EXPECT_EQ(h.text("lblln_xl"), "86,60 ohms");
}

} // namespace
