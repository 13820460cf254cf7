// The active filter designer's value texts: the panel's pF / nF / uF and
// Ω / KΩ, the export's p / n / u and K, at and around the range boundaries.
#include "ActiveFilterText.h"

#include <gtest/gtest.h>

namespace {

TEST(ActiveFilterText, DisplayAndExportForms)
{
    using namespace activefiltertext;
    struct Capacitor {
        double farads;
        const char* shown;
        const char* exported;
    } capacitors[] = {
        {1e-10, "100.00 pF", "100.00p"}, {1.5e-10, "0.15 nF", "0.15n"}, {1e-7, "100.00 nF", "100.00n"},
        {2.2e-7, "0.22 uF", "0.22u"},    {4.7e-12, "4.70 pF", "4.70p"},
    };
    for (const Capacitor& c : capacitors) {
        EXPECT_EQ(shownCapacitor(c.farads), c.shown) << c.farads;
        EXPECT_EQ(exportedCapacitor(c.farads), c.exported) << c.farads;
    }
    struct Resistor {
        double ohms;
        const char* shown;
        const char* exported;
    } resistors[] = {
        {999.9, "999.90 Ω", "999"},     {1000, "1.00 KΩ", "1.0K"},       {69350.4, "69.35 KΩ", "69.4K"},
        {22960, "22.96 KΩ", "23.0K"},   {5.5, "5.50 Ω", "5"},
    };
    for (const Resistor& r : resistors) {
        EXPECT_EQ(shownResistor(r.ohms), QString::fromUtf8(r.shown)) << r.ohms;
        EXPECT_EQ(exportedResistor(r.ohms), r.exported) << r.ohms;
    }
}

} // namespace
