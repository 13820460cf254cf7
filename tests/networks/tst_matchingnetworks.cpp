// The pi, split-capacitor and three-element network panels: messages, focus
// moves and formats.
#include "PanelHarness.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// One successful run: the entry naming the panel to open, the steps replayed in order, and the
// label texts expected afterwards. A step is written "set:control=value" or "click:control", and
// the click that computes comes last because it reads what the earlier steps typed.
struct PanelCase {
    const char* entry;
    std::vector<const char*> steps;
    std::vector<std::pair<const char*, const char*>> labels;
};

TEST(PiSplitThreePanels, ComputeAndFormatTheSixResults)
{
    // The expected texts can be checked by hand, with frequencies in MHz. Pi: XC1 = R1 / Q = 2000
    // / 12 = 166.67 ohms, and C1 = 1 / (2 pi 7.1e6 x 166.67) = 134.50 pF. Split capacitor: XL = R2
    // / Q = 600 / 10 = 60.00 ohms. Three-element: XC1 = Q R1 = 3 x 50 = 150.00 ohms.
    const PanelCase cases[] = {
        {"Pi Network",
         {"set:edpi_r1=2000", "set:edpi_r2=50", "set:edpi_q=12", "set:edpi_freq=7.1", "click:btnswr_compute"},
         {{"lblpi_c1", "134.50 pf"}, {"lblpi_c2", "726.37 pf"}, {"lblpi_l", "4.21 uh"},
          {"lblpi_xc1", "166.67 ohms"}, {"lblpi_xc2", "30.86 ohms"}, {"lblpi_xl", "187.86 ohms"}}},
        {"Split Capicator",
         {"set:edscn_r1=50", "set:edscn_r2=600", "set:edscn_q=10", "set:edscn_freq=3.6", "click:btnscn_compute"},
         {{"lblscn_c1", "1022.72 pf"}, {"lblscn_c2", "2407.98 pf"}, {"lblscn_l", "2.65 uh"},
          {"lblscn_xc1", "43.23 ohms"}, {"lblscn_xc2", "18.36 ohms"}, {"lblscn_xl", "60.00 ohms"}}},
        {"Three Element Network",
         {"set:edR1=50", "set:edR2=500", "set:edQ=3", "set:EdFreq=7", "click:btnCompute"},
         {{"lblC1", "151.58 pf"}, {"lblC2", "136.42 pf"}, {"LBLL", "6.82 uh"}, {"lblXC1", "150.00 ohms"},
          {"lblXC2", "166.67 ohms"}, {"lblXL", "300.00 ohms"}}},
    };
    for (const PanelCase& c : cases) {
        // A new panel for each case, so the message and error lists checked at the end belong to
        // this run alone.
        PanelHarness h(QString::fromUtf8(c.entry));
        for (const char* s : c.steps)
            h.step(QString::fromUtf8(s));
        for (const auto& [name, text] : c.labels)
            EXPECT_EQ(h.text(name), text) << c.entry << " " << name;
        EXPECT_TRUE(h.messages().empty()) << c.entry;
        EXPECT_TRUE(h.errors().empty()) << c.entry;
    }
}

TEST(ThreeElementPanel, ResultsStartAsTwoSpaces)
{
    PanelHarness h(QStringLiteral("Three Element Network"));
    // The two spaces are compared exactly, so an empty label would fail here. This is also why the
    // other tests trim a label before deciding that it shows no result.
    for (const char* name : {"lblXL", "lblXC1", "lblXC2", "LBLL", "lblC1", "lblC2"})
        EXPECT_EQ(h.text(name), "  ") << name;
}

