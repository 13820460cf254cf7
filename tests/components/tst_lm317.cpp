// The LM317 Regulator panel: the one empty field found from the other two,
// the messages, and the divisions that have no answer.
#include "PanelHarness.h"

#include <gtest/gtest.h>

namespace {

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
    const Row rows[] = {
        {"240", "720", "", "edVolts", "5.00"},
        {"240", "", "12", "edR2", "2064.00"},
        {"", "720", "5", "edR1", "240.00"},
        {"120", "", "3.3", "edR2", "196.80"},
        // Below the reference the formula gives a negative resistor.
        {"240", "", "1", "edR2", "-48.00"},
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

TEST(LM317Panel, NoneOrSeveralEmptyDoesNothing)
{
    for (const auto& filled : std::vector<std::vector<const char*>>{
             {}, {"set:edR1=240"}, {"set:edVolts=5"}, {"set:edR1=240", "set:edR2=720", "set:edVolts=9"}}) {
        PanelHarness h(QStringLiteral("LM317 Regulator"));
        for (const char* s : filled)
            h.step(QString::fromUtf8(s));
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

TEST(LM317Panel, ZeroDivisorsWriteNothing)
{
    struct Row {
        const char* r1;
        const char* r2;
        const char* volts;
        const char* error;
    };
    const Row rows[] = {
        {"0", "720", "", "Floating point division by zero"},
        {"0", "0", "", "Invalid floating point operation"},
        {"", "720", "1.25", "Floating point division by zero"},
    };
    for (const Row& row : rows) {
        PanelHarness h(QStringLiteral("LM317 Regulator"));
        enter(h, row.r1, row.r2, row.volts);
        h.step("click:btnCompute");
        EXPECT_EQ(h.errors(), std::vector<QString>{row.error});
        EXPECT_EQ(h.text("edR1"), row.r1);
        EXPECT_EQ(h.text("edVolts"), row.volts);
    }
}

// The advice under the title follows the regulator's datasheet.
TEST(LM317Panel, NoteAdvisesTheDatasheetLimits)
{
    PanelHarness h(QStringLiteral("LM317 Regulator"));
    const QString note = h.text("lblNote");
    EXPECT_TRUE(note.contains(QStringLiteral("120 - 240 ohms"))) << note.toStdString();
    EXPECT_TRUE(note.contains(QStringLiteral("5 mA minimum load"))) << note.toStdString();
    EXPECT_TRUE(note.contains(QStringLiteral("at least 3 volts greater than the output"))) << note.toStdString();
    EXPECT_FALSE(note.contains(QStringLiteral("470"))) << note.toStdString();
}

TEST(LM317Panel, ClearEmptiesAllThree)
{
    PanelHarness h(QStringLiteral("LM317 Regulator"));
    h.steps({"set:edR1=240", "set:edR2=720", "click:btnCompute", "click:btnClear"});
    for (const char* f : {"edR1", "edR2", "edVolts"})
        EXPECT_EQ(h.text(f), "") << f;
}

} // namespace
