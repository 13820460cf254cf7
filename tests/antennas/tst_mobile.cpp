// The mobile antenna panel: its worked coils on screen, the messages, the
// focus moves and the results kept when there is no coil to show.
#include "PanelHarness.h"

#include <gtest/gtest.h>

namespace {

const char* const kResults[] = {"lblC", "lblxc", "lbll", "lblLength", "lblDiameter", "lblTurns", "lblR"};

void enter(PanelHarness& h, const char* f, const char* height, const char* dr, const char* dc, const char* lc)
{
    h.step(QStringLiteral("set:edFreq=%1").arg(QLatin1String(f)));
    h.step(QStringLiteral("set:edHeight=%1").arg(QLatin1String(height)));
    h.step(QStringLiteral("set:edDiameter_R=%1").arg(QLatin1String(dr)));
    h.step(QStringLiteral("set:edDiameter_C=%1").arg(QLatin1String(dc)));
    h.step(QStringLiteral("set:edLength=%1").arg(QLatin1String(lc)));
    h.step(QStringLiteral("click:btnCompute"));
}

TEST(MobilePanel, ShowsTheWorkedCoils)
{
    struct Row {
        const char* entries[5];
        const char* shown[7];
    };
    const Row rows[] = {
        {{"14.2", "8", "0.5", "2", "4"},
         {"35.94 pf", "311.84 ohms", "3.50 uh", "4.00 in", "2.00 in", "13.1", "5.07 ohms"}},
        {{"7.1", "8", "0.5", "3", "6"},
         {"29.19 pf", "767.91 ohms", "17.21 uh", "6.00 in", "3.00 in", "23.7", "1.27 ohms"}},
        // On 160 m the radiation resistance (12 x 8 x 1.8)^2 x 2.73E-6 =
        // 0.0815 ohms keeps three significant digits.
        {{"1.8", "8", "0.5", "2", "4"},
         {"27.58 pf", "3206.44 ohms", "283.51 uh", "4.00 in", "2.00 in", "117.9", "0.0815 ohms"}},
    };
    for (const Row& r : rows) {
        PanelHarness h(QStringLiteral("Mobile Antenna"));
        for (const char* name : kResults)
            EXPECT_EQ(h.text(name), "  ") << name;
        enter(h, r.entries[0], r.entries[1], r.entries[2], r.entries[3], r.entries[4]);
        for (int i = 0; i < 7; ++i)
            EXPECT_EQ(h.text(kResults[i]), r.shown[i]) << kResults[i];
        EXPECT_TRUE(h.messages().empty());
        EXPECT_TRUE(h.errors().empty());
    }
}

// Each refusal names its entry (or none, for the frequency and length
// limits) and leaves the results of the entries before; an entry beyond what
// can be shown, or a result beyond it, clears them, as they no longer answer
// the entries.
TEST(MobilePanel, Refusals)
{
    struct Row {
        const char* entries[5];
        const char* message;
        const char* focus; // nullptr: the focus stays on the button
        bool clears = false;
    };
    const Row rows[] = {
        {{"x", "8", "0.5", "2", "4"}, "Frequency is not a numerical value, try again", "edFreq"},
        {{"14.2", "", "0.5", "2", "4"}, "Height is not a numerical value, try again", "edHeight"},
        {{"14.2", "8", "a", "2", "4"}, "Radiator diameter is not a numerical value, try again", "edDiameter_R"},
        {{"14.2", "8", "0.5", "2,", "4"}, "Coil diameter is not a numerical value, try again", "edDiameter_C"},
        {{"14.2", "8", "0.5", "2", "-"}, "Coil length is not a numerical value, try again", "edLength"},
        {{"60", "x", "0.5", "2", "4"}, "Height is not a numerical value, try again", "edHeight"},
        {{"60", "20", "0.5", "2", "4"}, "This program is for HF antennas with a frequency less than 55 Mhz. Try again",
         nullptr},
        {{"30", "8", "0.5", "2", "4"},
         "The length of the antenna must be less than 1/4 wavelength\nAt 30.00 MHz, 1/4 wavelength = 7.80 feet\n"
         "Please try again",
         nullptr},
        {{"30", "7.8", "0.5", "2", "4"},
         "A whip of 1/4 wavelength (7.80 feet) is resonant and needs no loading coil\nMake it shorter and try again",
         "edHeight"},
        {{"0", "8", "0.5", "2", "4"}, "Frequency must be greater than zero, try again", "edFreq"},
        {{"14.2", "1", "9", "2", "4"}, "Radiator diameter must be less than 8.83 in for this height, try again",
         "edDiameter_R"},
        {{"14.2", "8", "0.5", "2", "0"}, "Coil length must be greater than zero, try again", "edLength"},
        // 24 x 1E-5 ft / e: a whip that short takes a radiator under 0.0000883 in.
        {{"14.2", "1e-5", "0.5", "2", "4"},
         "Radiator diameter must be less than 0.0000883 in for this height, try again", "edDiameter_R"},
        {{"1E-300", "8", "0.5", "2", "4"}, "Frequency is too small, try again", "edFreq", true},
        {{"14.2", "1e-300", "0.5", "2", "4"}, "Height is too small, try again", "edHeight", true},
        {{"14.2", "1e300", "0.5", "2", "4"}, "Height is too large, try again", "edHeight", true},
        {{"14.2", "8", "0.5", "1e300", "4"}, "Coil diameter is too large, try again", "edDiameter_C", true},
        {{"14.2", "8", "0.5", "2", "1e-300"}, "Coil length is too small, try again", "edLength", true},
        // At 1E-6 MHz the 8 ft whip of 27 pF takes L = 1 / (2 pi f)^2 C = 9E14 uH.
        {{"1e-6", "8", "0.5", "2", "4"},
         "Inductance of loading coil would be too large to show, check the values entered", "edFreq", true},
    };
    for (const Row& r : rows) {
        PanelHarness h(QStringLiteral("Mobile Antenna"));
        enter(h, "14.2", "8", "0.5", "2", "4");
        enter(h, r.entries[0], r.entries[1], r.entries[2], r.entries[3], r.entries[4]);
        EXPECT_EQ(h.messages(), std::vector<QString>{r.message});
        EXPECT_EQ(h.focus(), r.focus ? r.focus : "btnCompute") << r.message;
        EXPECT_EQ(h.text("lblC"), r.clears ? "  " : "35.94 pf") << r.message;
        EXPECT_EQ(h.text("lblTurns"), r.clears ? "  " : "13.1") << r.message;
        EXPECT_EQ(h.text("lblR"), r.clears ? "  " : "5.07 ohms") << r.message;
        EXPECT_TRUE(h.errors().empty()) << r.message;
    }
}

TEST(MobilePanel, CommaLocale)
{
    ScopedLocale comma(QLocale(QLocale::German, QLocale::Germany));
    PanelHarness h(QStringLiteral("Mobile Antenna"));
    enter(h, "14,2", "8", "0,5", "2", "4");
    EXPECT_EQ(h.text("lblC"), "35,94 pf");
    EXPECT_EQ(h.text("lblTurns"), "13,1");
    enter(h, "30", "8", "0,5", "2", "4");
    EXPECT_EQ(h.messages().back(),
              "The length of the antenna must be less than 1/4 wavelength\nAt 30,00 MHz, 1/4 wavelength = 7,80 feet\n"
              "Please try again");
}

} // namespace
