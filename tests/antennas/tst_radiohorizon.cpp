// The Radio Horizion panel: its units, the two-line result, "Reset", and
// the entries it refuses without touching the result.
#include "PanelHarness.h"

#include <gtest/gtest.h>

namespace {

QString result(const char* lineOfSight, const char* serviceRange, const char* unit)
{
    return QStringLiteral("Line of Sight distance = %1 %3\nRadio Horizion - Service Range = %2 %3")
        .arg(QString::fromLatin1(lineOfSight), QString::fromLatin1(serviceRange), QString::fromLatin1(unit));
}

TEST(RadioHorizonPanel, DistancesInEachUnit)
{
    struct Row {
        std::vector<const char*> steps;
        QString expected;
    };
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
    h.steps({"set:edHeight=30", "click:btnCalculate"});
    EXPECT_EQ(h.text("lblResult"), result("6.71", "7.74", "Statue Miles"));
}

TEST(RadioHorizonPanel, RefusedHeightsLeaveTheResult)
{
    struct Row {
        const char* height;
        const char* message;
    };
    const Row rows[] = {
        {"ten", "Height is not a numerical value, try again"},
        {"", "Height is not a numerical value, try again"},
        {"-10", "Height must not be negative, try again"},
    };
    for (const Row& row : rows) {
        PanelHarness h(QStringLiteral("Radio Horizion"));
        h.steps({"pick:cboDistance=Kilometers", "set:edHeight=10", "click:btnCalculate"});
        h.step(QStringLiteral("set:edHeight=%1").arg(QString::fromLatin1(row.height)));
        h.step("click:btnCalculate");
        EXPECT_EQ(h.messages(), std::vector<QString>{row.message});
        EXPECT_EQ(h.focus(), "edHeight") << row.message;
        EXPECT_EQ(h.text("lblResult"), result("11.29", "13.03", "Kilometers")) << row.message;
        EXPECT_TRUE(h.errors().empty()) << row.message;
    }
}

TEST(RadioHorizonPanel, CommaLocale)
{
    ScopedLocale comma(QLocale(QLocale::German, QLocale::Germany));
    PanelHarness h(QStringLiteral("Radio Horizion"));
    h.steps({"pick:cboDistance=Kilometers", "set:edHeight=9,144", "click:btnCalculate"});
    EXPECT_EQ(h.text("lblResult"), result("10,80", "12,46", "Kilometers"));
}

} // namespace
