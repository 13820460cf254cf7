// The wire gauge panel: a gauge's stored data with units, the voltage drop
// over its resistance from either polarity, a drop the supply cannot give,
// the current against the gauge's ampacity, the calculator locked until a
// gauge is chosen, the messages.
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
    const auto stored = calculatordb::wireGauge(QStringLiteral("10"));
    ASSERT_TRUE(stored);
    const struct {
        const char* label;
        QString text;
        const char* unit; // beside every number that has one
    } shown[] = {{"lblawg_dia_in", stored->diameterInches.text, " in"},
                 {"lblawg_dia_mm", stored->diameterMm.text, " mm"},
                 {"lblawg_mm2", stored->crossSectionMm2.text, " mm²"},
                 {"lblawg_ohmsft", stored->ohmsPer1000ft.text, " ohms"},
                 {"lblawg_ohmsmt", stored->ohmsPerKm.text, " ohms"},
                 {"lblawg_ampsW", stored->ampsChassisWiring.text, " A"},
                 {"lblawg_ampsT", stored->ampsPowerTransmission.text, " A"},
                 {"lblawg_freq", stored->skinDepthFrequency, ""},
                 {"lblawg_force", stored->breakingForce, ""}};
    for (const auto& s : shown) {
        EXPECT_FALSE(s.text.isEmpty()) << s.label;
        EXPECT_EQ(h.text(s.label), s.text + QString::fromUtf8(s.unit)) << s.label;
    }
    // AWG 10 by its definition: 0.1019 in, 10380 circular mils, 0.9988 ohm per 1000 ft.
    EXPECT_EQ(h.text("lblawg_dia_in"), "0.1019 in");
    EXPECT_EQ(h.text("lblawg_ohmsft"), "0.9988 ohms");
    EXPECT_TRUE(h.text("lblawg_freq").endsWith(QStringLiteral("Hz")));
    EXPECT_TRUE(h.text("lblawg_force").contains(QStringLiteral("lbf")));
    // The drop is along one conductor: the panel says so.
    EXPECT_TRUE(h.text("lblawg_note").contains(QStringLiteral("there and back")));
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
        const char* warning; // the start of it; empty: none
    };
    // AWG 10, 0.9988 ohm per 1000 ft: 50 ft at 10 A drop 0.4994 V. It carries
    // 55 A as chassis wiring, 10380 / 700 = 14.8 A for power transmission.
    const Row rows[] = {
        {{"12", "10", "50", "Feet"}, "0.50 Volts", "11.50 Volts", ""},
        {{"12", "10", "15.24", "Meters"}, "0.50 Volts", "11.50 Volts", ""},
        {{"12", "10", "1524", "CM"}, "0.50 Volts", "11.50 Volts", ""},
        {{"12", "10", "15240", "MM"}, "0.50 Volts", "11.50 Volts", ""},
        {{"12", "10", "600", "Inches"}, "0.50 Volts", "11.50 Volts", ""},
        // A negative rail: the load is the drop closer to zero.
        {{"-12", "10", "50", "Feet"}, "0.50 Volts", "-11.50 Volts", ""},
        // 20 A over 50 ft: 0.9988 V.
        {{"12", "20", "50", "Feet"}, "1.00 Volts", "11.00 Volts",
         "Warning: 20 A is more than this gauge's power transmission rating (14.8 A)"},
        // 100 A over 1000 ft: 99.88 V, more than the 12 V source gives.
        {{"12", "100", "1000", "Feet"}, "99.88 Volts", "none",
         "The drop exceeds the source voltage: 100 A cannot flow through this length of this gauge.\n"
         "Warning: 100 A is more than this gauge carries even as chassis wiring (55 A)"},
    };
    for (const Row& r : rows) {
        enter(h, r.entries[0], r.entries[1], r.entries[2], r.entries[3]);
        EXPECT_EQ(h.text("lblAWG_drop"), r.drop) << r.entries[0] << " " << r.entries[1];
        EXPECT_EQ(h.text("lblawg_vload"), r.load) << r.entries[0] << " " << r.entries[1];
        EXPECT_TRUE(h.text("lblawg_warning").startsWith(QLatin1String(r.warning))) << r.entries[1];
        EXPECT_EQ(h.text("lblawg_warning").isEmpty(), *r.warning == 0) << r.entries[1];
    }
    // 30 AWG (103.2 ohm per 1000 ft), 1000 ft, 20 A: 2064 V, from 12 V.
    h.step(QStringLiteral("pick:cboWireAWG=30"));
    enter(h, "12", "20", "1000", "Feet");
    EXPECT_EQ(h.text("lblAWG_drop"), "2064.00 Volts");
    EXPECT_EQ(h.text("lblawg_vload"), "none");
    EXPECT_TRUE(h.text("lblawg_warning").startsWith(QStringLiteral("The drop exceeds the source voltage")));
    EXPECT_TRUE(h.messages().empty());
    EXPECT_TRUE(h.errors().empty());
}

TEST(WirePanel, ReportsAndKeepsTheResults)
{
    struct Row {
        const char* entries[3];
        const char* message;
        const char* focus;
        bool cleared; // beyond what shows: the old results no longer answer
    };
    const Row rows[] = {
        {{"x", "10", "50"}, "Source voltage is not a numerical value, try again", "edawg_V", false},
        {{"12", "", "50"}, "Load current is not a numerical value, try again", "edawg_I", false},
        {{"12", "10", "5O"}, "Wire length is not a numerical value, try again", "edawg_L", false},
        {{"12", "-10", "50"}, "Load current cannot be negative, try again", "edawg_I", false},
        {{"12", "10", "-50"}, "Wire length cannot be negative, try again", "edawg_L", false},
        {{"1e300", "10", "50"}, "Source voltage is too large, try again", "edawg_V", true},
        {{"12", "1e300", "1e300"}, "Load current is too large, try again", "edawg_I", true},
        {{"12", "10", "1e-300"}, "Wire length is too small, try again", "edawg_L", true},
        // 1e11 A over 1e11 ft of 0.9988 ohm per 1000 ft: 1e19 V.
        {{"12", "1e11", "1e11"}, "Voltage drop would be too large to show, check the values entered", "edawg_L", true},
    };
    for (const Row& r : rows) {
        PanelHarness h(QStringLiteral("Wire AWG"));
        h.step(QStringLiteral("pick:cboWireAWG=10"));
        enter(h, "12", "20", "50", "Feet");
        enter(h, r.entries[0], r.entries[1], r.entries[2], "Feet");
        EXPECT_EQ(h.messages(), std::vector<QString>{r.message});
        EXPECT_EQ(h.focus(), r.focus) << r.message;
        EXPECT_EQ(h.text("lblAWG_drop"), r.cleared ? "0" : "1.00 Volts") << r.message;
        EXPECT_EQ(h.text("lblawg_vload"), r.cleared ? "0" : "11.00 Volts") << r.message;
        EXPECT_EQ(h.text("lblawg_warning").isEmpty(), r.cleared) << r.message;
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
