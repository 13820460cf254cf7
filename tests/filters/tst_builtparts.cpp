// The built filter as the three designers show it: each part's built value
// beside its designed one, capacitors chosen "Exact" left exact whatever the
// inductor series, and the built readouts against a second, independent
// ABCD model of the parts shown.
#include "PanelHarness.h"
#include "math/OwnLadder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

// "8.4191 MHz" or "838.02 kHz" in Hz.
double hertz(const QString& text)
{
    return text.section(u' ', 0, 0).toDouble() * (text.endsWith(QStringLiteral("kHz")) ? 1e3 : 1e6);
}

TEST(BuiltParts, ExactCapacitorsBesideESixInductorsInTheLowPass)
{
    PanelHarness h(QStringLiteral("Low Pass Filter"));
    h.steps({"pick:gbFilter=Chebyshev", "set:edFreq=7", "pick:cbCapSeries=Exact", "pick:cbIndSeries=E6"});
    // g = 0.9747, 1.372, 1.805 (0.044 dB): C = g / (50 w), L = 50 g / w, the
    // inductors 1.5597 uH to E6's 1.5 uH.
    const double w = kTwoPi * 7e6;
    const double c1 = 0.9747 / (50 * w), c2 = 1.805 / (50 * w);
    EXPECT_EQ(h.text("lblC1"), "C1: 443.22 pf");
    EXPECT_EQ(h.text("lblBuiltC1"), "built 443.2 pF");
    EXPECT_EQ(h.text("lblBuiltC2"), "built 820.8 pF");
    EXPECT_EQ(h.text("lblBuiltC3"), "built 443.2 pF");
    EXPECT_EQ(h.text("lblBuiltL1"), "built 1.5 uH");
    EXPECT_EQ(h.text("lblBuiltL2"), "built 1.5 uH");

    const own::Ladder model = own::lowPass(c1, 1.5e-6, c2, 1.5e-6, c1, 150, 1000);
    const auto [peakHz, peakDb] = own::peak(model, 70e3, 7e6);
    const double cutoff = own::crossing(model, peakHz, 700e6, peakDb - 3);
    // 8.42 MHz, not the 9.01 MHz of capacitors rounded to E6.
    EXPECT_NEAR(hertz(h.text("lblBuiltCutoff")) / cutoff, 1, 1e-5);
    EXPECT_NEAR(cutoff / 1e6, 8.419, 0.001);
    // Its return loss over the designed pass band, 0 to the ripple's edge
    // at 7 MHz (to the table's rounding of g).
    const QString band = h.text("lblReturnLossBand");
    ASSERT_TRUE(band.startsWith(QStringLiteral("Return loss over 0\u2013"))) << band.toStdString();
    const double edge = band.section(u'\u2013', 1).section(u' ', 0, 0).toDouble() * 1e6;
    EXPECT_NEAR(edge / 7e6, 1, 2e-4);
    const double rl = own::worstReturnLoss(model, 70e3, edge);
    EXPECT_NEAR(h.text("lblBuiltReturnLoss").section(u' ', 0, 0).toDouble(), rl, 0.006);
    EXPECT_TRUE(h.messages().empty());
    EXPECT_TRUE(h.errors().empty());
}

