// The wire gauge panel: a gauge's stored data, the voltage drop over its
// resistance, the calculator locked until a gauge is chosen, the messages.
#include "CalculatorTables.h"
#include "PanelHarness.h"

#include <QJsonArray>

#include <gtest/gtest.h>

namespace {

void enter(PanelHarness& h, const char* v, const char* i, const char* length, const char* unit)
{
    h.step(QStringLiteral("set:edawg_V=%1").arg(QLatin1String(v)));
    h.step(QStringLiteral("set:edawg_I=%1").arg(QLatin1String(i)));
    h.step(QStringLiteral("set:edawg_L=%1").arg(QLatin1String(length)));
    h.step(QStringLiteral("pick:rgawg_uom=%1").arg(QLatin1String(unit)));
    h.step(QStringLiteral("click:btnawg_compute"));
}

TEST(WirePanel, ShowsTheChosenGauge)
{
    PanelHarness h(QStringLiteral("Wire AWG"));
    const QJsonArray items = h.control(QStringLiteral("cboWireAWG")).value(QStringLiteral("items")).toArray();
    ASSERT_EQ(items.size(), 44);
    EXPECT_EQ(items.first().toString(), "0000");
    EXPECT_EQ(items.last().toString(), "40");
    EXPECT_EQ(h.text("lblawg_dia_in"), " ");
    EXPECT_EQ(h.text("lblAWG_drop"), "0");
    EXPECT_EQ(h.text("lblawg_vload"), "0");

    h.step(QStringLiteral("pick:cboWireAWG=10"));
    const calculatordb::Row stored = calculatordb::row(calculatordb::Table::Wire, QStringLiteral("10"));
    const std::pair<const char*, const char*> shown[] = {
        {"lblawg_dia_in", "Diameter_Inches"}, {"lblawg_dia_mm", "Diameter_mm"}, {"lblawg_mm2", "mm2"},
        {"lblawg_ohmsft", "ohms_1000"},       {"lblawg_ohmsmt", "ohms_km"},     {"lblawg_ampsW", "amps_wiring"},
        {"lblawg_ampsT", "amps_power"},       {"lblawg_freq", "max_freq"},      {"lblawg_force", "break_force"}};
    for (const auto& [label, column] : shown) {
        EXPECT_FALSE(stored.text(column).isEmpty()) << column;
        EXPECT_EQ(h.text(label), stored.text(column)) << label;
    }
    // AWG 10 by its definition: 0.1019 in, 10380 circular mils, 0.9988 ohm per 1000 ft.
    EXPECT_EQ(h.text("lblawg_dia_in"), "0.1019");
    EXPECT_EQ(h.text("lblawg_ohmsft"), "0.9988");
}

TEST(WirePanel, VoltageDropOverTheGaugesResistance)
{
    PanelHarness h(QStringLiteral("Wire AWG"));
    EXPECT_FALSE(h.control(QStringLiteral("gbCalc")).value(QStringLiteral("enabled")).toBool());
    h.step(QStringLiteral("click:btnawg_compute"));
    EXPECT_EQ(h.ui().texts(QStringLiteral("skipped")).size(), 1u);
    h.step(QStringLiteral("pick:cboWireAWG=10"));
    EXPECT_TRUE(h.control(QStringLiteral("gbCalc")).value(QStringLiteral("enabled")).toBool());
    EXPECT_EQ(h.control(QStringLiteral("rgawg_uom")).value(QStringLiteral("index")).toInt(), 4);

    struct Row {
        const char* entries[4];
        const char* drop;
        const char* load;
    };
    // 0.9988 ohm per 1000 ft: 50 ft at 10 A drop 0.4994 V.
    const Row rows[] = {
        {{"12", "10", "50", "Feet"}, "0.50 Volts", "11.50 Volts"},
        {{"12", "10", "15.24", "Meters"}, "0.50 Volts", "11.50 Volts"},
        {{"12", "10", "1524", "CM"}, "0.50 Volts", "11.50 Volts"},
        {{"12", "10", "15240", "MM"}, "0.50 Volts", "11.50 Volts"},
        {{"12", "10", "600", "Inches"}, "0.50 Volts", "11.50 Volts"},
        {{"12", "100", "1000", "Feet"}, "99.88 Volts", "-87.88 Volts"},
    };
    for (const Row& r : rows) {
        enter(h, r.entries[0], r.entries[1], r.entries[2], r.entries[3]);
        EXPECT_EQ(h.text("lblAWG_drop"), r.drop) << r.entries[3];
        EXPECT_EQ(h.text("lblawg_vload"), r.load) << r.entries[3];
    }
    EXPECT_TRUE(h.messages().empty());
    EXPECT_TRUE(h.errors().empty());
}

TEST(WirePanel, ReportsAndKeepsTheResults)
{
    struct Row {
        const char* entries[3];
        const char* message;
        const char* focus;
    };
    const Row rows[] = {
        {{"x", "10", "50"}, "Source voltage is not a numerical value, try again", "edawg_V"},
        {{"12", "", "50"}, "Load current is not a numerical value, try again", "edawg_I"},
        {{"12", "10", "5O"}, "Wire length is not a numerical value, try again", "edawg_L"},
        {{"12", "-10", "50"}, "Load current cannot be negative, try again", "edawg_I"},
        {{"12", "10", "-50"}, "Wire length cannot be negative, try again", "edawg_L"},
        {{"12", "1e300", "1e300"}, "The values entered give results too large to show, try again", "btnawg_compute"},
    };
    for (const Row& r : rows) {
        PanelHarness h(QStringLiteral("Wire AWG"));
        h.step(QStringLiteral("pick:cboWireAWG=10"));
        enter(h, "12", "10", "50", "Feet");
        enter(h, r.entries[0], r.entries[1], r.entries[2], "Feet");
        EXPECT_EQ(h.messages(), std::vector<QString>{r.message});
        EXPECT_EQ(h.focus(), r.focus) << r.message;
        EXPECT_EQ(h.text("lblAWG_drop"), "0.50 Volts") << r.message;
        EXPECT_EQ(h.text("lblawg_vload"), "11.50 Volts") << r.message;
        EXPECT_TRUE(h.errors().empty()) << r.message;
    }
}

TEST(WirePanel, CommaLocaleReadsTheShippedResistance)
{
    ScopedLocale comma(QLocale(QLocale::German, QLocale::Germany));
    PanelHarness h(QStringLiteral("Wire AWG"));
    h.step(QStringLiteral("pick:cboWireAWG=10"));
    enter(h, "12", "10", "15,24", "Meters");
    EXPECT_EQ(h.text("lblAWG_drop"), "0,50 Volts");
    EXPECT_EQ(h.text("lblawg_vload"), "11,50 Volts");
    EXPECT_TRUE(h.errors().empty());
}

} // namespace