TEST(PiSplitThreePanels, ReportOnlyTheFirstProblemAndFocusItsField)
{
    // One refused computation. The message is compared character for character, so any change to
    // the panel's wording needs the same change in this table.
    struct Row {
        const char* entry;
        std::vector<const char*> steps;
        const char* message;
        const char* focus;
        const char* untouched; // a result label that must stay empty
    };
    // Several rows hold more than one problem, which fixes the order of the checks. The row with
    // "3,6" also leaves Q untyped, yet the one message is about the frequency. A bad single entry
    // moves the focus to its field, while a conflict between entries leaves it on the button: pi
    // with Q = 5 gives 50 x (25 + 1) - 2000 = -700 under the square root, so Q is too low for
    // those resistances.
    const Row rows[] = {
        {"Split Capicator", {"click:btnscn_compute"}, "Impednace R1 is not a numerical value, try again", "edscn_r1",
         "lblscn_c1"},
        {"Split Capicator", {"set:edscn_r1=50", "set:edscn_r2=6OO", "click:btnscn_compute"},
         "Impednace R2 is not a numerical value, try again", "edscn_r2", "lblscn_c1"},
        {"Split Capicator", {"set:edscn_r1=50", "set:edscn_r2=600", "set:edscn_freq=3,6", "click:btnscn_compute"},
         "Frequency is not a numerical value, try again", "edscn_freq", "lblscn_c1"},
        {"Pi Network", {"set:edpi_r1=2000", "set:edpi_r2=50", "set:edpi_freq=7.1", "click:btnswr_compute"},
         "Q is not a numerical value, try again", "edpi_q", "lblpi_c1"},
        {"Three Element Network", {"set:edR1=50", "set:edR2=500", "set:EdFreq=7", "set:edQ=x", "click:btnCompute"},
         "Q is not a numerical value, try again", "edQ", "lblC1"},
        {"Pi Network",
         {"set:edpi_r1=2000", "set:edpi_r2=50", "set:edpi_q=5", "set:edpi_freq=7.1", "click:btnswr_compute"},
         "Circuit Q out of range:  Value of Q is too LOW, Select a higher value", "btnswr_compute", "lblpi_c1"},
        {"Pi Network",
         {"set:edpi_r1=50", "set:edpi_r2=2000", "set:edpi_q=12", "set:edpi_freq=7.1", "click:btnswr_compute"},
         "Impedance Error: R1 must be greater thatn R2", "btnswr_compute", "lblpi_xl"},
        {"Split Capicator",
         {"set:edscn_r1=50", "set:edscn_r2=600", "set:edscn_q=3", "set:edscn_freq=3.6", "click:btnscn_compute"},
         "Circuit Q out of range:  Value of Q is too LOW, Select a higher value", "btnscn_compute", "lblscn_c2"},
        {"Split Capicator",
         {"set:edscn_r1=600", "set:edscn_r2=50", "set:edscn_q=10", "set:edscn_freq=3.6", "click:btnscn_compute"},
         "Impedance Error: R2 must be greater thatn R1", "btnscn_compute", "lblscn_xl"},
        {"Three Element Network", {"set:edR1=500", "set:edR2=50", "set:edQ=3", "set:EdFreq=7", "click:btnCompute"},
         "Impedance Error: R1 must be less than R2", "btnCompute", "lblXL"},
        {"Pi Network",
         {"set:edpi_r1=2000", "set:edpi_r2=0", "set:edpi_q=12", "set:edpi_freq=7.1", "click:btnswr_compute"},
         "Impedance R2 must be greater than zero, try again", "edpi_r2", "lblpi_c1"},
        {"Three Element Network", {"set:edR1=50", "set:edR2=500", "set:edQ=3", "set:EdFreq=-7", "click:btnCompute"},
         "Frequency must be greater than zero, try again", "EdFreq", "lblC1"},
        {"Split Capicator",
         {"set:edscn_r1=50", "set:edscn_r2=600", "set:edscn_q=0", "set:edscn_freq=3.6", "click:btnscn_compute"},
         "Q must be greater than zero, try again", "edscn_q", "lblscn_l"},
    };
    for (const Row& row : rows) {
        PanelHarness h(QString::fromUtf8(row.entry));
        for (const char* s : row.steps)
            h.step(QString::fromUtf8(s));
        // Stops this test unless there is exactly one message, since the next line indexes the
        // list.
        ASSERT_EQ(h.messages().size(), 1u) << row.message;
        EXPECT_EQ(h.messages()[0], row.message);
        EXPECT_EQ(h.focus(), row.focus) << row.message;
        const QString untouched = h.text(row.untouched);
        // Trimming lets one check serve both the labels that start empty and the three-element
        // ones that start as two spaces.
        EXPECT_TRUE(untouched.trimmed().isEmpty()) << row.message << ": " << untouched.toStdString();
    }
}

TEST(PiSplitThreePanels, AFailedComputeKeepsEveryPreviousResult)
{
    PanelHarness h(QStringLiteral("Pi Network"));
    // The first compute succeeds silently and the second is refused for Q = 5, so exactly one
    // message is expected from the whole sequence.
    h.steps({"set:edpi_r1=2000", "set:edpi_r2=50", "set:edpi_q=12", "set:edpi_freq=7.1", "click:btnswr_compute",
             "set:edpi_q=5", "click:btnswr_compute"});
    ASSERT_EQ(h.messages().size(), 1u);
    // These are the results for Q = 12, still shown although the Q field now holds 5.
    for (const auto& [name, text] : {std::pair{"lblpi_c1", "134.50 pf"}, std::pair{"lblpi_c2", "726.37 pf"},
                                     std::pair{"lblpi_l", "4.21 uh"}, std::pair{"lblpi_xc1", "166.67 ohms"},
                                     std::pair{"lblpi_xc2", "30.86 ohms"}, std::pair{"lblpi_xl", "187.86 ohms"}})
        EXPECT_EQ(h.text(name), text) << name;

    // A frequency whose capacitances could not be shown is refused by name,
    // and the results, which no longer answer the entries, are cleared.
    h.steps({"set:edpi_q=12", "set:edpi_freq=1e-320", "click:btnswr_compute"});
    // Messages accumulate on the panel, and the refusal of Q = 5 is still first in the list, so
    // the newest one is taken from the back.
    EXPECT_EQ(h.messages().back(), "Frequency is too small, try again");
    EXPECT_TRUE(h.errors().empty());
    EXPECT_EQ(h.focus(), "edpi_freq");
    for (const char* name : {"lblpi_c1", "lblpi_c2", "lblpi_l", "lblpi_xc1", "lblpi_xc2", "lblpi_xl"})
        EXPECT_EQ(h.text(name), "") << name;
}