TEST(BuiltParts, BandPassShowsEveryBuiltPartAndReadsTheBandWhereItWent)
{
    PanelHarness h(QStringLiteral("Band Pass Filter"));
    h.steps({"pick:rgFamily=Butterworth", "set:edFC=3.65", "set:edBW=0.3", "set:edZimp=50", "click:btnCompute",
             "pick:cbCapSeries=Exact", "pick:cbIndSeries=E12"});
    for (int arm = 1; arm <= 5; ++arm) {
        const QString c = QStringLiteral("C%1").arg(arm), l = QStringLiteral("L%1").arg(arm);
        // The designed capacitor to its four digits.
        const double designed = h.text("ed" + c).section(u' ', 0, 0).toDouble();
        const QString built = h.text("lblBuilt" + c);
        const double shown = built.section(u' ', 1, 1).toDouble() * (built.endsWith(QStringLiteral("nF")) ? 1000 : 1);
        EXPECT_NEAR(shown / designed, 1, 5e-4) << c.toStdString() << " " << built.toStdString();
        // The inductor from E12: 1.0, 1.2, 1.5, 1.8, 2.2, 2.7, 3.3, 3.9, 4.7, 5.6, 6.8 or 8.2 times a decade.
        const QString inductor = h.text("lblBuilt" + l);
        const double v = inductor.section(u' ', 1, 1).toDouble();
        const double m = v / std::pow(10.0, std::floor(std::log10(v)));
        bool inE12 = false;
        for (double e : {1.0, 1.2, 1.5, 1.8, 2.2, 2.7, 3.3, 3.9, 4.7, 5.6, 6.8, 8.2})
            inE12 = inE12 || std::fabs(m - e) < 1e-9;
        EXPECT_TRUE(inE12) << l.toStdString() << " " << inductor.toStdString();
    }

    // 435 / 2 MHz with standard capacitors: the band moves 10 MHz down. The
    // readouts follow it, as a model of the parts shown finds it.
    h.steps({"pick:cbCapSeries=Standard", "pick:cbIndSeries=Exact", "set:edFC=435", "set:edBW=2",
             "click:btnCompute"});
    double l[5], c[5];
    for (int k = 0; k < 5; ++k) {
        const QString cap = h.text(QStringLiteral("lblBuiltC%1").arg(k + 1));
        c[k] = cap.section(u' ', 1, 1).toDouble() * 1e-12;
        // Exact inductors: the designed value of the low-pass-to-band-pass
        // transformation, series arms 50 g / (2 pi B), shunt arms B 50 / (w0^2 g).
        const double g[] = {0.618, 1.618, 2.0, 1.618, 0.618};
        const double w0 = kTwoPi * 435e6, wb = kTwoPi * 2e6;
        l[k] = k % 2 == 0 ? 50 * g[k] / wb : 50 * wb / (w0 * w0 * g[k]);
    }
    const own::Ladder model = own::bandPass(l, c, 50, 150, 1000);
    const auto [peakHz, peakDb] = own::peak(model, 4.35e6, 43.5e9, 400000);
    const double lower = own::crossing(model, peakHz, peakHz / 100, peakDb - 3);
    const double upper = own::crossing(model, peakHz, peakHz * 100, peakDb - 3);
    EXPECT_LT(peakHz, 430e6) << "the built band is well below the design's";
    EXPECT_NEAR(hertz(h.text("lblBuiltLowerEdge")) / lower, 1, 2e-5);
    EXPECT_NEAR(hertz(h.text("lblBuiltUpperEdge")) / upper, 1, 2e-5);
    EXPECT_NEAR(hertz(h.text("lblBuiltBandwidth")) / (upper - lower), 1, 2e-4);
    EXPECT_TRUE(h.errors().empty());
}

TEST(BuiltParts, TheEllipticShowsItsSevenBuiltParts)
{
    PanelHarness h(QStringLiteral("Elliptic Filter"));
    h.steps({"set:edFreq=7", "set:edRF1=50", "click:btnCompute"});
    // The shipped standard list's nearest values to 421.76, 26.77, 758.03,
    // 73.35 and 380.65 pF; the inductors exact.
    EXPECT_EQ(h.text("lblBuiltC1"), "430 pF");
    EXPECT_EQ(h.text("lblBuiltC2"), "27 pF");
    EXPECT_EQ(h.text("lblBuiltC3"), "750 pF");
    EXPECT_EQ(h.text("lblBuiltC4"), "75 pF");
    EXPECT_EQ(h.text("lblBuiltC5"), "390 pF");
    EXPECT_EQ(h.text("lblBuiltL1"), "1.486 uH");
    EXPECT_EQ(h.text("lblBuiltL2"), "1.332 uH");
    h.step("pick:cbIndSeries=E12");
    EXPECT_EQ(h.text("lblBuiltL1"), "1.5 uH");
    EXPECT_EQ(h.text("lblBuiltL2"), "1.2 uH");
}

} // namespace
