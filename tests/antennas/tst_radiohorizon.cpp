// The Radio Horizion panel: its units, the two-line result, "Reset", and
// the entries it refuses without touching the result.
#include "PanelHarness.h"

#include <gtest/gtest.h>

namespace {

// Builds the whole label text, both lines at once, so the tests compare the numbers, their two
// decimals and the wording together. The unit fills %3 in both lines; an empty unit leaves each
// line ending in the space after its number.
QString result(const char* lineOfSight, const char* serviceRange, const char* unit)
{
    return QStringLiteral("Line of Sight distance = %1 %3\nRadio Horizion - Service Range = %2 %3")
        .arg(QString::fromLatin1(lineOfSight), QString::fromLatin1(serviceRange), QString::fromLatin1(unit));
}

TEST(RadioHorizonPanel, DistancesInEachUnit)
{
    // The steps are a list per row so that a row can leave out a choice altogether, which is how
    // the "no unit chosen" case is driven.
    struct Row {
        std::vector<const char*> steps;
        QString expected;
    };
    // The line of sight is 3.57 km x sqrt(height in m), and the service range fits 4.12 in place
    // of 3.57: for 10 m, 11.29 and 13.03 km. Divided by 1.852 that is 6.10 and 7.03 nautical
    // miles. 30 ft is 9.144 m, so 10.795 km, or 6.71 miles.
    const Row rows[] = {
        {{"pick:cboDistance=Kilometers", "set:edHeight=10", "pick:cboHeightUnit=Meter"},
         result("11.29", "13.03", "Kilometers")},
        {{"pick:cboDistance=Nautical Miles", "set:edHeight=10", "pick:cboHeightUnit=Meter"},
         result("6.10", "7.03", "Nautical Miles")},
        {{"pick:cboDistance=Statue Miles", "set:edHeight=30", "pick:cboHeightUnit=Feet"},
         result("6.71", "7.74", "Statue Miles")},
        // No unit chosen: metres, kilometres, and no unit name after the space.
        {{"set:edHeight=10"}, result("11.29", "13.03", "")},
        {{"pick:cboDistance=Kilometers", "set:edHeight=0"}, result("0.00", "0.00", "Kilometers")},
    };
    for (const Row& row : rows) {
        // A fresh panel for each row, since units chosen earlier would otherwise carry over into
        // the row that chooses none.
        PanelHarness h(QStringLiteral("Radio Horizion"));
        for (const char* s : row.steps)
            h.step(QString::fromUtf8(s));
        h.step("click:btnCalculate");
        EXPECT_EQ(h.text("lblResult"), row.expected);
        EXPECT_TRUE(h.messages().empty()) << row.expected.toStdString();
        EXPECT_TRUE(h.errors().empty());
    }
}

TEST(RadioHorizonPanel, StartsWithNothingChosen)
{
    PanelHarness h(QStringLiteral("Radio Horizion"));
    EXPECT_EQ(h.control("cboDistance").value("index").toInt(), -1);
    EXPECT_EQ(h.control("cboHeightUnit").value("index").toInt(), -1);
    EXPECT_EQ(h.text("edHeight"), "");
    // Three spaces, not an empty string, are the blank result; a cleared result returns to the
    // same text.
    EXPECT_EQ(h.text("lblResult"), "   ");
}

TEST(RadioHorizonPanel, ResetClearsTheChoicesButKeepsTheUnits)
{
    PanelHarness h(QStringLiteral("Radio Horizion"));
    h.steps({"pick:cboDistance=Statue Miles", "pick:cboHeightUnit=Feet", "set:edHeight=30", "click:btnCalculate",
             "click:btnReset"});
    EXPECT_EQ(h.text("edHeight"), "");
    EXPECT_EQ(h.control("cboDistance").value("index").toInt(), -1);
    EXPECT_EQ(h.control("cboHeightUnit").value("index").toInt(), -1);
    EXPECT_EQ(h.text("lblResult"), result("6.71", "7.74", "Statue Miles"));
    // Nothing is picked again here, yet 30 is still read as feet and answered in miles, although
    // both boxes show no choice. Had the units gone back to metres and kilometres, the answer
    // would be 3.57 x sqrt(30) = 19.55.
    h.steps({"set:edHeight=30", "click:btnCalculate"});
    EXPECT_EQ(h.text("lblResult"), result("6.71", "7.74", "Statue Miles"));
}

// A refused height leaves the result of the one before; a height beyond
// what can be shown, in the unit it is typed in, names the field and clears
// the result, which no longer answers it.
TEST(RadioHorizonPanel, RefusedHeights)
{
    struct Row {
        const char* height;
        const char* unit;
        const char* message;
        bool clears;
    };
    // The last row checks that the limit applies to the number as typed: 1E12 ft is only 3.048E11
    // m, so a limit of the same size applied after conversion to metres would let it through.
    const Row rows[] = {
        {"ten", "Meter", "Height is not a numerical value, try again", false},
        {"", "Meter", "Height is not a numerical value, try again", false},
        {"-10", "Meter", "Height must not be negative, try again", false},
        {"1e300", "Meter", "Height is too large, try again", true},
        {"1e-300", "Meter", "Height is too small, try again", true},
        {"1e12", "Feet", "Height is too large, try again", true},
    };
    for (const Row& row : rows) {
        PanelHarness h(QStringLiteral("Radio Horizion"));
        // A good result comes first, 10 m in kilometres with the height unit left unchosen, so
        // that a kept result and a cleared one can be told apart.
        h.steps({"pick:cboDistance=Kilometers", "set:edHeight=10", "click:btnCalculate"});
        h.step(QStringLiteral("pick:cboHeightUnit=%1").arg(QString::fromLatin1(row.unit)));
        h.step(QStringLiteral("set:edHeight=%1").arg(QString::fromLatin1(row.height)));
        h.step("click:btnCalculate");
        EXPECT_EQ(h.messages(), std::vector<QString>{row.message});
        EXPECT_EQ(h.focus(), "edHeight") << row.message;
        EXPECT_EQ(h.text("lblResult"), row.clears ? QStringLiteral("   ") : result("11.29", "13.03", "Kilometers"))
            << row.message;
        EXPECT_TRUE(h.errors().empty()) << row.message;
    }
}

// The highest height that can be typed, 999,999,999,999 ft, still shows:
// sqrt(3.048E11 m) x 3.57 km = 1,970,950.41 km.
TEST(RadioHorizonPanel, TheHighestHeightShows)
{
    PanelHarness h(QStringLiteral("Radio Horizion"));
    h.steps({"pick:cboDistance=Kilometers", "pick:cboHeightUnit=Feet", "set:edHeight=999999999999",
             "click:btnCalculate"});
    EXPECT_TRUE(h.messages().empty());
    // Only the first line is compared, the part before the line break; the service range is left
    // out.
    EXPECT_EQ(h.text("lblResult").section(u'\n', 0, 0), "Line of Sight distance = 1970950.41 Kilometers");
}

TEST(RadioHorizonPanel, CommaLocale)
{
    // The comma must work both ways, in the typed height and in the result. 9,144 m is 30 ft,
    // hence 10,80 km; read as 9144 m it would give about 341 km.
    ScopedLocale comma(QLocale(QLocale::German, QLocale::Germany));
    PanelHarness h(QStringLiteral("Radio Horizion"));
    h.steps({"pick:cboDistance=Kilometers", "set:edHeight=9,144", "click:btnCalculate"});
    EXPECT_EQ(h.text("lblResult"), result("10,80", "12,46", "Kilometers"));
}

} // namespace
