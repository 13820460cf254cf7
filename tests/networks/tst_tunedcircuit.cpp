// The tuned circuit panel: the entries each function shows, the answer
// sentences and the messages for entries that are no number or no positive
// value.
#include "PanelHarness.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace {

class TunedCircuitPanel : public ::testing::Test {
protected:
    PanelHarness h{QStringLiteral("Tuned Circuit")};

    void run(int function, std::initializer_list<const char*> sets)
    {
        h.step(QStringLiteral("pick:RadioGroup1=#%1").arg(function));
        for (const char* s : sets)
            h.step(QString::fromUtf8(s));
        h.step(QStringLiteral("click:btnCompute"));
    }
    bool visible(const char* name) const { return h.control(name).value("visible").toBool(); }
};

TEST_F(TunedCircuitPanel, StartsWithNoFunctionAndNoEntries)
{
    EXPECT_EQ(h.control("RadioGroup1").value("index").toInt(), -1);
    for (const char* name : {"ed_f", "ed_c", "ed_l", "ed_z", "lbl_f", "lbl_c", "lbl_l", "lbl_z"})
        EXPECT_FALSE(visible(name)) << name;
    EXPECT_EQ(h.text("lblMsg"), "  ");
    // Compute with no function chosen only empties the result.
    h.step("click:btnCompute");
    EXPECT_EQ(h.text("lblMsg"), "");
    EXPECT_TRUE(h.messages().empty());
}

TEST_F(TunedCircuitPanel, EachFunctionShowsItsTwoEntriesWithTheirCaptions)
{
    const char* shown[6] = {"cl", "fc", "fl", "fl", "fc", "fz"};
    for (int function = 0; function < 6; ++function) {
        h.step(QStringLiteral("pick:RadioGroup1=#%1").arg(function));
        for (const char* entry : {"f", "c", "l", "z"}) {
            const bool expected = std::strchr(shown[function], entry[0]) != nullptr;
            const std::string edit = std::string("ed_") + entry, caption = std::string("lbl_") + entry;
            EXPECT_EQ(visible(edit.c_str()), expected) << function << " " << edit;
            EXPECT_EQ(visible(caption.c_str()), expected) << function << " " << caption;
        }
    }
}

TEST_F(TunedCircuitPanel, AnswersInTheFunctionsSentence)
{
    struct Row {
        int function;
        std::vector<const char*> sets;
        const char* text;
    };
    const Row rows[] = {
        {0, {"set:ed_c=100", "set:ed_l=10"},
         "The resonant frequency of this circuit is 5.032921 Mhz\nwith an impedeance of: 316.22777 ohms\n"
         "Given a capacitance of: 100.00000 pf\n  and an inductance of: 10.00000 uH"},
        {1, {"set:ed_f=7.1", "set:ed_c=100"},
         "The inductance required to resonate a circuit at 7.100000 Mhz with\n100.00000 pf of capacitance is "
         "5.02486 uh\nresulting in a circuit impedeance of 224.16189 ohms"},
        {2, {"set:ed_f=7.1", "set:ed_l=5"},
         "The capacitance required to resonate a circuit at 7.100000 Mhz with\n5.00000 uh of inductance is "
         "100.49711 pf\nresulting in a circuit impedeance of 223.05308 ohms"},
        {3, {"set:ed_f=7.1", "set:ed_l=5"}, "The inductive reactance of this circuit is 223.05308 ohms"},
        {4, {"set:ed_f=7.1", "set:ed_c=100"}, "The capacitive reactance of this circuit is 224.16189 ohms"},
        {5, {"set:ed_f=14.2", "set:ed_z=50"},
         "To resonate a circuit at 14.2000 Mhz with 50 Ohms impedance will require: \nInductance = 0.56040 uh\n"
         "Capicatance = 224.16189 pf"},
    };
    for (const Row& row : rows) {
        h.step(QStringLiteral("pick:RadioGroup1=#%1").arg(row.function));
        for (const char* s : row.sets)
            h.step(QString::fromUtf8(s));
        h.step("click:btnCompute");
        EXPECT_EQ(h.text("lblMsg"), row.text) << row.function;
    }
    EXPECT_TRUE(h.messages().empty());
    EXPECT_TRUE(h.errors().empty());
}

