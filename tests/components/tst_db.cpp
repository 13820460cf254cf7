// The dB Calculator panel: results as the user types, the unit labels, dBm
// levels, and entries that have no result, which never open a dialog.
#include "PanelHarness.h"

#include <gtest/gtest.h>

namespace {

// The three result texts are compared as strings, so the number of decimals and the leading space
// of the k text count. The loss is given in the unit the gain was not entered in: percent for a
// gain in dB, dB for a gain in percent. Blank results are two empty texts and three spaces for k.
struct Expected {
    const char* output;
    const char* loss;
    const char* k;
};

// Uses EXPECT throughout, so one mismatch does not hide the others. A failure is reported at these
// lines whoever the caller is, and what tells which row or step it came from.
void expectResults(const PanelHarness& h, const Expected& e, const char* what)
{
    EXPECT_EQ(h.text("edOutput"), e.output) << what;
    EXPECT_EQ(h.text("edLoss"), e.loss) << what;
    EXPECT_EQ(h.text("lblK"), e.k) << what;
}

// No button is clicked: the results must follow from the entries alone. With a gain in dB, k is
// the ratio 10^(dB/10): 3 dB gives 1.995262, so 100 becomes 199.526231 and the change is (k - 1) x
// 100 = 99.526231 %. With a gain in percent, k is the signed fraction: -50 % gives k = -0.5, an
// output of 100 x (1 - 0.5) = 50 and 10 log10(0.5) = -3.010300 dB.
TEST(DbPanel, GainAndLossAsTyped)
{
    struct Row {
        const char* what;
        // Run in the order listed. The unit is picked first in some rows and last in another, so
        // the result must not depend on that order.
        std::vector<const char*> steps;
        Expected expected;
        const char* lossUnit;
    };
    // For a level, a percentage is turned into dB before it is added: 10 % is 10 log10(1.1) =
    // 0.413927 dB, so 30 dBm becomes 30.413927. A level may also be 0 or negative, which a power
    // may not.
    const Row rows[] = {
        {"100 + 3 dB", {"type:edInput=100", "type:edGain=3"}, {"199.526231", "99.526231", " k factor = 1.995262"}, "%"},
        {"100 - 50 %",
         {"pick:cboType=%", "type:edInput=100", "type:edGain=-50"},
         {"50.000000", "-3.010300", " k factor = -0.500000"},
         "db"},
        {"100 + 10 %",
         {"type:edInput=100", "type:edGain=10", "pick:cboType=%"},
         {"110.000000", "0.413927", " k factor = 0.100000"},
         "db"},
        // A level in dBm takes the change as a sum.
        {"30 dBm + 3 dB",
         {"pick:cboPower=dBm", "type:edInput=30", "type:edGain=3"},
         {"33.000000", "99.526231", " k factor = 1.995262"},
         "%"},
        {"30 dBm + 10 %",
         {"pick:cboPower=dBm", "pick:cboType=%", "type:edInput=30", "type:edGain=10"},
         {"30.413927", "0.413927", " k factor = 0.100000"},
         "db"},
        {"-100 dBm + 20 dB",
         {"pick:cboPower=dBm", "type:edInput=-100", "type:edGain=20"},
         {"-80.000000", "9900.000000", " k factor = 100.000000"},
         "%"},
        {"0 dBm - 3 dB",
         {"pick:cboPower=dBm", "type:edInput=0", "type:edGain=-3"},
         {"-3.000000", "-49.881277", " k factor = 0.501187"},
         "%"},
    };
    for (const Row& row : rows) {
        // A new panel for each row, so that units picked by one row do not carry over, and a row
        // without a pick starts from W and dB.
        PanelHarness h(QStringLiteral("dB Calculator"));
        for (const char* s : row.steps)
            h.step(QString::fromUtf8(s));
        expectResults(h, row.expected, row.what);
        EXPECT_EQ(h.text("lblLoss"), row.lossUnit) << row.what;
        EXPECT_EQ(h.text("lblProblem"), "") << row.what;
        EXPECT_TRUE(h.messages().empty()) << row.what;
        EXPECT_TRUE(h.errors().empty()) << row.what;
    }
}

TEST(DbPanel, StartsEmptyInWattsAndDecibels)
{
    PanelHarness h(QStringLiteral("dB Calculator"));
    EXPECT_EQ(h.text("cboPower"), "W");
    // The order of the items counts too, and the pick steps of the other tests use these same
    // texts.
    EXPECT_EQ(h.control("cboPower").value("items").toVariant().toStringList(),
              (QStringList{"dBm", "nW", "uW", "mW", "W", "kW", "pJ", "nJ", "uJ", "mJ", "J"}));
    EXPECT_EQ(h.text("cboType"), "dB");
    expectResults(h, {"", "", "   "}, "start");
    EXPECT_EQ(h.text("lblOutput"), "W");
    EXPECT_EQ(h.text("lblLoss"), "%");
}

// Switching the unit of alpha recomputes with the same alpha at once.
TEST(DbPanel, UnitOfAlphaRecomputesAndPowerUnitLabelsTheOutput)
{
    PanelHarness h(QStringLiteral("dB Calculator"));
    // The 10 stays in the field throughout. As dB it makes k = 10 and turns 100 into 1000; as
    // percent it makes k = 0.1 and turns 100 into 110.
    h.steps({"set:edInput=100", "set:edGain=10"});
    expectResults(h, {"1000.000000", "900.000000", " k factor = 10.000000"}, "dB");
    h.step("pick:cboType=%");
    expectResults(h, {"110.000000", "0.413927", " k factor = 0.100000"}, "%");
    EXPECT_EQ(h.text("lblLoss"), "db");
    h.step("pick:cboType=dB");
    EXPECT_EQ(h.text("lblLoss"), "%");
    h.step("pick:cboPower=mJ");
    EXPECT_EQ(h.text("lblOutput"), "mJ");
    // Input and output share the unit, so going from W to mJ converts nothing and only the label
    // changes.
    expectResults(h, {"1000.000000", "900.000000", " k factor = 10.000000"}, "mJ");
    // From a power to a level, the same figures mean something else.
    h.step("pick:cboPower=dBm");
    EXPECT_EQ(h.text("lblOutput"), "dBm");
    // As a level the output is the sum 100 + 10 = 110. Loss and k depend on the gain alone, so
    // they keep their values.
    expectResults(h, {"110.000000", "900.000000", " k factor = 10.000000"}, "dBm");
}

// Typing an entry one key at a time passes through texts that are no number
// yet ("-", "1e") and numbers that have no result yet ("0", "-100 %"): the
// results go blank, a line says why where there is a reason, and no dialog
// interrupts the typing.
TEST(DbPanel, TypingNeverOpensADialog)
{
    struct Row {
        const char* what;
        std::vector<const char*> steps;
        Expected expected;
        // The exact text of lblProblem. It is empty for rows with a result and also for texts that
        // are no number, where the blank results are the only sign.
        const char* problem;
    };
    // 10^400 overflows a double and 10^40 does not, yet both rows expect the same message: being
    // finite is not enough to be shown. At the small end, 1 W at -70 dB still shows as
    // 0.000000100, while at -100 dB, 1e-10 W, it is refused.
    const Row rows[] = {
        // 10^-8 of 100 W, and k itself, keep three significant digits.
        {"-80 dB loss typed", {"type:edInput=100", "type:edGain=-80"},
         {"0.00000100", "-99.999999", " k factor = 0.0000000100"}, ""},
        {"1 W at -70 dB", {"type:edInput=1", "type:edGain=-70"}, {"0.000000100", "-99.999990", " k factor = 0.000000100"},
         ""},
        {"0.5 W typed", {"type:edGain=3", "type:edInput=0.5"}, {"0.997631", "99.526231", " k factor = 1.995262"}, ""},
        {"lone minus", {"type:edInput=100", "type:edGain=-"}, {"", "", "   "}, ""},
        {"incomplete exponent", {"type:edInput=1e", "type:edGain=3"}, {"", "", "   "}, ""},
        {"letters", {"type:edInput=abc", "type:edGain=3"}, {"", "", "   "}, ""},
        {"input 0", {"type:edGain=3", "type:edInput=0"}, {"", "", "   "},
         "An input of 0 has no gain or loss: enter a power or energy other than 0"},
        {"-100 %", {"pick:cboType=%", "type:edInput=100", "type:edGain=-100"}, {"", "", "   "},
         "A loss of 100 % or more leaves no output to give in dB"},
        {"-150 %", {"pick:cboType=%", "type:edInput=100", "type:edGain=-150"}, {"", "", "   "},
         "A loss of 100 % or more leaves no output to give in dB"},
        {"beyond range", {"type:edInput=1", "type:edGain=4000"}, {"", "", "   "},
         "Output power/energy would be too large to show, check the values entered"},
        {"400 dB", {"type:edInput=1", "type:edGain=400"}, {"", "", "   "},
         "Output power/energy would be too large to show, check the values entered"},
        {"-100 dB of 1 W", {"type:edInput=1", "type:edGain=-100"}, {"", "", "   "},
         "Output power/energy would be too small to show, check the values entered"},
        {"negative power", {"type:edGain=3", "type:edInput=-5"}, {"", "", "   "},
         "A power or energy cannot be negative: enter a value above 0"},
        {"huge power", {"type:edGain=3", "type:edInput=1e300"}, {"", "", "   "}, "Input power/energy is too large, try again"},
    };
    for (const Row& row : rows) {
        PanelHarness h(QStringLiteral("dB Calculator"));
        for (const char* s : row.steps)
            h.step(QString::fromUtf8(s));
        expectResults(h, row.expected, row.what);
        EXPECT_EQ(h.text("lblProblem"), row.problem) << row.what;
        EXPECT_TRUE(h.messages().empty()) << row.what;
        EXPECT_TRUE(h.errors().empty()) << row.what;
    }
}

// A result comes back as soon as the entry is whole again.
TEST(DbPanel, ProblemLineClearsWithTheNextResult)
{
    PanelHarness h(QStringLiteral("dB Calculator"));
    h.steps({"type:edGain=3", "type:edInput=0"});
    // Proves that the line was filled; without this the last check could pass on a line that was
    // blank all along.
    EXPECT_NE(h.text("lblProblem"), "");
    h.step("type:edInput=0.1");
    EXPECT_EQ(h.text("edOutput"), "0.199526");
    EXPECT_EQ(h.text("lblProblem"), "");
}

TEST(DbPanel, CommaLocale)
{
    // Declared before the panel, so it is in place while the panel is built and, as locals are
    // destroyed in reverse order, outlives it. 2.5 x 10^-0.3 = 1.252968, with the comma checked
    // both in the entry and in the result.
    ScopedLocale comma(QLocale(QLocale::German, QLocale::Germany));
    PanelHarness h(QStringLiteral("dB Calculator"));
    h.steps({"type:edInput=2,5", "type:edGain=-3"});
    EXPECT_EQ(h.text("edOutput"), "1,252968");
}

} // namespace
