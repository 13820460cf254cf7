// The Opamps panel: the empty field is the one found, in the unit of its
// box; the messages of fields that do not convert, of values without an
// answer, of entries and results beyond what can be shown, and of unit boxes
// typed over.
#include "PanelHarness.h"

#include <QComboBox>

#include <gtest/gtest.h>

namespace {

// Each row fills all but one field of a calculator, presses its button and expects the answer in
// the field left empty. The gain label is checked beside it, so a right answer reached with a
// wrong gain still fails.
TEST(OpAmpPanel, FindsTheEmptyField)
{
    struct Row {
        const char* what;
        // Steps run in the order given. A resistor whose unit is not picked is read in ohms, the
        // unit the boxes start with.
        std::vector<const char*> steps;
        const char* field;
        const char* value;
        const char* gainLabel;
        const char* gain;
    };
    // The inverting gain is Rf / Rin, shown without a sign: 100 k / 10 k = 10, and 0.5 V gives
    // 5.000. The non-inverting gain is 1 + Rf / Rin: 1 + 100 / 10 = 11, and 0.5 V gives 5.500.
    // Turned round for Rin, 100 k / (11 - 1) = 10 k. A resistor found is shown in the unit picked
    // for it: a gain of 2 over 1000 ohms is 2000 ohms, or 0.00200 MOhms.
    const Row rows[] = {
        {"inverting Vout",
         {"set:edRin_inv=10", "pick:cboRin_inv=KOhms", "set:edRf_inv=100", "pick:cboRf_inv=KOhms", "set:edVin_inv=0.5",
          "click:btnInv"},
         "edVout_inv", "5.000", "stGain_inv", "10.000"},
        {"non-inverting Vout",
         {"set:edRin_ninv=10", "pick:cboRin_ninv=KOhms", "set:edrf_ninv=100", "pick:cboRf_ninv=KOhms",
          "set:edVin_ninv=0.5", "click:btnNinv"},
         "edvout_ninv", "5.500", "stGain_ninv", "11.000"},
        {"non-inverting Rin in kilohms",
         {"set:edrf_ninv=100", "pick:cboRf_ninv=KOhms", "pick:cboRin_ninv=KOhms", "set:edVin_ninv=1",
          "set:edvout_ninv=11", "click:btnNinv"},
         "edRin_ninv", "10.000", "stGain_ninv", "11.000"},
        {"inverting Rf in megohms",
         {"pick:cboRf_inv=MOhms", "set:edRin_inv=1000", "set:edVin_inv=1", "set:edVout_inv=2", "click:btnInv"},
         "edRf_inv", "0.00200", "stGain_inv", "2.000"},
        // 1.5 kOhm is 0.0015 MOhm, shown to three significant digits.
        {"inverting Rf of 1.5 k in megohms",
         {"pick:cboRf_inv=MOhms", "set:edRin_inv=1000", "set:edVin_inv=1", "set:edVout_inv=-1.5", "click:btnInv"},
         "edRf_inv", "0.00150", "stGain_inv", "1.500"},
        {"inverting Vin",
         {"set:edRin_inv=4700", "set:edRf_inv=47000", "set:edVout_inv=-3", "click:btnInv"},
         "edVin_inv", "-0.300", "stGain_inv", "10.000"},
        // Two empty fields: the voltage out comes first.
        {"Vout before Vin",
         {"set:edRin_ninv=1000", "set:edrf_ninv=1000", "set:edVin_ninv=2", "click:btnNinv"},
         "edvout_ninv", "4.000", "stGain_ninv", "2.000"},
    };
    for (const Row& row : rows) {
        // A new panel for each row: a value left by the row before would fill the field that has
        // to be empty.
        PanelHarness h(QStringLiteral("Opamps"));
        for (const char* s : row.steps)
            h.step(QString::fromUtf8(s));
        // The text is compared, not the number, so the count of decimals is part of what is
        // expected.
        EXPECT_EQ(h.text(row.field), row.value) << row.what;
        EXPECT_EQ(h.text(row.gainLabel), row.gain) << row.what;
        EXPECT_TRUE(h.messages().empty()) << row.what;
        EXPECT_TRUE(h.errors().empty()) << row.what;
    }
}

// The state the other tests start from: rows that pick no unit count on ohms, and rows that leave
// a field out count on it being empty.
TEST(OpAmpPanel, StartsEmptyInOhms)
{
    PanelHarness h(QStringLiteral("Opamps"));
    for (const char* box : {"cboRin_inv", "cboRf_inv", "cboRin_ninv", "cboRf_ninv"}) {
        EXPECT_EQ(h.text(box), "Ohms") << box;
        // The order and the spelling both matter here, since the pick steps name the units by
        // these texts.
        EXPECT_EQ(h.control(box).value("items").toVariant().toStringList(),
                  (QStringList{"Ohms", "KOhms", "MOhms"}));
    }
    for (const char* field : {"edRin_inv", "edRf_inv", "edVin_inv", "edVout_inv", "stGain_inv", "edRin_ninv",
                              "edrf_ninv", "edVin_ninv", "edvout_ninv", "stGain_ninv"})
        EXPECT_EQ(h.text(field), "") << field;
    EXPECT_EQ(h.text("GroupBox1"), "Inverting Op Amp Gain Calculator");
    EXPECT_EQ(h.text("GroupBox2"), "Non-Inverting Op Amp Gain Calculator");
}

// With four values there is nothing to solve for, so the button must change nothing. The second
// half shows that each Clear button empties its own calculator and leaves the other alone.
TEST(OpAmpPanel, AllFilledSaysToEmptyOneAndClearEmpties)
{
    PanelHarness h(QStringLiteral("Opamps"));
    h.steps({"set:edRin_inv=1", "set:edRf_inv=2", "set:edVin_inv=3", "set:edVout_inv=4", "click:btnInv"});
    EXPECT_EQ(h.messages(),
              std::vector<QString>{"All four values are filled in: empty the one to calculate (Rin, Rf, vin or vout)"});
    // The typed 4 stays although the gain of 2 and the 3 V would give 6: a filled field is not
    // overwritten.
    EXPECT_EQ(h.text("edVout_inv"), "4");
    EXPECT_EQ(h.text("stGain_inv"), "");
    // Setting a field to nothing makes it the unknown, and the same click now solves: Rf / Rin = 2
    // / 1.
    h.steps({"set:edVout_inv=", "click:btnInv"});
    EXPECT_EQ(h.text("stGain_inv"), "2.000");
    // The value goes into the other calculator before the clear, so that there is something to
    // lose if the clear reached too far.
    h.steps({"set:edVin_ninv=5", "click:btnClear_inv"});
    for (const char* field : {"edRin_inv", "edRf_inv", "edVin_inv", "edVout_inv", "stGain_inv"})
        EXPECT_EQ(h.text(field), "") << field;
    EXPECT_EQ(h.text("edVin_ninv"), "5");
    // Vin still holds the 5 from above, so the click has an answer to give, and the clear has a
    // computed voltage and gain to empty as well as the entries.
    h.steps({"set:edRin_ninv=1", "set:edrf_ninv=1", "click:btnNinv", "click:btn_clear_ninv"});
    for (const char* field : {"edRin_ninv", "edrf_ninv", "edVin_ninv", "edvout_ninv", "stGain_ninv"})
        EXPECT_EQ(h.text(field), "") << field;
}

// One faulty entry gives one message that names the field, with the focus moved to it. Where two
// fields could be blamed, the row fixes which is read first.
TEST(OpAmpPanel, FieldsThatDoNotConvert)
{
    struct Row {
        std::vector<const char*> steps;
        const char* message;
        const char* focus;
    };
    const Row rows[] = {
        {{"set:edRin_inv=ten", "set:edRf_inv=1", "set:edVin_inv=1", "click:btnInv"},
         "Rin value is not numerical, try again", "edRin_inv"},
        {{"set:edRin_inv=1", "set:edRf_inv=1", "set:edVin_inv=1 V", "click:btnInv"},
         "vin value is not numerical, try again", "edVin_inv"},
        // Rf is computed, Vout is read first.
        {{"set:edRin_ninv=1", "set:edVin_ninv=1", "set:edvout_ninv=x", "click:btnNinv"},
         "vout value is not numerical, try again", "edvout_ninv"},
        // Two empty: the other empty field fails its check.
        {{"set:edRin_ninv=1", "set:edVin_ninv=1", "click:btnNinv"}, "Rf value is not numerical, try again",
         "edrf_ninv"},
        // A blank is a filled field, and not a number.
        {{"set:edRin_inv=1", "set:edRf_inv= ", "set:edVin_inv=1", "click:btnInv"},
         "Rf value is not numerical, try again", "edRf_inv"},
    };
    for (const Row& row : rows) {
        PanelHarness h(QStringLiteral("Opamps"));
        for (const char* s : row.steps)
            h.step(QString::fromUtf8(s));
        // The whole list is compared, so a second message after the first fails the test.
        EXPECT_EQ(h.messages(), std::vector<QString>{row.message});
        EXPECT_EQ(h.focus(), row.focus) << row.message;
        EXPECT_EQ(h.text("stGain_inv"), "");
        EXPECT_EQ(h.text("stGain_ninv"), "");
    }
}

// Values that have no answer, and entries or results beyond what can be
// shown: a message naming the field, the focus there, no error box, and
// the gain of the earlier answer cleared.
TEST(OpAmpPanel, ValuesWithoutAnAnswerAreRefused)
{
    struct Row {
        const char* what;
        std::vector<const char*> steps;
        const char* message;
        const char* focus;
        // The field that was to be found: it must still be empty after the refusal.
        const char* untouched;
    };
    // The order of checks shows where two faults meet: with Rin and Rf both 0, Rin is named. For
    // unity gain, Rin = Rf / (gain - 1) would divide by zero.
    const Row rows[] = {
        {"Rin 0", {"set:edRin_inv=0", "set:edRf_inv=10", "set:edVin_inv=1", "click:btnInv"},
         "Rin must be greater than zero, try again", "edRin_inv", "edVout_inv"},
        {"Rin 0 and Rf 0", {"set:edRin_inv=0", "set:edRf_inv=0", "set:edVin_inv=1", "click:btnInv"},
         "Rin must be greater than zero, try again", "edRin_inv", "edVout_inv"},
        {"negative Rf", {"set:edRin_inv=1000", "set:edRf_inv=-4700", "set:edVin_inv=1", "click:btnInv"},
         "Rf must not be negative, try again", "edRf_inv", "edVout_inv"},
        {"unity gain",
         {"set:edrf_ninv=10", "set:edVin_ninv=2", "set:edvout_ninv=2", "click:btnNinv"},
         "vout equal to vin is a gain of 1, a voltage follower: Rf is 0 and any Rin will do, try again", "edvout_ninv",
         "edRin_ninv"},
        // Rin 10, Vin 1, Vout 0.5 would take Rf = -5 for a gain of 0.5.
        {"non-inverting Vout below Vin",
         {"set:edRin_ninv=10", "set:edVin_ninv=1", "set:edvout_ninv=0.5", "click:btnNinv"},
         "A non-inverting stage has a gain of 1 or more: vout must be at least vin, with the same sign, try again",
         "edvout_ninv", "edrf_ninv"},
        {"Vin 0 for Rf", {"set:edRin_inv=1000", "set:edVin_inv=0", "set:edVout_inv=5", "click:btnInv"},
         "vin must not be 0 when a resistor is to be found, try again", "edVin_inv", "edRf_inv"},
        {"huge Rin", {"set:edRin_inv=1e300", "set:edRf_inv=10", "set:edVin_inv=1", "click:btnInv"},
         "Rin is too large, try again", "edRin_inv", "edVout_inv"},
        {"tiny vin", {"set:edRin_inv=1000", "set:edRf_inv=10", "set:edVin_inv=1e-300", "click:btnInv"},
         "vin is too small, try again", "edVin_inv", "edVout_inv"},
        // 1 V times a gain of 1e12 is a terravolt: more digits than a field shows.
        {"huge Vout", {"set:edRin_inv=0.001", "set:edRf_inv=1e9", "set:edVin_inv=1", "click:btnInv"},
         "vout would be too large to show, check the values entered", "edVout_inv", "edVout_inv"},
    };
    for (const Row& row : rows) {
        // The run below leaves gains of 2 / 1 = 2 and 1 + 2 / 1 = 3 on the labels, then empties
        // the fields one at a time. The Clear buttons would not serve here, because they empty the
        // gain as well.
        PanelHarness h(QStringLiteral("Opamps"));
        // An earlier answer in both calculators.
        h.steps({"set:edRin_inv=1", "set:edRf_inv=2", "set:edVin_inv=3", "click:btnInv", "set:edVout_inv=",
                 "set:edRin_ninv=1", "set:edrf_ninv=2", "set:edVin_ninv=3", "click:btnNinv", "set:edvout_ninv=",
                 "set:edRin_inv=", "set:edRf_inv=", "set:edVin_inv=", "set:edRin_ninv=", "set:edrf_ninv=",
                 "set:edVin_ninv="});
        for (const char* s : row.steps)
            h.step(QString::fromUtf8(s));
        // An exact match also proves that the two earlier calculations gave no message.
        EXPECT_EQ(h.messages(), std::vector<QString>{row.message}) << row.what;
        EXPECT_EQ(h.focus(), row.focus) << row.what;
        EXPECT_TRUE(h.errors().empty()) << row.what;
        EXPECT_EQ(h.text(row.untouched), "") << row.what;
        // The focused field tells which calculator ran. The underscore in the suffix is needed: a
        // name ending in _ninv also ends in inv, but not in _inv.
        const char* gain = QString::fromLatin1(row.focus).endsWith(QLatin1String("_inv")) ? "stGain_inv" : "stGain_ninv";
        EXPECT_EQ(h.text(gain), "") << row.what;
    }
}

// A unit box whose text was typed over names no unit: the user is asked to
// choose one, whether its resistor is known or to be found.
TEST(OpAmpPanel, UnitBoxTypedOver)
{
    // In the first run Rf is typed as 47, in the second it is the empty field. The unit is needed
    // both ways, to read the value or to show it.
    for (const auto& steps : std::vector<std::vector<const char*>>{
             {"set:edRin_inv=1000", "set:edRf_inv=47", "set:edVin_inv=1", "click:btnInv"},
             {"set:edRin_inv=1000", "set:edVin_inv=1", "set:edVout_inv=2", "click:btnInv"}}) {
        PanelHarness h(QStringLiteral("Opamps"));
        // The text is set on the widget itself because it is not one of the list's items. Qt
        // ignores setEditText on a box that is not editable, so this also depends on the box
        // staying editable.
        h.form().findChild<QComboBox*>(QStringLiteral("cboRf_inv"))->setEditText(QStringLiteral("kilo"));
        for (const char* s : steps)
            h.step(QString::fromUtf8(s));
        EXPECT_EQ(h.messages(), std::vector<QString>{"Choose the unit of Rf from the list: Ohms, KOhms or MOhms"});
        // The focus goes to the unit box, not to the resistor's field, since the box is what has
        // to be corrected.
        EXPECT_EQ(h.focus(), "cboRf_inv");
        EXPECT_TRUE(h.errors().empty());
        EXPECT_EQ(h.text("stGain_inv"), "");
    }
}

TEST(OpAmpPanel, CommaLocale)
{
    // Declared before the harness, so the locale is in place when the panel is built and outlasts
    // it.
    ScopedLocale comma(QLocale(QLocale::German, QLocale::Germany));
    PanelHarness h(QStringLiteral("Opamps"));
    // 4.7 / 2.2 = 2.13636, shown as 2,136, and times 0.1 V that is 0.213636, shown as 0,214. The
    // comma has to work both when reading and when writing.
    h.steps({"set:edRin_inv=2,2", "pick:cboRin_inv=KOhms", "set:edRf_inv=4,7", "pick:cboRf_inv=KOhms",
             "set:edVin_inv=0,1", "click:btnInv"});
    EXPECT_EQ(h.text("edVout_inv"), "0,214");
    EXPECT_EQ(h.text("stGain_inv"), "2,136");
}

} // namespace
