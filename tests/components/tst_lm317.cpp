// The LM317 Regulator panel: the one empty field found from the other two,
// the messages, the values that have no answer, and the warning above the
// chosen regulator's highest output.
#include "PanelHarness.h"

#include <gtest/gtest.h>

namespace {

// Sets all three fields, with "" for the one to be found. The order of the arguments is R1, R2,
// output voltage, as in the rows of the tests below.
void enter(PanelHarness& h, const char* r1, const char* r2, const char* volts)
{
    h.step(QStringLiteral("set:edR1=%1").arg(QString::fromLatin1(r1)));
    h.step(QStringLiteral("set:edR2=%1").arg(QString::fromLatin1(r2)));
    h.step(QStringLiteral("set:edVolts=%1").arg(QString::fromLatin1(volts)));
}

TEST(LM317Panel, FindsTheEmptyField)
{
    struct Row {
        const char* r1;
        const char* r2;
        const char* volts;
        const char* field;
        const char* expected;
    };
    // Results have two decimals, except where these would lose a small value: 0.001 / (6.25 / 1.25
    // - 1) = 0.00025 would read 0.00, so 0.000250 is expected.
    const Row rows[] = {
        {"240", "720", "", "edVolts", "5.00"},
        {"240", "", "12", "edR2", "2064.00"},
        {"", "720", "5", "edR1", "240.00"},
        {"120", "", "3.3", "edR2", "196.80"},
        // A small result keeps three significant digits.
        {"1000000", "1", "", "edVolts", "1.25"},
        {"", "0.01", "1.26", "edR1", "1.25"},
        {"", "0.001", "6.25", "edR1", "0.000250"},
    };
    for (const Row& row : rows) {
        PanelHarness h(QStringLiteral("LM317 Regulator"));
        enter(h, row.r1, row.r2, row.volts);
        h.step("click:btnCompute");
        EXPECT_EQ(h.text(row.field), row.expected) << row.field;
        EXPECT_TRUE(h.messages().empty());
        EXPECT_TRUE(h.errors().empty());
    }
}

// With fewer than two values there is nothing to solve, and the click is ignored without a
// message, unlike the case of three filled fields.
TEST(LM317Panel, TwoOrThreeEmptyDoesNothing)
{
    for (const auto& filled :
         std::vector<std::vector<const char*>>{{}, {"set:edR1=240"}, {"set:edVolts=5"}}) {
        PanelHarness h(QStringLiteral("LM317 Regulator"));
        for (const char* s : filled)
            h.step(QString::fromUtf8(s));
        // The separators keep the fields apart, so a value that moved from one field to another
        // would change the joined text too.
        const QString before = h.text("edR1") + u'|' + h.text("edR2") + u'|' + h.text("edVolts");
        h.step("click:btnCompute");
        EXPECT_EQ(h.text("edR1") + u'|' + h.text("edR2") + u'|' + h.text("edVolts"), before);
        EXPECT_TRUE(h.messages().empty());
        EXPECT_TRUE(h.errors().empty());
    }
}

TEST(LM317Panel, FieldsThatDoNotConvert)
{
    struct Row {
        std::vector<const char*> steps;
        const char* message;
        const char* focus;
    };
    // Each row leaves one field empty, so the bad text is what stops the calculation. A single
    // space counts as a filled field that is no number: were it taken as empty, two fields would
    // be empty and the click would do nothing.
    const Row rows[] = {
        {{"set:edR1=abc", "set:edR2=720"}, "The value of R1 is not a numerical value, try again", "edR1"},
        {{"set:edR1=240", "set:edR2=7k2"}, "The value of R2 is not a numerical value, try again", "edR2"},
        {{"set:edR1=240", "set:edVolts= "}, "The value of the output voltage is not a numerical value, try again",
         "edVolts"},
    };
    for (const Row& row : rows) {
        PanelHarness h(QStringLiteral("LM317 Regulator"));
        for (const char* s : row.steps)
            h.step(QString::fromUtf8(s));
        h.step("click:btnCompute");
        EXPECT_EQ(h.messages(), std::vector<QString>{row.message});
        EXPECT_EQ(h.focus(), row.focus);
    }
}

TEST(LM317Panel, AllThreeFilledSaysToEmptyOne)
{
    PanelHarness h(QStringLiteral("LM317 Regulator"));
    // 240 and 720 ohms give 5 V, not 9, so the three values contradict each other. The panel must
    // not choose which one to replace, and all three stay as typed.
    enter(h, "240", "720", "9");
    h.step("click:btnCompute");
    EXPECT_EQ(h.messages(), std::vector<QString>{"All three values are filled in: empty the one to calculate (R1, R2 "
                                                 "or the output voltage)"});
    EXPECT_EQ(h.text("edR1") + u'|' + h.text("edR2") + u'|' + h.text("edVolts"), "240|720|9");
}

// Values that have no answer, and entries beyond what can be shown: a
// message naming the field, the focus there, nothing written, no error box.
TEST(LM317Panel, ValuesWithoutAnAnswerAreRefused)
{
    struct Row {
        const char* r1;
        const char* r2;
        const char* volts;
        const char* message;
        const char* focus;
    };
    // Shared by the rows for R1 and for R2. At exactly 1.25 V, V / 1.25 - 1 is zero and R1 would
    // need a division by it; at 1 V it is negative and so would R2 be.
    const char* const atReference =
        "The output voltage must be above 1.25 volts: with R2 = 0 the output is 1.25 V and it rises with R2, try again";
    // The rows also fix which check comes first. With both resistors 0 the message names R1, and
    // 1e-300 volts is called too small instead of being told it is below 1.25. In the last row
    // both entries are accepted and the output, about 1.25e15 V, is what cannot be shown, so the
    // focus goes to the empty voltage field.
    const Row rows[] = {
        {"0", "720", "", "R1 must be greater than zero, try again", "edR1"},
        {"0", "0", "", "R1 must be greater than zero, try again", "edR1"},
        {"-240", "720", "", "R1 must be greater than zero, try again", "edR1"},
        {"240", "-720", "", "R2 must not be negative, try again", "edR2"},
        {"", "0", "5", "R2 must be greater than zero to find R1, try again", "edR2"},
        {"", "720", "1.25", atReference, "edVolts"},
        {"240", "", "1", atReference, "edVolts"},
        {"240", "", "-12", atReference, "edVolts"},
        {"1e300", "720", "", "R1 is too large, try again", "edR1"},
        {"240", "", "1e-300", "Output Voltage is too small, try again", "edVolts"},
        // 1.25 (1 + 1e12 / 1e-3) volts has more digits than a field shows.
        {"0.001", "999999999999", "", "Output Voltage would be too large to show, check the values entered",
         "edVolts"},
    };
    for (const Row& row : rows) {
        PanelHarness h(QStringLiteral("LM317 Regulator"));
        enter(h, row.r1, row.r2, row.volts);
        h.step("click:btnCompute");
        EXPECT_EQ(h.messages(), std::vector<QString>{row.message}) << row.r1 << " " << row.r2 << " " << row.volts;
        EXPECT_EQ(h.focus(), row.focus) << row.message;
        EXPECT_TRUE(h.errors().empty()) << row.message;
        // The refused entries stay for the user to correct, and the field to be found stays empty.
        EXPECT_EQ(h.text("edR1") + u'|' + h.text("edR2") + u'|' + h.text("edVolts"),
                  QStringLiteral("%1|%2|%3").arg(row.r1, row.r2, row.volts));
    }
}

// Each regulator's datasheet gives its highest output: LM317 37 V, LM338
// 32 V, LM350 33 V. An output above it, entered or found, is shown with a
// warning beside it; choosing another regulator weighs it again.
TEST(LM317Panel, WarnsAboveTheRegulatorsHighestOutput)
{
    struct Row {
        const char* device;
        const char* volts;
        const char* r2;      // found for R1 = 240
        const char* warning; // "" for none
    };
    // The limit itself gives no warning, only a voltage above it: 33 V warns for the LM338 but not
    // for the LM350. The resistor is still found and written when there is a warning: for 60 V,
    // 240 x (60 / 1.25 - 1) = 11280.00.
    const Row rows[] = {
        {"LM317", "60", "11280.00", "Above the LM317's 37 V maximum output: choose a lower voltage or another regulator"},
        {"LM317", "37", "6864.00", ""},
        {"LM338", "33", "6096.00", "Above the LM338's 32 V maximum output: choose a lower voltage or another regulator"},
        {"LM338", "32", "5904.00", ""},
        {"LM350", "34", "6288.00", "Above the LM350's 33 V maximum output: choose a lower voltage or another regulator"},
        {"LM350", "33", "6096.00", ""},
    };
    for (const Row& row : rows) {
        PanelHarness h(QStringLiteral("LM317 Regulator"));
        // The regulator is picked before the entries, so the warning is weighed against its limit
        // when the result is computed.
        h.step(QStringLiteral("pick:cboDevice=%1").arg(QLatin1String(row.device)));
        enter(h, "240", "", row.volts);
        h.step("click:btnCompute");
        EXPECT_EQ(h.text("edR2"), row.r2) << row.device << " " << row.volts;
        EXPECT_EQ(h.text("lblWarning"), row.warning) << row.device << " " << row.volts;
        EXPECT_TRUE(h.messages().empty());
    }
    PanelHarness h(QStringLiteral("LM317 Regulator"));
    EXPECT_EQ(h.text("cboDevice"), "LM317");
    // Here the voltage is found, not entered: 1.25 x (1 + 5904 / 240) = 32.00, which is within the
    // limits of both the LM317 and the LM350.
    enter(h, "240", "5904", "");
    h.step("click:btnCompute");
    EXPECT_EQ(h.text("edVolts"), "32.00");
    EXPECT_EQ(h.text("lblWarning"), "");
    h.step("pick:cboDevice=LM350");
    EXPECT_EQ(h.text("lblWarning"), "");
    // The found 32.00 now stands in the voltage field, so it has to be emptied first, or the click
    // would meet three filled fields. With 6288 ohms the output is 34 V, above the 33 V of the
    // LM350.
    h.steps({"set:edVolts=", "set:edR2=6288", "click:btnCompute"});
    EXPECT_EQ(h.text("lblWarning"), "Above the LM350's 33 V maximum output: choose a lower voltage or another regulator");
    // The same 34 V is within the 37 V of the LM317, so the warning must go on the pick alone,
    // without another click on Compute.
    h.step("pick:cboDevice=LM317");
    EXPECT_EQ(h.text("lblWarning"), "");
    h.step("click:btnClear");
    EXPECT_EQ(h.text("lblWarning"), "");
}

// The advice under the title follows the regulator's datasheet.
TEST(LM317Panel, NoteAdvisesTheDatasheetLimits)
{
    PanelHarness h(QStringLiteral("LM317 Regulator"));
    // Only phrases of the note are checked, so the wording around them can change.
    const QString note = h.text("lblNote");
    EXPECT_TRUE(note.contains(QStringLiteral("120 - 240 ohms"))) << note.toStdString();
    EXPECT_TRUE(note.contains(QStringLiteral("5 mA minimum load"))) << note.toStdString();
    EXPECT_TRUE(note.contains(QStringLiteral("at least 3 volts greater than the output"))) << note.toStdString();
    // 1.25 V across 240 ohms draws 5.2 mA, which meets the 5 mA minimum load by itself; across 470
    // ohms it draws only 2.7 mA.
    EXPECT_FALSE(note.contains(QStringLiteral("470"))) << note.toStdString();
    // The upper ends are the limits used by the warning, so a change to one of them has to be made
    // in both places.
    for (const char* range : {"1.25 - 37 volts for the output of the LM317", "1.25 - 32 volts for the LM338",
                              "1.25 - 33 volts for the LM350"})
        EXPECT_TRUE(note.contains(QLatin1String(range))) << range;
}

TEST(LM317Panel, ClearEmptiesAllThree)
{
    PanelHarness h(QStringLiteral("LM317 Regulator"));
    // Computes first, so that the voltage field holds a found value: Clear has to empty the result
    // as well as the two entries.
    h.steps({"set:edR1=240", "set:edR2=720", "click:btnCompute", "click:btnClear"});
    for (const char* f : {"edR1", "edR2", "edVolts"})
        EXPECT_EQ(h.text(f), "") << f;
}

} // namespace
