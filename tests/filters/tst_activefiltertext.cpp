// The active filter designer's value texts: the panel's pF / nF / uF and
// Ω / KΩ with two decimals but three significant digits at least, in the
// user's locale; the export's p / n / u and K, always with a point; at and
// around the range boundaries.
#include "ActiveFilterText.h"
#include "PanelHarness.h"

#include <gtest/gtest.h>

namespace {

TEST(ActiveFilterText, DisplayAndExportForms)
{
    using namespace activefiltertext;
    // The expected texts follow printf's "%.2f" (more decimals where two
    // would leave fewer than three significant digits) and "%.1f"; on the
    // panel large and tiny resistors take the SI prefixes, so that ten
    // values fit side by side.
    struct Capacitor {
        double farads;
        const char* shown;
        const char* shownComma;
        const char* exported;
    } capacitors[] = {
        {1e-10, "100.00 pF", "100,00 pF", "100.00p"}, {1.5e-10, "0.150 nF", "0,150 nF", "0.15n"},
        {1e-7, "100.00 nF", "100,00 nF", "100.00n"},  {2.2e-7, "0.220 uF", "0,220 uF", "0.22u"},
        {4.7e-12, "4.70 pF", "4,70 pF", "4.70p"},     {8.04e-14, "0.0804 pF", "0,0804 pF", "0.08p"},
        {9.9e-3, "9900.00 uF", "9900,00 uF", "9900.00u"},       {9.1, "9100.00 mF", "9100,00 mF", "9100000.00u"},
    };
    struct Resistor {
        double ohms;
        const char* shown;
        const char* shownComma;
        const char* exported;
    } resistors[] = {
        {999.9, "999.90 Ω", "999,90 Ω", "999"},     {1000, "1.00 KΩ", "1,00 KΩ", "1.0K"},
        {69350.4, "69.35 KΩ", "69,35 KΩ", "69.4K"}, {22960, "22.96 KΩ", "22,96 KΩ", "23.0K"},
        {5.5, "5.50 Ω", "5,50 Ω", "5"},             {0.01, "0.0100 Ω", "0,0100 Ω", "0"},
        {999999, "1000.00 KΩ", "1000,00 KΩ", "1000.0K"},     {2.5e6, "2.50 MΩ", "2,50 MΩ", "2500.0K"},
        {1.59e10, "15.90 GΩ", "15,90 GΩ", "15900000.0K"},   {1e15, "1000.00 TΩ", "1000,00 TΩ", "1000000000000.0K"},
        {5e-4, "500.00 µΩ", "500,00 µΩ", "0"},              {2e-8, "20.00 nΩ", "20,00 nΩ", "0"},
    };
    for (bool comma : {false, true}) {
        ScopedLocale locale{comma ? QLocale(QLocale::German) : QLocale(QLocale::English)};
        for (const Capacitor& c : capacitors) {
            EXPECT_EQ(shownCapacitor(c.farads), comma ? c.shownComma : c.shown) << c.farads;
            EXPECT_EQ(exportedCapacitor(c.farads), c.exported) << c.farads << " comma " << comma;
        }
        for (const Resistor& r : resistors) {
            EXPECT_EQ(shownResistor(r.ohms), QString::fromUtf8(comma ? r.shownComma : r.shown)) << r.ohms;
            EXPECT_EQ(exportedResistor(r.ohms), r.exported) << r.ohms << " comma " << comma;
        }
    }
}

} // namespace
