// The Moxon panel: the worked outlines in every unit, the cautions that still
// compute, and the messages that keep the grid.
#include "PanelHarness.h"

#include <QApplication>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

void design(PanelHarness& h, const char* f, const char* unit, const char* d)
{
    h.step(QStringLiteral("set:edFreq=%1").arg(QLatin1String(f)));
    if (*unit)
        h.step(QStringLiteral("pick:rgUnits=%1").arg(QLatin1String(unit)));
    h.step(QStringLiteral("set:edDiameter=%1").arg(QLatin1String(d)));
    h.step(QStringLiteral("click:Button1"));
}

TEST(MoxonPanel, StartsEmptyAndShowsTheWorkedOutlines)
{
    PanelHarness h(QStringLiteral("Moxon Antenna"));
    EXPECT_EQ(h.control("rgUnits").value("index").toInt(), -1);
    EXPECT_EQ(h.text("lba_mm"), "00");
    EXPECT_EQ(h.text("lbe_mt"), "00");

    design(h, "14.15", "Inches", "0.0641");
    EXPECT_EQ(h.text("lba_mm"), "7727.30");
    EXPECT_EQ(h.text("lba_in"), "304.224");
    EXPECT_EQ(h.text("lba_ft"), "25.3520");
    EXPECT_EQ(h.text("lba_mt"), "7.72730");
    EXPECT_EQ(h.text("lbb_in"), "46.517");
    EXPECT_EQ(h.text("lbc_in"), "7.507");
    EXPECT_EQ(h.text("lbd_in"), "56.446");
    EXPECT_EQ(h.text("lbe_in"), "110.469");

    // The same wire in millimetres is the same antenna.
    design(h, "14.15", "Millimeters", "1.62814");
    EXPECT_EQ(h.text("lba_mm"), "7727.30");
    EXPECT_EQ(h.text("lbe_in"), "110.469");

    design(h, "28.5", "Millimeters", "2");
    const char* const mm[][2] = {{"lba_mm", "3824.72"}, {"lbb_mm", "571.86"}, {"lbc_mm", "109.69"},
                                 {"lbd_mm", "715.97"},  {"lbe_mm", "1397.52"}};
    for (const auto& [name, text] : mm)
        EXPECT_EQ(h.text(name), text) << name;
    EXPECT_TRUE(h.messages().empty());
    EXPECT_TRUE(h.errors().empty());
}

TEST(MoxonPanel, CautionsThenFillsTheGrid)
{
    struct Row {
        const char* diameterMm; // at 14.15 MHz a wavelength is 21187 mm
        const char* caution;
    };
    const Row rows[] = {
        {"0.0021187", "Wire diameter too small:  results uncertain."},
        {"635", "Wire diameter to Large:  results uncertain."},
    };
    for (const Row& r : rows) {
        PanelHarness h(QStringLiteral("Moxon Antenna"));
        design(h, "14.15", "Millimeters", r.diameterMm);
        EXPECT_EQ(h.messages(), std::vector<QString>{r.caution});
        EXPECT_NE(h.text("lba_mm"), "00") << r.caution;
        EXPECT_NE(h.text("lbe_mt"), "00") << r.caution;
        EXPECT_TRUE(h.errors().empty());
    }
}

// Each refusal names its entry and keeps the grid; an entry beyond what can
// be shown, or a dimension beyond it, sets the grid back to "00", as the
// outline no longer answers the entries.
TEST(MoxonPanel, Refusals)
{
    struct Row {
        const char* f;
        const char* unit; // "": none chosen
        const char* d;
        const char* message;
        const char* focus; // "rgUnits": one of its buttons
        bool clears = false; // the grid back to "00": the entries lie beyond what can be shown
    };
    const Row rows[] = {
        {"abc", "Inches", "0.0641", "Frequency is not a numerical value, try again", "edFreq"},
        {"14.15", "Inches", "", "Wire Diameter is not a numerical value, try again", "edDiameter"},
        {"14.15", "", "0.0641", "You must select a unit type for wire diameter", "rgUnits"},
        {"0", "Inches", "0.0641", "Frequency must be greater than zero, try again", "edFreq"},
        {"-14", "Inches", "0.0641", "Frequency must be greater than zero, try again", "edFreq"},
        {"14.15", "Inches", "0", "Wire Diameter must be greater than zero, try again", "edDiameter"},
        {"14.15", "Meters", "106",
         "The wire diameter is too far outside the range of the equations for a Moxon rectangle, try again",
         "edDiameter"},
        // A 1.6 mm wire at 10 Hz: the frequency lies far from any Moxon.
        {"1e-5", "Inches", "0.0641",
         "The frequency is too far outside the range of the equations for a Moxon rectangle of this wire, try again",
         "edFreq"},
        {"1e300", "Inches", "0.0641", "Frequency is too large, try again", "edFreq", true},
        {"1e-300", "Inches", "0.0641", "Frequency is too small, try again", "edFreq", true},
        {"14.15", "Inches", "1e300", "Wire Diameter is too large, try again", "edDiameter", true},
        {"14.15", "Inches", "1e-300", "Wire Diameter is too small, try again", "edDiameter", true},
        // At 1E-8 MHz a wire of 1E11 mm is 0.0033 wavelengths, and A is 0.36
        // of a 3E10 m wavelength: 1E13 mm.
        {"1e-8", "Millimeters", "1e11", "A would be too large to show, check the values entered", "edFreq", true},
    };
    for (const Row& r : rows) {
        PanelHarness h(QStringLiteral("Moxon Antenna"));
        if (!*r.unit) {
            design(h, r.f, r.unit, r.d); // nothing computed yet: the grid keeps its start
        } else {
            design(h, "14.15", "Inches", "0.0641");
            design(h, r.f, r.unit, r.d);
        }
        EXPECT_EQ(h.messages(), std::vector<QString>{r.message});
        const QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr) << r.message;
        EXPECT_EQ(*r.unit ? focus->objectName() : focus->parentWidget()->objectName(), r.focus) << r.message;
        const bool kept = *r.unit && !r.clears;
        EXPECT_EQ(h.text("lba_mm"), kept ? "7727.30" : "00") << r.message;
        EXPECT_EQ(h.text("lbe_in"), kept ? "110.469" : "00") << r.message;
        EXPECT_EQ(h.text("lbc_mt"), kept ? "0.19067" : "00") << r.message;
        EXPECT_TRUE(h.errors().empty()) << r.message;
    }
}

} // namespace
