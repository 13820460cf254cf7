// The band-pass designer: the worked designs with every arm resonant at the
// centre, the family and ripple choices, the checks of its inputs, the
// component fields read back, the response on the chart and the export.
#include "Chart.h"
#include "FreshRun.h"
#include "PanelHarness.h"
#include "SimulatorFolder.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <numbers>

namespace {

const char* const kComponents[] = {"edC1", "edC2", "edC3", "edC4", "edC5", "edL1", "edL2", "edL3", "edL4", "edL5"};
const char* const kResonances[] = {"lblFO1", "lblFO2", "lblFO3", "lblFO4", "lblFO5"};

const std::vector<QPointF>& noPoints()
{
    static const std::vector<QPointF> none;
    return none;
}

std::vector<QPointF> points(PanelHarness& h, int series)
{
    const auto* chart = h.form().findChild<Chart*>(QStringLiteral("Chart1"));
    if (!chart) {
        ADD_FAILURE() << "no chart";
        return noPoints();
    }
    const QList<QPointF> pts = chart->series(series)->points();
    return {pts.begin(), pts.end()};
}

QPointF peak(const std::vector<QPointF>& pts)
{
    QPointF best(NAN, -1e9);
    for (const QPointF& p : pts)
        if (p.y() > best.y())
            best = p;
    return best;
}

double at(const std::vector<QPointF>& pts, double mhz)
{
    for (const QPointF& p : pts)
        if (std::fabs(p.x() - mhz) < 0.005)
            return p.y();
    return NAN;
}

// "26.28 pF" or "4.92 uH" in SI units.
double si(const QString& text)
{
    const double scale = text.endsWith(QStringLiteral("pF")) ? 1e-12 : 1e-6;
    return text.section(u' ', 0, 0).toDouble() * scale;
}

double megahertz(const QString& label)
{
    return label.section(u' ', 0, 0).toDouble();
}

std::map<QString, QString> texts(const PanelHarness& h)
{
    std::map<QString, QString> all;
    for (const char* name : kComponents)
        all[name] = h.text(name);
    for (const char* name : kResonances)
        all[name] = h.text(name);
    all["lblZimpIn"] = h.text("lblZimpIn");
    return all;
}


TEST(BandPassDesign, WorkedDesignsResonateEveryArmAtTheCentre)
{
    struct Row {
        const char* family;
        std::map<QString, QString> expected;
    };
    const Row rows[] = {
        {"Butterworth",
         {{"edC1", "26.28 pF"}, {"edC5", "26.28 pF"}, {"edL1", "4.92 uH"}, {"edL5", "4.92 uH"},
          {"edC2", "5150.25 pF"}, {"edC4", "5150.25 pF"}, {"edL2", "0.0251 uH"}, {"edL4", "0.0251 uH"},
          {"edC3", "8.12 pF"}, {"edL3", "15.92 uH"}}},
        {"Constant-K",
         {{"edC1", "16.24 pF"}, {"edC5", "16.24 pF"}, {"edL1", "7.96 uH"}, {"edL5", "7.96 uH"},
          {"edC2", "6366.20 pF"}, {"edC4", "6366.20 pF"}, {"edL2", "0.0203 uH"}, {"edL4", "0.0203 uH"},
          {"edC3", "8.12 pF"}, {"edL3", "15.92 uH"}}},
    };
    for (const Row& row : rows) {
        PanelHarness h(QStringLiteral("Band Pass Filter"));
        for (const char* name : kResonances)
            EXPECT_EQ(h.text(name), "0") << name;
        EXPECT_EQ(h.text("lblZimpIn"), "0");
        h.step(QStringLiteral("pick:rgFamily=%1").arg(row.family));
        h.steps({"set:edFC=14", "set:edBW=1", "set:edZimp=50", "click:btnCompute"});
        for (const auto& [name, text] : row.expected)
            EXPECT_EQ(h.text(name), text) << row.family << " " << name.toStdString();
        for (int arm = 1; arm <= 5; ++arm) {
            EXPECT_EQ(h.text(QStringLiteral("lblFO%1").arg(arm)), "14.000 MHz") << row.family << " arm " << arm;
            // The shown values themselves resonate at the centre, to their rounding.
            const double l = si(h.text(QStringLiteral("edL%1").arg(arm)));
            const double c = si(h.text(QStringLiteral("edC%1").arg(arm)));
            EXPECT_NEAR(1 / (2 * std::numbers::pi * std::sqrt(l * c)) / 1e6, 14, 0.1) << row.family << " " << arm;
        }
        EXPECT_EQ(h.text("lblZimpIn"), "50");
        EXPECT_EQ(h.text("lblZimpOut"), "50");
        EXPECT_TRUE(h.messages().empty());
        EXPECT_TRUE(h.errors().empty());
    }
}

TEST(BandPassDesign, ResponsePassesTheBandAroundTheCentreAndStopsTheRest)
{
    for (const char* family : {"Butterworth", "Constant-K"}) {
        PanelHarness h(QStringLiteral("Band Pass Filter"));
        h.step(QStringLiteral("pick:rgFamily=%1").arg(family));
        h.steps({"set:edFC=14", "set:edBW=1", "set:edZimp=50", "click:btnCompute"});
        const std::vector<QPointF> loss = points(h, 0), swr = points(h, 1);
        ASSERT_EQ(loss.size(), 2901u) << family;
        ASSERT_EQ(swr.size(), 2901u) << family;
        EXPECT_DOUBLE_EQ(loss.front().x(), 1);
        EXPECT_DOUBLE_EQ(loss.back().x(), 30);
        const QPointF top = peak(loss);
        EXPECT_NEAR(top.x(), 14, 0.3) << family;
        EXPECT_GT(top.y(), -0.1) << family;
        EXPECT_NEAR(at(loss, 14), 0, 0.1) << family;
        EXPECT_LT(at(swr, 14), 1.1) << family;
        // A fifth-order band-pass is far down an octave away, on both sides.
        EXPECT_LT(at(loss, 7), -40) << family;
        EXPECT_LT(at(loss, 28), -40) << family;
        EXPECT_GT(at(swr, 7), 10) << family;
        for (const QPointF& p : loss)
            ASSERT_LE(p.y(), 0) << family << " at " << p.x();
        for (const QPointF& p : swr)
            ASSERT_TRUE(p.y() >= 1 && p.y() <= 15) << family << " at " << p.x();
    }
}

TEST(BandPassChoices, RippleOnlyForChebyshevAndChosenAnewEachTime)
{
    PanelHarness h(QStringLiteral("Band Pass Filter"));
    const auto enabled = [&](const char* name) { return h.control(name).value("enabled").toBool(); };
    const char* const designControls[] = {"edFC", "edBW", "edZimp", "btnCompute", "btnStdCaps"};
    EXPECT_EQ(h.control("rgFamily").value("index").toInt(), -1);
    EXPECT_FALSE(enabled("rgRipple"));
    for (const char* name : designControls)
        EXPECT_FALSE(enabled(name)) << name;
    // No simulator folder at start-up: nothing to export into.
    EXPECT_FALSE(enabled("btnExport"));

    h.step("pick:rgFamily=Chebyshev");
    EXPECT_TRUE(enabled("rgRipple"));
    for (const char* name : designControls)
        EXPECT_TRUE(enabled(name)) << name;
    h.step("pick:rgRipple=0.04 4dB");
    h.step("pick:rgFamily=Bessel");
    EXPECT_FALSE(enabled("rgRipple"));
    EXPECT_EQ(h.control("rgRipple").value("index").toInt(), -1);
    h.step("pick:rgFamily=Chebyshev");
    EXPECT_TRUE(enabled("rgRipple"));
    EXPECT_EQ(h.control("rgRipple").value("index").toInt(), -1);
}

TEST(BandPassChoices, EachRippleLoadsItsRowAndANewPanelAsksForItAgain)
{
    // Series arm 1: C1 = 1 / (Z w0 QL g1), so each row shows in C1 at once.
    const std::pair<const char*, const char*> ripples[] = {
        {"0.01 dB", "21.47 pF"}, {"0.04 4dB", "16.66 pF"}, {"0.2 dB", "12.13 pF"}};
    const char* const ask = "Choose the Pass Band Ripple of the Chebyshev filter, then Compute again";
    for (const auto& [ripple, c1] : ripples) {
        PanelHarness h(QStringLiteral("Band Pass Filter"));
        h.steps({"pick:rgFamily=Chebyshev"});
        h.step(QStringLiteral("pick:rgRipple=%1").arg(ripple));
        h.steps({"set:edFC=14", "set:edBW=1", "set:edZimp=50", "click:btnCompute"});
        EXPECT_EQ(h.text("edC1"), c1) << ripple;
        const auto designed = texts(h);
        // Another calculator and back: the new panel shows no ripple chosen,
        // so it asks rather than design with a row the user cannot see.
        h.steps({"open:Tuned Circuit", "open:Band Pass Filter", "pick:rgFamily=Chebyshev", "set:edFC=14",
                 "set:edBW=1", "set:edZimp=50", "click:btnCompute"});
        EXPECT_EQ(h.messages(), std::vector<QString>{ask}) << ripple;
        EXPECT_EQ(h.text("edC1"), "") << ripple;
        h.step(QStringLiteral("pick:rgRipple=%1").arg(ripple));
        h.step("click:btnCompute");
        EXPECT_EQ(texts(h), designed) << ripple;
    }
}

TEST(BandPassChoices, ChebyshevAfterAnotherFamilyAsksForTheRipple)
{
    PanelHarness h(QStringLiteral("Band Pass Filter"));
    h.steps({"pick:rgFamily=Butterworth", "set:edFC=14", "set:edBW=1", "set:edZimp=50", "click:btnCompute"});
    const auto butterworth = texts(h);
    h.steps({"pick:rgFamily=Chebyshev", "click:btnCompute"});
    EXPECT_EQ(h.messages(),
              std::vector<QString>{"Choose the Pass Band Ripple of the Chebyshev filter, then Compute again"});
    EXPECT_EQ(texts(h), butterworth) << "the Butterworth row is not designed again as a Chebyshev";
}

TEST(BandPassChoices, ChebyshevBeforeAnyRowAsksForTheRipple)
{
    // A fresh program: no row has been loaded in it yet.
    const QJsonObject doc = freshRun(QStringLiteral("Band Pass Filter"),
                                     {"pick:rgFamily=Chebyshev", "set:edFC=14", "set:edBW=1", "set:edZimp=50",
                                      "click:btnCompute"});
    QStringList shown;
    for (const QJsonValue& e : doc.value("events").toArray())
        shown << e.toObject().value("kind").toString() + ": " + e.toObject().value("text").toString();
    EXPECT_EQ(shown, QStringList{"message: Choose the Pass Band Ripple of the Chebyshev filter, then Compute again"});
    const QJsonObject controls = doc.value("controls").toObject();
    EXPECT_EQ(controls.value("edC1").toObject().value("text").toString(), "");
    EXPECT_EQ(controls.value("lblFO1").toObject().value("text").toString(), "0");
}

TEST(BandPassInputs, BadDesignInputsChangeNothing)
{
    struct Row {
        const char* step;
        const char* message;
    };
    const Row rows[] = {
        {"set:edZimp=fifty", "The value entered for Impedance is not a numerical value. Try again"},
        {"set:edFC=14,2", "The value entered for Ccenter Frequency is not a numerical value. Try again"},
        {"set:edBW=", "The value entered for Bandwidth is not a numerical value. Try again"},
        {"set:edZimp=0", "Impedance must be greater than zero, try again"},
        {"set:edFC=-14", "Center frequency must be greater than zero, try again"},
        {"set:edBW=0", "Bandwidth must be greater than zero, try again"},
        {"set:edBW=1e-5000", "Bandwidth must be greater than zero, try again"},
        {"set:edFC=1e4000", "Center frequency is too large, try again"},
        {"set:edBW=1e-300", "Bandwidth is too small, try again"},
    };
    PanelHarness h(QStringLiteral("Band Pass Filter"));
    h.steps({"pick:rgFamily=Butterworth", "set:edFC=14", "set:edBW=1", "set:edZimp=50", "click:btnCompute"});
    const auto designed = texts(h);
    const std::vector<QPointF> response = points(h, 0);
    for (const Row& row : rows) {
        const size_t before = h.messages().size();
        h.steps({"set:edFC=14", "set:edBW=1", "set:edZimp=50"});
        h.step(QString::fromUtf8(row.step));
        h.step("click:btnCompute");
        ASSERT_EQ(h.messages().size(), before + 1) << row.step;
        EXPECT_EQ(h.messages().back(), row.message);
        EXPECT_EQ(texts(h), designed) << row.step;
        EXPECT_EQ(points(h, 0), response) << row.step;
    }
    EXPECT_TRUE(h.errors().empty());
}

TEST(BandPassFields, LeavingAFieldReadsItBackAndSweeps)
{
    PanelHarness h(QStringLiteral("Band Pass Filter"));
    h.steps({"pick:rgFamily=Butterworth", "set:edFC=14", "set:edBW=1", "set:edZimp=50", "click:btnCompute"});
    const auto designed = texts(h);

    // Visiting every field without typing keeps the design exactly.
    for (const char* name : kComponents) {
        h.step(QStringLiteral("set:%1=%2").arg(QString::fromLatin1(name), h.text(name)));
        h.step("leave");
    }
    EXPECT_EQ(texts(h), designed);
    EXPECT_EQ(h.text("lblFO2"), "14.000 MHz");
    EXPECT_EQ(h.text("lblFO4"), "14.000 MHz");

    // A new value, with or without a scale letter, retunes its arm and the
    // curve: L2 doubled moves arm 2 down by the square root of two.
    h.steps({"set:edL2=0.0502u", "leave"});
    EXPECT_EQ(h.text("edL2"), "0.0502 uH");
    const double fo2 = 1 / (2 * std::numbers::pi * std::sqrt(0.0502e-6 * si(h.text("edC2")))) / 1e6;
    EXPECT_NEAR(megahertz(h.text("lblFO2")), fo2, 0.0005);
    EXPECT_NEAR(megahertz(h.text("lblFO2")), 14 / std::sqrt(2.0), 0.01);
    const auto retuned = points(h, 0);
    h.steps({"set:edC3=4.7n", "leave"});
    EXPECT_EQ(h.text("edC3"), "4700.00 pF");
    EXPECT_NE(points(h, 0), retuned);
    // A bare number is in the box's own unit; the micro sign reads as u.
    h.steps({"set:edL3=15.9", "leave", "set:edC1=27", "leave", "set:edL1=1.5µH", "leave"});
    EXPECT_EQ(h.text("edL3"), "15.90 uH");
    EXPECT_EQ(h.text("edC1"), "27.00 pF");
    EXPECT_EQ(h.text("edL1"), "1.50 uH");
    EXPECT_NEAR(megahertz(h.text("lblFO1")), 1 / (2 * std::numbers::pi * std::sqrt(1.5e-6 * 27e-12)) / 1e6, 0.0005);
    EXPECT_TRUE(h.messages().empty());
    EXPECT_TRUE(h.errors().empty());

    // What cannot be a component is refused; the arm and the curve stay.
    struct Row {
        const char* field;
        const char* text;
        const char* message;
        const char* error;
    };
    const Row rows[] = {
        {"edC4", "0", "C4 must be greater than zero, try again", nullptr},
        {"edL1", "-2u", "L1 must be greater than zero, try again", nullptr},
        {"edC5", "1e-400p", "C5 must be greater than zero, try again", nullptr},
        {"edC1", "-5", "C1 must be greater than zero, try again", nullptr},
        {"edC1", "1e-300", "C1 is too small, try again", nullptr},
        {"edL3", "1e300", "L3 is too large, try again", nullptr},
        {"edC4", "", "C4 is not a capacitance: type its value in pF, or with a scale letter such as 4.7n, try again",
         nullptr},
        {"edL5", "abc u", "L5 is not an inductance: type its value in uH, or with a scale letter such as 470n, try again",
         nullptr},
        {"edC1", "abc", "C1 is not a capacitance: type its value in pF, or with a scale letter such as 4.7n, try again",
         nullptr},
        {"edL2", "nan", "L2 is not an inductance: type its value in uH, or with a scale letter such as 470n, try again",
         nullptr},
        // 1.5 uH typed for a capacitor is not 1,500,000 pF.
        {"edC3", "1.5µH",
         "C3 is a capacitor, not an inductor: type its value in pF, or with a scale letter such as 4.7n, try again",
         nullptr},
    };
    const auto kept = texts(h);
    const auto curve = points(h, 0);
    for (const Row& row : rows) {
        const size_t messages = h.messages().size(), errors = h.errors().size();
        h.step(QStringLiteral("set:%1=%2").arg(QString::fromLatin1(row.field), QString::fromLatin1(row.text)));
        h.step("leave");
        if (row.message) {
            ASSERT_EQ(h.messages().size(), messages + 1) << row.text;
            EXPECT_EQ(h.messages().back(), row.message);
        } else {
            ASSERT_EQ(h.errors().size(), errors + 1) << row.text;
            EXPECT_EQ(h.errors().back(), row.error);
        }
        EXPECT_EQ(h.text(row.field), kept.at(row.field)) << row.text << ": the box shows the value in use again";
        for (const char* fo : kResonances)
            EXPECT_EQ(h.text(fo), kept.at(fo)) << row.text << " " << fo;
        EXPECT_EQ(points(h, 0), curve) << row.text;
        // Back to what the arm holds before the next row.
        h.step(QStringLiteral("set:%1=%2").arg(QString::fromLatin1(row.field), kept.at(row.field)));
        h.step("leave");
    }
    EXPECT_EQ(texts(h), kept);
}

TEST(BandPassFields, AShuntInductorTooLongInMicrohenriesShowsInNanohenriesAndReadsBack)
{
    // 435 MHz, 2 MHz wide, 50 ohms: the shunt arms' g2 = 1.618 (the
    // handbook table's Butterworth row, as in the worked designs above) gives
    // L = R BW / (2 pi f0^2 g2) = 51.983 pH and C = g2 / (2 pi BW R) =
    // 2575.13 pF; "0.0000520 uH" needs more than the box's room.
    constexpr double kF0 = 435e6, kBw = 2e6, kR = 50, g2 = 1.618;
    const double l = kR * kBw / (2 * std::numbers::pi * kF0 * kF0 * g2);
    const double c = g2 / (2 * std::numbers::pi * kBw * kR);
    ASSERT_NEAR(l, 51.983e-12, 0.001e-12);
    ASSERT_NEAR(c, 2575.13e-12, 0.01e-12);
    PanelHarness h(QStringLiteral("Band Pass Filter"));
    h.steps({"pick:rgFamily=Butterworth", "set:edFC=435", "set:edBW=2", "set:edZimp=50", "click:btnCompute"});
    for (const char* name : {"edL2", "edL4"})
        EXPECT_EQ(h.text(name), "0.0520 nH") << name;
    EXPECT_EQ(h.text("edC2"), "2575.13 pF");
    EXPECT_EQ(h.text("edL3"), "7.96 uH");

    // What the box shows reads back as nanohenries, with or without the
    // unit; "0.0520 uH" would put the arm near 13.7 MHz.
    const auto resonance = [c](double henries) { return 1 / (2 * std::numbers::pi * std::sqrt(henries * c)) / 1e6; };
    for (const char* typed : {"0.0520nH", "52p"}) {
        h.step(QStringLiteral("set:edL2=%1").arg(QString::fromLatin1(typed)));
        h.step("leave");
        EXPECT_EQ(h.text("edL2"), "0.0520 nH") << typed;
        EXPECT_NEAR(megahertz(h.text("lblFO2")), resonance(52e-12), 0.0005) << typed;
    }
    // A value that fits in microhenries is shown in them again.
    h.steps({"set:edL2=0.0251u", "leave"});
    EXPECT_EQ(h.text("edL2"), "0.0251 uH");
    EXPECT_NEAR(megahertz(h.text("lblFO2")), resonance(0.0251e-6), 0.0005);
    EXPECT_TRUE(h.messages().empty());
    EXPECT_TRUE(h.errors().empty());
}

TEST(BandPassFields, PartsTypedBeforeADesignWaitForIt)
{
    PanelHarness h(QStringLiteral("Band Pass Filter"));
    h.steps({"pick:rgFamily=Butterworth", "set:edL2=1", "leave", "set:edQL=100", "leave", "click:btnStdCaps"});
    EXPECT_TRUE(h.errors().empty()) << h.errors().front().toStdString();
    EXPECT_EQ(h.messages(), std::vector<QString>{"There is no filter yet, compute one first"});
    EXPECT_EQ(h.text("edL2"), "1.00 uH");
    h.steps({"set:edFC=14", "set:edBW=1", "set:edZimp=50", "click:btnCompute", "click:btnStdCaps"});
    EXPECT_TRUE(h.errors().empty());
    EXPECT_EQ(h.messages().size(), 1u);
    EXPECT_EQ(h.text("edC1"), "27.00 pF");
}

TEST(BandPassFields, StandardCapacitorsKeepTheInductorsAndThePassBand)
{
    PanelHarness h(QStringLiteral("Band Pass Filter"));
    h.steps({"pick:rgFamily=Butterworth", "set:edFC=14", "set:edBW=1", "set:edZimp=50", "click:btnCompute"});
    const auto designed = texts(h);
    h.step("click:btnStdCaps");
    EXPECT_EQ(h.text("edC1"), "27.00 pF");
    EXPECT_EQ(h.text("edC3"), "8.20 pF");
    for (const char* name : {"edL1", "edL2", "edL3", "edL4", "edL5"})
        EXPECT_EQ(h.text(name), designed.at(name)) << name;
    for (int arm = 1; arm <= 5; ++arm) {
        const double l = si(h.text(QStringLiteral("edL%1").arg(arm)));
        const double c = si(h.text(QStringLiteral("edC%1").arg(arm)));
        EXPECT_NEAR(megahertz(h.text(QStringLiteral("lblFO%1").arg(arm))),
                    1 / (2 * std::numbers::pi * std::sqrt(l * c)) / 1e6, 0.05)
            << arm;
    }
    EXPECT_NE(h.text("lblFO1"), "14.000 MHz");
    EXPECT_NEAR(peak(points(h, 0)).x(), 14, 0.5);
    EXPECT_TRUE(h.errors().empty());
}

TEST(BandPassFields, StandardCapacitorsAboveTheListSnapInTheirOwnDecade)
{
    // 3.65 MHz, 0.3 MHz wide: the shunt arms hold g2 / (Z 2 pi B) =
    // 1.618 / (50 x 2 pi 0.3 MHz) = 17167.5 pF. Its standard value is 18 nF;
    // the list's last entry, 9.1 nF, would detune the arm by 37 % and lose
    // over 20 dB at the centre.
    PanelHarness h(QStringLiteral("Band Pass Filter"));
    h.steps({"pick:rgFamily=Butterworth", "set:edFC=3.65", "set:edBW=0.3", "set:edZimp=50", "click:btnCompute"});
    EXPECT_EQ(h.text("edC2"), "17167.50 pF");
    h.step("click:btnStdCaps");
    EXPECT_EQ(h.text("edC2"), "18000.00 pF");
    EXPECT_EQ(h.text("edC4"), "18000.00 pF");
    // The arm, resonant at the centre as designed, moves down by the square
    // root of the capacitance's ratio.
    EXPECT_NEAR(megahertz(h.text("lblFO2")), 3.65 * std::sqrt(17167.5 / 18000), 0.0005);
    EXPECT_GT(at(points(h, 0), 3.65), -3) << "the built filter still passes its centre";
}

TEST(BandPassExport, WritesTheDesignWithEveryPlaceholderFilled)
{
    SimulatorFolder sim;
    PanelHarness h(QStringLiteral("Band Pass Filter"));
    EXPECT_TRUE(h.control("btnExport").value("enabled").toBool());
    // With exact capacitors and inductors the built filter is the one designed.
    h.steps({"pick:rgFamily=Butterworth", "set:edFC=14", "set:edBW=1", "set:edZimp=50", "click:btnCompute",
             "pick:cbCapSeries=Exact", "answer:bp14", "click:btnExport"});
    const QString asc = sim.read("bp14.asc");
    ASSERT_FALSE(asc.isEmpty());
    EXPECT_FALSE(asc.contains(QRegularExpression(QStringLiteral("%[A-Z0-9]+%")))) << asc.toStdString();
    for (const char* value : {"SYMATTR Value 50", "SYMATTR Value 26.28p", "SYMATTR Value 5150.3p",
                              "SYMATTR Value 0.02509u", "SYMATTR Value 15.92u", "!.ac lin 2901 1e+06 3e+07",
                              ";5th Order Butterworth Bandpass Filter"})
        EXPECT_TRUE(asc.contains(QString::fromLatin1(value))) << value;
    EXPECT_FALSE(sim.read("bp14.plt").isEmpty());
    EXPECT_TRUE(sim.read("bp14.cir").contains("5th Order Butterworth Bandpass Filter"));

    // A band too narrow for the 1-30 MHz chart is analysed over the range
    // charted around it, 2.5 bandwidths either side; the terminations are
    // the impedance the netlist has, not whole ohms.
    h.steps({"pick:rgFamily=Constant-K", "set:edFC=14.2", "set:edBW=0.35", "set:edZimp=75.9", "click:btnCompute",
             "answer:bp2", "click:btnExport"});
    const QString low = sim.read("bp2.asc");
    EXPECT_TRUE(low.contains("!.ac lin 2901 13325000 15075000\n")) << low.toStdString();
    EXPECT_TRUE(sim.read("bp2.cir").contains("\n.ac lin 2901 13325000 15075000\n"));
    EXPECT_TRUE(low.contains("SYMATTR Value 75.9\n"));
    EXPECT_TRUE(low.contains(";5th Order Constant-K Bandpass Filter"));

    // A name that would leave the simulator's folder writes nothing.
    const QStringList before = sim.everything();
    h.steps({"answer:../bp", "click:btnExport", "answer:sub/bp", "click:btnExport"});
    EXPECT_EQ(sim.everything(), before);
    ASSERT_GE(h.messages().size(), 2u);
    EXPECT_TRUE(h.messages().back().contains("sub/bp"));
    EXPECT_TRUE(h.errors().empty());
}

TEST(BandPassExport, AReopenedPanelExportsOnlyItsOwnDesign)
{
    SimulatorFolder sim;
    PanelHarness h(QStringLiteral("Band Pass Filter"));
    h.steps({"pick:rgFamily=Bessel", "set:edFC=7", "set:edBW=0.5", "set:edZimp=50", "click:btnCompute",
             "answer:first", "click:btnExport", "open:SWR", "open:Band Pass Filter", "answer:second",
             "click:btnExport"});
    EXPECT_TRUE(sim.read("first.asc").contains(";5th Order Bessel Bandpass Filter"));
    EXPECT_TRUE(sim.read("second.asc").isEmpty()) << "a new panel has no design to export";
    EXPECT_EQ(h.messages(), std::vector<QString>{"There is no filter to export yet, compute one first"});
    h.steps({"pick:rgFamily=Butterworth", "set:edFC=7", "set:edBW=0.5", "set:edZimp=50", "click:btnCompute",
             "answer:second", "click:btnExport"});
    EXPECT_TRUE(sim.read("second.asc").contains(";5th Order Butterworth Bandpass Filter"));
    EXPECT_TRUE(h.errors().empty());
}

} // namespace