TEST(PiNetworkPanel, ReadsValuesBeyondTheDoubleRange)
{
    // 80-bit entries: 1e400 is a number to the pi network, one too large to
    // show (its reactances would print some 300 digits); the double-precision
    // panels refuse the text itself.
    PanelHarness pi(QStringLiteral("Pi Network"));
    // With these entries XC1 = R1 / Q = 1e400 / 1e100 = 1e300, which is where the 300 digits come
    // from. The entry must therefore pass as a number and be refused later, for its size.
    pi.steps({"set:edpi_r1=1e400", "set:edpi_r2=1e400", "set:edpi_q=1e100", "set:edpi_freq=1",
              "click:btnswr_compute"});
    EXPECT_EQ(pi.messages(), std::vector<QString>{"Impedance R1 is too large, try again"});
    EXPECT_TRUE(pi.errors().empty());
    EXPECT_EQ(pi.focus(), "edpi_r1");
    EXPECT_EQ(pi.text("lblpi_xl"), "");

    PanelHarness split(QStringLiteral("Split Capicator"));
    split.steps({"set:edscn_r1=1e400", "click:btnscn_compute"});
    // The same text overflows a double, whose largest value is about 1.8e308, so this panel
    // reports it as not numerical. The other fields are left untyped because R1 is the first one
    // complained about.
    EXPECT_EQ(split.messages(), std::vector<QString>{"Impednace R1 is not a numerical value, try again"});
}

TEST(PiSplitThreePanels, ExtremeInputsNeverShowNonFiniteValues)
{
    struct Panel {
        const char* entry;
        const char* r1;
        const char* r2;
        const char* q;
        const char* freq;
        const char* compute;
        const char* label;
    };
    // The label column names one result per panel, which stands for the whole set when the test
    // asks whether anything was shown.
    const Panel panels[] = {
        {"Pi Network", "edpi_r1", "edpi_r2", "edpi_q", "edpi_freq", "btnswr_compute", "lblpi_c2"},
        {"Split Capicator", "edscn_r1", "edscn_r2", "edscn_q", "edscn_freq", "btnscn_compute", "lblscn_c2"},
        {"Three Element Network", "edR1", "edR2", "edQ", "EdFreq", "btnCompute", "lblC2"},
    };
    // From the smallest positive double up to near the top of the range. Both loops use the list,
    // giving 16 combinations for each of the three panels.
    const char* values[] = {"4.9e-324", "1e-300", "1", "1e300"};
    for (const Panel& p : panels)
        for (const char* small : values)
            for (const char* large : values) {
                PanelHarness h(QString::fromUtf8(p.entry));
                // R1 < R2 for the two step-up networks, R1 > R2 for the pi.
                const bool pi = QString::fromUtf8(p.entry).startsWith("Pi");
                // One resistance is pinned at 1e308, near the largest double, so that the R1 and
                // R2 ordering rule is met and the arithmetic itself is reached. The value of the
                // outer loop goes to the other resistance and to the frequency, and that of the
                // inner loop to Q.
                h.step(QStringLiteral("set:%1=%2").arg(p.r1, pi ? "1e308" : small));
                h.step(QStringLiteral("set:%1=%2").arg(p.r2, pi ? small : "1e308"));
                h.step(QStringLiteral("set:%1=%2").arg(p.q, large));
                h.step(QStringLiteral("set:%1=%2").arg(p.freq, small));
                h.step(QStringLiteral("click:%1").arg(p.compute));
                const QJsonObject controls = h.document().value("controls").toObject();
                for (auto it = controls.begin(); it != controls.end(); ++it) {
                    // Case is ignored because one of the three-element result labels is named
                    // LBLL.
                    if (!it.key().startsWith("lbl", Qt::CaseInsensitive))
                        continue;
                    const QString t = it.value().toObject().value("text").toString().toLower();
                    EXPECT_FALSE(t.contains("inf") || t.contains("nan"))
                        << p.entry << " " << small << " " << large << ": " << t.toStdString();
                }
                const bool shown = !h.text(p.label).trimmed().isEmpty();
                // The sum must be exactly one. Zero would mean the panel gave neither a result nor
                // a reason, and two would mean a result shown beside a complaint, or two
                // complaints for one click.
                EXPECT_EQ(h.messages().size() + h.errors().size() + (shown ? 1 : 0), 1u)
                    << p.entry << " " << small << " " << large << ": either a result or one clear message";
            }
}

} // namespace