TEST_F(TunedCircuitPanel, ChoosingAFunctionEmptiesEntriesAndResult)
{
    run(1, {"set:ed_f=7.1", "set:ed_c=100"});
    ASSERT_FALSE(h.text("lblMsg").trimmed().isEmpty());
    h.steps({"set:ed_l=5", "set:ed_z=50", "pick:RadioGroup1=#2"});
    for (const char* name : {"ed_f", "ed_c", "ed_l", "ed_z", "lblMsg"})
        EXPECT_EQ(h.text(name), "") << name;
}

TEST(TunedCircuitInputs, ReportTheFirstBadEntryAndKeepTheAnswer)
{
    struct Row {
        int function;
        std::vector<const char*> good, bad;
        const char* message;
        const char* focus;
    };
    const Row rows[] = {
        {1, {"set:ed_f=7.1", "set:ed_c=100"}, {"set:ed_f=x", "set:ed_c="},
         "Capicatance value is not a numerical value, try again", "ed_c"},
        {1, {"set:ed_f=7.1", "set:ed_c=100"}, {"set:ed_f=7,1"}, "Frequency value is not a numerical value, try again",
         "ed_f"},
        {0, {"set:ed_c=100", "set:ed_l=10"}, {"set:ed_l=ten"}, "Inductance value is not a numerical value, try again",
         "ed_l"},
        {5, {"set:ed_f=14.2", "set:ed_z=50"}, {"set:ed_f=0", "set:ed_z=fifty"},
         "Impedance value is not a numerical value, try again", "ed_z"},
        {5, {"set:ed_f=14.2", "set:ed_z=50"}, {"set:ed_f=0", "set:ed_z=-50"},
         "Frequency must be greater than zero, try again", "ed_f"},
        {5, {"set:ed_f=14.2", "set:ed_z=50"}, {"set:ed_z=0"}, "Impedance must be greater than zero, try again",
         "ed_z"},
        {4, {"set:ed_f=7.1", "set:ed_c=100"}, {"set:ed_c=0"}, "Capacitance must be greater than zero, try again",
         "ed_c"},
        {2, {"set:ed_f=7.1", "set:ed_l=5"}, {"set:ed_l=-5"}, "Inductance must be greater than zero, try again",
         "ed_l"},
    };
    for (const Row& row : rows) {
        PanelHarness p(QStringLiteral("Tuned Circuit"));
        p.step(QStringLiteral("pick:RadioGroup1=#%1").arg(row.function));
        for (const char* s : row.good)
            p.step(QString::fromUtf8(s));
        p.step("click:btnCompute");
        const QString answer = p.text("lblMsg");
        ASSERT_FALSE(answer.trimmed().isEmpty()) << row.message;
        for (const char* s : row.bad)
            p.step(QString::fromUtf8(s));
        p.step("click:btnCompute");
        ASSERT_EQ(p.messages().size(), 1u) << row.message;
        EXPECT_EQ(p.messages()[0], row.message);
        EXPECT_EQ(p.focus(), row.focus) << row.message;
        EXPECT_EQ(p.text("lblMsg"), answer) << row.message;
    }
}

TEST(TunedCircuitInputs, ExtremeValuesNeverShowNonFiniteValues)
{
    const QRegularExpression nonFinite(QStringLiteral("\\b(inf|nan)\\b"), QRegularExpression::CaseInsensitiveOption);
    const char* values[] = {"4.9e-324", "1e-300", "1e300", "1.7e308"};
    for (int function = 0; function < 6; ++function)
        for (const char* a : values)
            for (const char* b : values) {
                PanelHarness p(QStringLiteral("Tuned Circuit"));
                p.step(QStringLiteral("pick:RadioGroup1=#%1").arg(function));
                for (const char* entry : {"ed_f", "ed_c", "ed_l"})
                    p.step(QStringLiteral("set:%1=%2").arg(entry, a));
                p.step(QStringLiteral("set:ed_z=%1").arg(b));
                if (function == 0)
                    p.step(QStringLiteral("set:ed_l=%1").arg(b));
                else if (function != 5)
                    p.step(QStringLiteral("set:ed_f=%1").arg(b));
                p.step("click:btnCompute");
                const QString t = p.text("lblMsg");
                // Whole words: "resonant" holds the letters of nan.
                EXPECT_FALSE(t.contains(nonFinite)) << function << " " << a << " " << b << ": " << t.toStdString();
                EXPECT_EQ(p.messages().size() + p.errors().size() + (t.isEmpty() ? 0 : 1), 1u)
                    << function << " " << a << " " << b << ": either an answer or one clear message";
            }
}

} // namespace
