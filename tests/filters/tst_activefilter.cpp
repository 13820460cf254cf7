// The active filter designer through its controls: the worked Butterworth
// band pass, the Butterworth low pass 3 dB down at its corner on the chart,
// in the chart data file and in the exported netlist under ngspice, the
// chart's span and axes, the chart drawing a thinned copy of the file's
// points that keeps the Chebyshev ripple and the stop band's depth, the type
// and topology rules, "Scale Cap", parts that are hard to buy, the inputs
// that give no filter, a comma locale.
#include "Chart.h"
#include "ChartDataFile.h"
#include "NumberText.h"
#include "FreshRun.h"
#include "PanelHarness.h"
#include "RadioGroup.h"
#include "SimulatorFolder.h"

#include <QApplication>
#include <QFile>
#include <QJsonArray>
#include <QLabel>
#include <QLogValueAxis>
#include <QProcess>
#include <QRadioButton>
#include <QValueAxis>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

const Chart& chartOf(PanelHarness& h)
{
    const auto* chart = h.form().findChild<Chart*>(QStringLiteral("Chart1"));
    EXPECT_TRUE(chart);
    return *chart;
}

// The curve's value at the sample nearest x (log-spaced samples).
double dbAt(const QList<QPointF>& curve, double x)
{
    double best = NAN, distance = INFINITY;
    for (const QPointF& p : curve)
        if (std::fabs(std::log(p.x() / x)) < distance) {
            distance = std::fabs(std::log(p.x() / x));
            best = p.y();
        }
    return best;
}

// The chart data file as lines; every line must end in CR LF.
QStringList chartDataLines()
{
    QFile file(chartDataFile());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QString text = QString::fromLocal8Bit(file.readAll());
    EXPECT_TRUE(text.endsWith(QStringLiteral("\r\n")));
    QStringList lines = text.split(QStringLiteral("\r\n"));
    lines.removeLast();
    return lines;
}

const char* const kValueLabels[] = {"lblC11", "lblC12", "lblR11", "lblR12", "lblR13",
                                    "lblC21", "lblC22", "lblR21", "lblR22", "lblR23"};

// The file's numbers, read with a point whatever the locale.
QPointF chartDataPoint(const QString& line)
{
    const QStringList cols = line.split(u',');
    EXPECT_EQ(cols.size(), 2) << line.toStdString();
    return cols.size() == 2 ? QPointF(QLocale::c().toDouble(cols[0]), QLocale::c().toDouble(cols[1])) : QPointF();
}

// Every point of the chart data file, in hertz and dB.
QList<QPointF> chartDataCurve()
{
    QList<QPointF> curve;
    for (const QString& line : chartDataLines())
        curve.append(chartDataPoint(line));
    return curve;
}

// The chart draws a thinned copy of the file's curve: at most two points a
// pixel column of its plot area and the curve's two ends, each of them a
// point of the file, in the file's order, among them the file's first,
// last, lowest and highest points. hzPerUnit: the hertz in a unit of the
// chart's frequency axis. Gives the file's line of each drawn point.
std::vector<qsizetype> expectDrawnFromTheFile(const Chart& chart, double hzPerUnit, const std::string& name)
{
    const QStringList lines = chartDataLines();
    const QList<QPointF> drawn = chart.series(0)->points();
    const int columns = int(std::ceil(chart.chart()->plotArea().width() * chart.devicePixelRatioF()));
    EXPECT_GT(columns, 100) << name;
    EXPECT_LE(drawn.size(), 2 * columns + 2) << name;
    EXPECT_GE(drawn.size(), columns) << name << ": a point a column at least";
    std::vector<qsizetype> at;
    qsizetype line = 0;
    for (const QPointF& p : drawn) {
        const QString y = numtext::generalPoint(p.y());
        while (line < lines.size()
               && !(lines[line].section(u',', 1) == y
                    && std::fabs(chartDataPoint(lines[line]).x() / (p.x() * hzPerUnit) - 1) < 1e-13))
            ++line;
        if (line == lines.size()) {
            ADD_FAILURE() << name << ": drawn point " << p.x() << ", " << p.y() << " is not the file's next";
            return at;
        }
        at.push_back(line++);
    }
    const QList<QPointF> full = chartDataCurve();
    if (full.isEmpty() || at.empty()) {
        ADD_FAILURE() << name << ": no curve";
        return at;
    }
    const auto byY = [](const QPointF& a, const QPointF& b) { return a.y() < b.y(); };
    const qsizetype lowest = std::min_element(full.begin(), full.end(), byY) - full.begin();
    const qsizetype highest = std::max_element(full.begin(), full.end(), byY) - full.begin();
    EXPECT_EQ(at.front(), 0) << name;
    EXPECT_EQ(at.back(), full.size() - 1) << name;
    // A flat stretch holds its extreme more than once: any of them will do.
    for (const qsizetype wanted : {lowest, highest})
        EXPECT_TRUE(std::any_of(at.begin(), at.end(), [&](qsizetype i) { return full[i].y() == full[wanted].y(); }))
            << name << ": the file's point " << full[wanted].x() << " Hz, " << full[wanted].y() << " dB";
    return at;
}

QString frequencyAxisTitle(const Chart& chart)
{
    const auto axes = chart.chart()->axes(Qt::Horizontal);
    return axes.isEmpty() ? QString() : axes.front()->titleText();
}

// A 2000 Hz Butterworth design of the type: the state the refusals start from.
void designButterworth(PanelHarness& h, const char* type)
{
    h.steps({"pick:rgft=Butterwroth", "set:edfreq=2000"});
    h.step(QStringLiteral("pick:cboType=") + QString::fromLatin1(type));
    h.step(QStringLiteral("click:btnlp_calculate"));
    EXPECT_TRUE(h.messages().empty()) << type;
    EXPECT_NE(h.text("lblC11"), "   0.0") << type;
}

// Every value label in view back at its first text: the state of no design.
void expectNoValues(const PanelHarness& h, const std::string& where)
{
    for (const char* label : kValueLabels)
        if (h.control(QString::fromLatin1(label)).value("visible").toBool()) {
            EXPECT_EQ(h.text(QString::fromLatin1(label)), "   0.0") << where << " " << label;
        }
}

TEST(ActiveFilterPanel, CalculateBeforeAnyTopologyAsksForOne)
{
    // The topology is kept for the whole run: a program of its own has none chosen yet.
    const QJsonObject doc = freshRun(QStringLiteral("Active Filters"), {"set:edfreq=1000", "click:btnlp_calculate"});
    const QJsonArray events = doc.value("events").toArray();
    ASSERT_EQ(events.size(), 1);
    EXPECT_EQ(events[0].toObject().value("kind").toString(), "message");
    EXPECT_EQ(events[0].toObject().value("text").toString(), "Choose a Filter Topology, then Calculate again");
    EXPECT_EQ(doc.value("controls").toObject().value("lblC11").toObject().value("text").toString(), "   0.0");
}

TEST(ActiveFilterPanel, ButterworthBandPassWorkedExample)
{
    PanelHarness h(QStringLiteral("Active Filters"));
    h.steps({"pick:cboType=Band Pass", "set:edfreq=1000", "set:edBW=1000", "click:btnlp_calculate"});
    EXPECT_TRUE(h.messages().empty());
    EXPECT_TRUE(h.errors().empty());
    const std::pair<const char*, const char*> shown[] = {
        {"lblC11", "10.00 nF"},  {"lblC12", "10.00 nF"},  {"lblC21", "10.00 nF"},  {"lblC22", "10.00 nF"},
        {"lblR13", "69.35 KΩ"}, {"lblR11", "22.96 KΩ"}, {"lblR23", "33.32 KΩ"}, {"lblR21", "11.03 KΩ"},
    };
    for (const auto& [label, text] : shown)
        EXPECT_EQ(h.text(QString::fromLatin1(label)), QString::fromUtf8(text)) << label;
    // R12 and R22 set each stage's gain so that the pair passes the centre at
    // unity: the curve is 0 dB at 1000 Hz. Two decades either side the
    // fourth-order Butterworth band pass of Q 1 is down by
    // 10·log10(1 + W^4), W = Q(f/fc - fc/f) = 99.99: 80 dB.
    const Chart& chart = chartOf(h);
    EXPECT_EQ(frequencyAxisTitle(chart), "Frequency (KHz)");
    EXPECT_EQ(chartDataLines().size(), 10000);
    expectDrawnFromTheFile(chart, 1000, "band pass");
    EXPECT_NEAR(dbAt(chartDataCurve(), 1000), 0, 0.01);
    const QPointF last = chart.series(0)->at(chart.series(0)->count() - 1);
    EXPECT_NEAR(chart.series(0)->at(0).x(), 0.01, 1e-12);
    EXPECT_NEAR(chart.series(0)->at(0).y(), -80, 0.05);
    EXPECT_NEAR(last.x(), 100, 1e-9);
    EXPECT_NEAR(last.y(), -80, 0.05);
}

TEST(ActiveFilterPanel, ButterworthLowPassIsThreeDecibelsDownAtItsCorner)
{
    PanelHarness h(QStringLiteral("Active Filters"));
    h.steps({"pick:cboType=Low Pass", "check:rblkhz", "set:edfreq=1", "click:btnlp_calculate"});
    EXPECT_TRUE(h.messages().empty());
    EXPECT_TRUE(h.errors().empty());
    EXPECT_EQ(h.text("lblC11"), "10.00 nF") << "10/fc µF at 1 kHz";
    EXPECT_EQ(h.text("lblC21"), "10.00 nF");
    const Chart& chart = chartOf(h);
    EXPECT_EQ(frequencyAxisTitle(chart), "Frequency (KHz)");
    EXPECT_NEAR(chart.series(0)->at(0).y(), 0, 0.01) << "flat pass band";

    // The file holds every point of the curve, in hertz and dB, in curve
    // order; the chart draws its thinned copy of them.
    const QStringList lines = chartDataLines();
    ASSERT_EQ(lines.size(), 30000);
    EXPECT_EQ(lines.front().section(u',', 0, 0), "10");
    EXPECT_EQ(lines.back().section(u',', 0, 0), "100000");
    expectDrawnFromTheFile(chart, 1000, "low pass");
    const QList<QPointF> curve = chartDataCurve();
    EXPECT_NEAR(dbAt(curve, 1000), -3.01, 0.05);
    EXPECT_NEAR(dbAt(curve, 10000), -80, 1) << "fourth order: 80 dB a decade";
}

TEST(ActiveFilterPanel, ChartKeepsTheRippleAndTheStopBandDepth)
{
    // A 3 dB Chebyshev low pass of fourth order: |H|^2 = 1/(1 + e^2 T4(w)^2)
    // with T4 = cos(4 acos w) in the pass band, so the gain peaks where T4 is
    // 0 (w = cos(pi/8), cos(3pi/8)) and dips 3 dB where |T4| is 1 (w =
    // cos(pi/4) between them). The peaks stand at 1.3066 and 0.5412 times the
    // dip's frequency, whatever the corner is measured as.
    PanelHarness h(QStringLiteral("Active Filters"));
    h.steps({"pick:cboType=Low Pass", "pick:rgft=Chebyshev 3.0 0dB", "check:rbhz", "set:edfreq=1000",
             "click:btnlp_calculate"});
    EXPECT_TRUE(h.errors().empty());
    const Chart& chart = chartOf(h);
    ASSERT_EQ(chartDataLines().size(), 30000);
    const std::vector<qsizetype> drawn = expectDrawnFromTheFile(chart, 1000, "Chebyshev low pass");

    const QList<QPointF> curve = chartDataCurve();
    std::vector<qsizetype> peaks, dips;
    for (qsizetype i = 1; i + 1 < curve.size(); ++i) {
        if (curve[i].x() < 200 || curve[i].x() > 1200)
            continue;
        if (curve[i - 1].y() < curve[i].y() && curve[i].y() >= curve[i + 1].y())
            peaks.push_back(i);
        if (curve[i - 1].y() > curve[i].y() && curve[i].y() <= curve[i + 1].y())
            dips.push_back(i);
    }
    ASSERT_EQ(peaks.size(), 2u);
    ASSERT_EQ(dips.size(), 1u);
    const QPointF dip = curve[dips[0]];
    EXPECT_NEAR(curve[peaks[0]].x() / dip.x(), std::cos(3 * M_PI / 8) / std::cos(M_PI / 4), 0.01);
    EXPECT_NEAR(curve[peaks[1]].x() / dip.x(), std::cos(M_PI / 8) / std::cos(M_PI / 4), 0.01);
    for (const qsizetype peak : peaks)
        EXPECT_NEAR(curve[peak].y() - dip.y(), 3, 0.05) << "the ripple";
    // Each of them drawn as computed.
    for (const qsizetype extreme : {peaks[0], dips[0], peaks[1]})
        EXPECT_TRUE(std::find(drawn.begin(), drawn.end(), extreme) != drawn.end())
            << "the file's point at " << curve[extreme].x() << " Hz";
    // The deepest point drawn is the stop band's depth two decades up, at
    // w = 100. Unity-gain stages pass DC whole and T4(0) = 1, so
    // |H|^2 = (1 + e^2) / (1 + e^2 T4(w)^2), T4(w) = 8w^4 - 8w^2 + 1, e^2 = 10^0.3 - 1.
    const QList<QPointF> shown = chart.series(0)->points();
    const QPointF deepest = *std::min_element(shown.begin(), shown.end(), [](const QPointF& a, const QPointF& b) {
        return a.y() < b.y();
    });
    const double t4 = 8 * std::pow(100.0, 4) - 8 * std::pow(100.0, 2) + 1;
    EXPECT_NEAR(deepest.x(), 100, 1e-9);
    const double e2 = std::pow(10, 0.3) - 1;
    EXPECT_NEAR(deepest.y(), 10 * std::log10((1 + e2) / (1 + e2 * t4 * t4)), 0.05);

    // A wider chart (the window keeps its size: the chart is widened alone)
    // draws a copy made again for its new columns, from every point.
    const qsizetype narrow = shown.size();
    auto* wider = h.form().findChild<Chart*>(QStringLiteral("Chart1"));
    wider->setFixedWidth(wider->width() + 300);
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
    expectDrawnFromTheFile(chart, 1000, "Chebyshev low pass, wider");
    EXPECT_GT(chart.series(0)->count(), narrow + 300);
}

TEST(ActiveFilterPanel, ChartSpansTheDesignWithRoundTicks)
{
    // Butterworth, |H| = 1/sqrt(1 + (f/fc)^±8): 3.01 dB down at the corner,
    // 160 dB two decades into the stop band, 0 dB two decades into the pass band.
    struct Row {
        const char* name;
        std::vector<const char*> steps;
        const char* axis;
        double corner; // in the axis unit
        double unitHz; // hertz in the axis unit
        bool lowPass;
    } rows[] = {
        {"1 kHz high pass typed in kHz",
         {"pick:cboType=High Pass", "check:rblkhz", "set:edfreq=1", "click:btnlp_calculate"}, "Frequency (KHz)", 1,
         1e3, false},
        {"1 MHz low pass typed in Hz",
         {"pick:cboType=Low Pass", "check:rbhz", "set:edfreq=1000000", "click:btnlp_calculate"}, "Frequency (MHz)", 1,
         1e6, true},
        {"50 Hz low pass", {"pick:cboType=Low Pass", "set:edfreq=50", "click:btnlp_calculate"}, "Frequency (Hz)", 50,
         1, true},
        {"2.2 GHz high pass typed in kHz",
         {"pick:cboType=High Pass", "check:rblkhz", "set:edfreq=2200000", "click:btnlp_calculate"}, "Frequency (GHz)",
         2.2, 1e9, false},
    };
    for (const Row& row : rows) {
        PanelHarness h(QStringLiteral("Active Filters"));
        h.step(QStringLiteral("pick:rgft=Butterwroth"));
        for (const char* step : row.steps)
            h.step(QString::fromLatin1(step));
        EXPECT_TRUE(h.errors().empty()) << row.name;
        const Chart& chart = chartOf(h);
        ASSERT_EQ(chartDataLines().size(), row.lowPass ? 30000 : 10000) << row.name;
        expectDrawnFromTheFile(chart, row.unitHz, row.name);
        EXPECT_EQ(frequencyAxisTitle(chart), row.axis) << row.name;
        const QPointF first = chart.series(0)->at(0);
        const QPointF last = chart.series(0)->at(chart.series(0)->count() - 1);
        EXPECT_NEAR(first.x() / row.corner, 0.01, 1e-9) << row.name;
        EXPECT_NEAR(last.x() / row.corner, 100, 1e-7) << row.name;
        EXPECT_NEAR(dbAt(chartDataCurve(), row.corner * row.unitHz), -3.01, 0.05) << row.name;
        EXPECT_NEAR((row.lowPass ? first : last).y(), 0, 0.001) << row.name;
        EXPECT_NEAR((row.lowPass ? last : first).y(), -160, 0.2) << row.name;

        // One value axis, no unused SWR axis, from a round value under the
        // curve to 0 dB, labelled at round steps from 0.
        const auto vertical = chart.chart()->axes(Qt::Vertical);
        ASSERT_EQ(vertical.size(), 1) << row.name;
        const auto* db = qobject_cast<const QValueAxis*>(vertical.front());
        ASSERT_TRUE(db) << row.name;
        EXPECT_EQ(db->max(), 0) << row.name;
        EXPECT_FALSE(std::signbit(db->max())) << row.name << ": no \"-0\" label";
        EXPECT_EQ(db->min(), -200) << row.name;
        EXPECT_EQ(db->tickType(), QValueAxis::TicksDynamic) << row.name;
        EXPECT_EQ(db->tickAnchor(), 0) << row.name;
        EXPECT_EQ(db->tickInterval(), 50) << row.name;
        EXPECT_EQ(db->labelFormat(), "%.0f") << row.name;
        const auto* hz = qobject_cast<const QLogValueAxis*>(chart.chart()->axes(Qt::Horizontal).front());
        ASSERT_TRUE(hz) << row.name;
        EXPECT_LE(hz->min(), first.x()) << row.name;
        EXPECT_GE(hz->max(), last.x()) << row.name;
        EXPECT_NEAR(hz->min() / first.x(), 1, 1e-8) << row.name;
        EXPECT_NEAR(hz->max() / last.x(), 1, 1e-8) << row.name;
        // A curve starting on a power of ten has that decade's label at its start.
        const double decade = std::round(std::log10(first.x()));
        if (std::fabs(std::log10(first.x()) - decade) < 1e-9) {
            EXPECT_EQ(std::ceil(std::log10(hz->min())), decade) << row.name;
        }
    }
}

TEST(ActiveFilterPanel, TypeDecidesPictureBandPassControlsAndTopologies)
{
    PanelHarness h(QStringLiteral("Active Filters"));
    const auto* rgft = h.form().findChild<RadioGroup*>(QStringLiteral("rgft"));
    ASSERT_TRUE(rgft);
    const auto items = rgft->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly);
    ASSERT_EQ(items.size(), 6);
    EXPECT_EQ(h.control("rgft").value("index").toInt(), -1);
    struct Row {
        const char* type;
        const char* picture;
        bool bandPass;
    } rows[] = {{"Band Pass", "bandpass", true}, {"Low Pass", "lowpass", false},
                {"High Pass", "higpass", false}, {"Band Pass", "bandpass", true}};
    for (const Row& row : rows) {
        h.steps({"pick:rgft=Bessel"});
        h.step(QStringLiteral("pick:cboType=") + QString::fromLatin1(row.type));
        EXPECT_EQ(h.control("rgft").value("current").toString(), "Butterwroth") << row.type;
        for (const char* picture : {"lowpass", "higpass", "bandpass"})
            EXPECT_EQ(h.control(QString::fromLatin1(picture)).value("visible").toBool(),
                      std::string(picture) == row.picture)
                << row.type << " " << picture;
        for (const char* control : {"lblR13", "lbr13", "lblR23", "lbr23", "lblBW", "edBW", "lblHZ"})
            EXPECT_EQ(h.control(QString::fromLatin1(control)).value("visible").toBool(), row.bandPass)
                << row.type << " " << control;
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(items[i]->isEnabled(), i < 2 || !row.bandPass) << row.type << " item " << i;
    }
}

TEST(ActiveFilterPanel, ScaleCapDesignsFromTheTypedCapacitor)
{
    PanelHarness h(QStringLiteral("Active Filters"));
    h.steps({"pick:cboType=High Pass", "set:edfreq=1000", "click:btnlp_calculate"});
    ASSERT_EQ(h.text("lblC11"), "10.00 nF");
    const QString r11 = h.text("lblR11");
    h.steps({"answer:4.7n", "click:btnScaleCap"});
    EXPECT_TRUE(h.messages().empty());
    for (const char* c : {"lblC11", "lblC12", "lblC21", "lblC22"})
        EXPECT_EQ(h.text(QString::fromLatin1(c)), "4.70 nF") << c;
    EXPECT_NE(h.text("lblR11"), r11) << "resistors follow the capacitors";
    h.steps({"answer:47p", "click:btnScaleCap"});
    EXPECT_EQ(h.text("lblC11"), "47.00 pF");
    h.steps({"answer:220p", "click:btnScaleCap"});
    EXPECT_EQ(h.text("lblC11"), "0.220 nF") << "above 100 pF in nF, three significant digits";
    h.steps({"answer:2.2u", "click:btnScaleCap"});
    EXPECT_EQ(h.text("lblC11"), "2.20 uF");
}

TEST(ActiveFilterPanel, InputsThatGiveNoFilterChangeNothing)
{
    struct Row {
        const char* type;
        std::vector<const char*> steps;
        const char* message;
        const char* focus; // "" when the message names no field
    } rows[] = {
        {"Low Pass", {"set:edfreq=abc", "click:btnlp_calculate"}, "Frequency is not a numerical value, try again",
         "edfreq"},
        {"High Pass", {"set:edfreq=0", "click:btnlp_calculate"},
         "Corner frequency must be greater than zero, try again", "edfreq"},
        {"Low Pass", {"answer:4.7N", "click:btnScaleCap"}, "Unit of Measure is invalid, try again", ""},
        {"Low Pass", {"answer:4.7nF", "click:btnScaleCap"}, "Unit of Measure is invalid, try again", ""},
        {"Low Pass", {"answer:", "click:btnScaleCap"}, "Capicator values is not a numerical value, try again", ""},
        {"Low Pass", {"cancel", "click:btnScaleCap"}, "", ""},
        {"Low Pass", {"answer:x.yn", "click:btnScaleCap"}, "Capicator values is not a numerical value, try again",
         ""},
        {"High Pass", {"answer:0n", "click:btnScaleCap"}, "Capacitor value must be greater than zero, try again", ""},
        {"Band Pass", {"set:edBW=0", "click:btnlp_calculate"}, "Bandwidth must be greater than zero, try again",
         "edBW"},
        {"Band Pass", {"set:edBW=wide", "click:btnlp_calculate"}, "Bandwidth is not a numericl value, try again",
         "edBW"},
        {"Band Pass", {"set:edBW=5000", "click:btnlp_calculate"},
         "Bandwidth is too wide for a fourth-order band pass at this centre, try again", "edBW"},
    };
    for (const Row& row : rows) {
        PanelHarness h(QStringLiteral("Active Filters"));
        designButterworth(h, row.type);
        std::vector<QString> before;
        for (const char* label : kValueLabels)
            before.push_back(h.text(QString::fromLatin1(label)));
        const QStringList curve = chartDataLines();
        for (const char* step : row.steps)
            h.step(QString::fromLatin1(step));
        // Cancel in the capacitor's dialog is the user's choice: no message.
        const std::vector<QString> expected
            = *row.message ? std::vector<QString>{QString::fromLatin1(row.message)} : std::vector<QString>{};
        EXPECT_EQ(h.messages(), expected) << row.message;
        if (*row.focus) {
            EXPECT_EQ(h.focus(), row.focus) << row.message;
        }
        EXPECT_TRUE(h.errors().empty()) << row.message;
        for (size_t i = 0; i < before.size(); ++i)
            EXPECT_EQ(h.text(QString::fromLatin1(kValueLabels[i])), before[i]) << row.message;
        EXPECT_EQ(chartDataLines(), curve) << row.message;
    }
}

TEST(ActiveFilterPanel, ValuesTooLargeOrSmallAreRefusedByName)
{
    struct Row {
        const char* type;
        std::vector<const char*> steps;
        const char* message;
        const char* focus;
    } rows[] = {
        {"Low Pass", {"set:edfreq=1e300", "click:btnlp_calculate"}, "Corner frequency is too large, try again",
         "edfreq"},
        {"High Pass", {"set:edfreq=1e-300", "click:btnlp_calculate"}, "Corner frequency is too small, try again",
         "edfreq"},
        {"Band Pass", {"set:edBW=1e300", "click:btnlp_calculate"}, "Bandwidth is too large, try again", "edBW"},
        {"Band Pass", {"set:edBW=1e-300", "click:btnlp_calculate"}, "Bandwidth is too small, try again", "edBW"},
        {"Low Pass", {"answer:1e300u", "click:btnScaleCap"}, "Capacitor value is too large, try again", ""},
        {"Low Pass", {"answer:1e-300p", "click:btnScaleCap"}, "Capacitor value is too small, try again", ""},
        // The standard values run from 1 pF to 9100 mF: nothing is snapped to their ends.
        {"High Pass", {"answer:0.5p", "click:btnScaleCap"},
         "Capacitor value is below the smallest standard capacitor, try again", ""},
        {"High Pass", {"answer:10000000u", "click:btnScaleCap"},
         "Capacitor value is above the largest standard capacitor, try again", ""},
        // Q = 1e14 from 10/fc uF = 0.01 pF: the input resistor
        // 2Q/(w·C)/(2·gain), gain near √2, is some 1.6e18 ohms.
        {"Band Pass", {"set:edfreq=1e9", "set:edBW=1e-5", "click:btnlp_calculate"},
         "R11 would be too large to show, check the values entered", "edfreq"},
        // 10/fc uF at 1e11 Hz is 0.0001 pF, kept in its own decade.
        {"Band Pass", {"set:edfreq=1e11", "set:edBW=1e-9", "click:btnlp_calculate"},
         "C11 would be too small to show, check the values entered", "edfreq"},
    };
    for (const Row& row : rows) {
        SimulatorFolder sim;
        PanelHarness h(QStringLiteral("Active Filters"));
        designButterworth(h, row.type);
        for (const char* step : row.steps)
            h.step(QString::fromLatin1(step));
        EXPECT_EQ(h.messages(), std::vector<QString>{QString::fromLatin1(row.message)}) << row.message;
        EXPECT_TRUE(h.errors().empty()) << row.message;
        if (*row.focus) {
            EXPECT_EQ(h.focus(), row.focus) << row.message;
        }
        // The old design no longer answers what was entered: it goes.
        expectNoValues(h, row.message);
        EXPECT_EQ(chartOf(h).series(0)->count(), 0) << row.message;
        h.steps({"answer:x", "click:btnExport"});
        EXPECT_EQ(h.messages().back(), "Calculate a filter before exporting it") << row.message;
    }
}

TEST(ActiveFilterPanel, WarnsOfPartsHardToBuy)
{
    // Unity-gain Sallen-Key stages with the textbook stage qualities: a
    // low pass's C2 is at most C1/(4Q²), a high pass's R1 = 1/(2Q·w·C) and
    // R2 = 2Q/(w·C) (Q 0.5412 and 1.3066 for Butterworth, 1.0765 and 5.5770
    // for Chebyshev 3 dB).
    struct Row {
        const char* name;
        std::vector<const char*> steps;
        std::vector<const char*> lines; // after the first; none: no warning
    } rows[] = {
        {"1 kHz Butterworth low pass", {"pick:rgft=Butterwroth", "set:edfreq=1000", "click:btnlp_calculate"}, {}},
        // C22 at most 10 pF / 124.4 = 0.0804 pF: E24's 0.075 pF in its decade;
        // then R21 + R22 = 1/(Q·w·C22) = 400.4k, R21·R22 = 1/(w²·C21·C22).
        {"1 MHz Chebyshev 3 dB low pass: C22 0.075 pF, R21 252k",
         {"pick:rgft=Chebyshev 3.0 0dB", "set:edfreq=1000000", "click:btnlp_calculate"},
         {"C12 = 2.00 pF, below 10 pF", "C22 = 0.0750 pF, below 10 pF", "R21 = 252.0 KΩ, above 250 Kilohms"}},
        {"1 kHz Butterworth high pass from 1 uF",
         {"pick:cboType=High Pass", "pick:rgft=Butterwroth", "set:edfreq=1000", "click:btnlp_calculate",
          "answer:1u", "click:btnScaleCap"},
         {"R11 = 147 Ω, below 2000 ohms", "R12 = 172 Ω, below 2000 ohms", "R21 = 60.9 Ω, below 2000 ohms",
          "R22 = 416 Ω, below 2000 ohms"}},
        {"1 kHz Butterworth high pass from 100 pF",
         {"pick:cboType=High Pass", "pick:rgft=Butterwroth", "set:edfreq=1000", "click:btnlp_calculate",
          "answer:100p", "click:btnScaleCap"},
         {"R11 = 1.470 MΩ, above 250 Kilohms", "R12 = 1.723 MΩ, above 250 Kilohms",
          "R21 = 609.0 KΩ, above 250 Kilohms", "R22 = 4.159 MΩ, above 250 Kilohms"}},
    };
    for (const Row& row : rows) {
        PanelHarness h(QStringLiteral("Active Filters"));
        for (const char* step : row.steps)
            h.step(QString::fromLatin1(step));
        EXPECT_TRUE(h.errors().empty()) << row.name;
        if (row.lines.empty()) {
            EXPECT_TRUE(h.messages().empty()) << row.name;
            continue;
        }
        ASSERT_FALSE(h.messages().empty()) << row.name;
        // The design stands; the warning names each part with its value.
        EXPECT_NE(h.text("lblC11"), "   0.0") << row.name;
        QStringList lines = h.messages().back().split(u'\n');
        ASSERT_EQ(lines.size(), int(row.lines.size()) + 2) << row.name;
        EXPECT_EQ(lines.front(), "These parts are hard to buy or to build with:") << row.name;
        EXPECT_EQ(lines.back(), "Rescale the capacitors with Scale Cap.") << row.name;
        for (size_t i = 0; i < row.lines.size(); ++i) {
            // Values to three significant digits, from the closed forms.
            const QString line = lines[int(i) + 1];
            const QString expected = QString::fromUtf8(row.lines[i]);
            EXPECT_TRUE(line.startsWith(expected.section(u'=', 0, 0))) << row.name << ": " << line.toStdString();
            EXPECT_TRUE(line.endsWith(expected.section(u',', 1))) << row.name << ": " << line.toStdString();
            const double shown = line.section(u'=', 1).section(u' ', 1, 1).toDouble();
            const double want = expected.section(u'=', 1).section(u' ', 1, 1).toDouble();
            EXPECT_NEAR(shown / want, 1, 0.003) << row.name << ": " << line.toStdString();
            EXPECT_EQ(line.section(u'=', 1).section(u' ', 2, 2), expected.section(u'=', 1).section(u' ', 2, 2))
                << row.name << ": the unit";
        }
    }
}

TEST(ActiveFilterPanel, LongestValuesShowWhole)
{
    // Picofarad capacitors at 10 Hz with a Q of 1000: stage qualities near
    // 1414, so R13 = 2Q/(w·C) is some 45 teraohms; the grid's ten values
    // side by side, each whole and inside the window at its size.
    PanelHarness h(QStringLiteral("Active Filters"));
    h.steps({"pick:rgft=Butterwroth", "pick:cboType=Band Pass", "set:edfreq=10", "set:edBW=0.01",
             "click:btnlp_calculate", "answer:1p", "click:btnScaleCap"});
    EXPECT_TRUE(h.errors().empty());
    EXPECT_TRUE(h.text("lblR13").endsWith(QString::fromUtf8(" TΩ"))) << h.text("lblR13").toStdString();
    auto* panel = h.form().findChild<QWidget*>(QStringLiteral("PageControl1"));
    ASSERT_TRUE(panel);
    panel->window()->show();
    QApplication::processEvents();
    for (const QLabel* label : panel->findChildren<QLabel*>()) {
        if (!label->isVisibleTo(panel) || label->text().isEmpty())
            continue;
        const std::string what = label->objectName().toStdString() + " \"" + label->text().toStdString() + "\"";
        EXPECT_GE(label->contentsRect().width(), label->fontMetrics().horizontalAdvance(label->text())) << what;
        const QRect inWindow(label->mapTo(label->window(), QPoint(0, 0)), label->size());
        EXPECT_TRUE(label->window()->rect().contains(inWindow)) << what;
    }
}

TEST(ActiveFilterPanel, ChangingTheTypeClearsTheOldTypesValues)
{
    SimulatorFolder sim;
    PanelHarness h(QStringLiteral("Active Filters"));
    h.steps({"pick:rgft=Butterwroth", "set:edfreq=1000", "click:btnlp_calculate"});
    ASSERT_EQ(h.text("lblC11"), "10.00 nF");
    const QList<QPointF> drawn = chartOf(h).series(0)->points();
    ASSERT_FALSE(drawn.isEmpty());
    h.step(QStringLiteral("pick:cboType=Low Pass"));
    EXPECT_EQ(h.text("lblC11"), "10.00 nF") << "the same type keeps its design";
    EXPECT_EQ(chartOf(h).series(0)->points(), drawn);

    h.step(QStringLiteral("pick:cboType=High Pass"));
    EXPECT_TRUE(h.control(QStringLiteral("higpass")).value("visible").toBool());
    expectNoValues(h, "high pass schematic");
    EXPECT_EQ(chartOf(h).series(0)->count(), 0);
    h.steps({"answer:x", "click:btnExport"});
    EXPECT_EQ(h.messages(), std::vector<QString>{"Calculate a filter before exporting it"});

    h.step(QStringLiteral("click:btnlp_calculate"));
    EXPECT_EQ(h.text("lblC11"), "10.00 nF") << "the next design shows again";
    EXPECT_EQ(chartDataLines().size(), 10000);
    expectDrawnFromTheFile(chartOf(h), 1000, "the high pass");
}

TEST(ActiveFilterPanel, CommaLocaleOnScreenPointInFiles)
{
    ScopedLocale german{QLocale(QLocale::German)};
    SimulatorFolder sim;
    PanelHarness h(QStringLiteral("Active Filters"));
    h.steps({"pick:cboType=Band Pass", "set:edfreq=1000", "set:edBW=1000", "click:btnlp_calculate",
             "answer:bp1", "click:btnExport"});
    EXPECT_TRUE(h.messages().empty());
    EXPECT_EQ(h.text("lblC11"), "10,00 nF");
    EXPECT_EQ(h.text("lblR13"), QString::fromUtf8("69,35 KΩ"));
    // The chart's axis labels are read on screen too ("0,01"), without thousands separators.
    const Chart& chart = chartOf(h);
    EXPECT_TRUE(chart.chart()->localizeNumbers());
    EXPECT_EQ(chart.chart()->locale().toString(0.01, 'g', 6), "0,01");
    EXPECT_EQ(chart.chart()->locale().toString(1000.0, 'g', 6), "1000");

    // Every line two numbers with a point, parted by the one comma.
    const QStringList lines = chartDataLines();
    ASSERT_EQ(lines.size(), 10000);
    for (const QString& line : lines) {
        ASSERT_EQ(line.count(u','), 1) << line.toStdString();
        bool okX = false, okY = false;
        QLocale::c().toDouble(line.section(u',', 0, 0), &okX);
        QLocale::c().toDouble(line.section(u',', 1), &okY);
        ASSERT_TRUE(okX && okY) << line.toStdString();
    }
    EXPECT_EQ(lines.front().section(u',', 0, 0), "10");

    const QString bp = sim.read("bp1.asc");
    for (const char* value : {"69.3K", "23.0K", "33.3K", "11.0K", "10.00n"})
        EXPECT_TRUE(bp.contains(QStringLiteral("SYMATTR Value %1\n").arg(QString::fromLatin1(value)))) << value;
    EXPECT_FALSE(bp.contains(QStringLiteral(",00n"))) << bp.toStdString();
}

TEST(ActiveFilterPanel, ScaleCapBeforeAnyCalculateAsksForTheFrequency)
{
    PanelHarness h(QStringLiteral("Active Filters"));
    h.steps({"pick:rgft=Butterwroth", "answer:10n", "click:btnScaleCap"});
    EXPECT_EQ(h.messages(), std::vector<QString>{"Corner frequency must be greater than zero, try again"});
    EXPECT_EQ(h.focus(), "edfreq");
    EXPECT_EQ(h.text("lblC11"), "   0.0");
    EXPECT_EQ(chartOf(h).series(0)->count(), 0);
    EXPECT_FALSE(QFile::exists(chartDataFile()));
}

TEST(ActiveFilterPanel, ExportWritesTheCircuitAndItsNetlistSimulates)
{
    SimulatorFolder sim;
    PanelHarness h(QStringLiteral("Active Filters"));
    ASSERT_TRUE(h.control("btnExport").value("enabled").toBool());
    h.step(QStringLiteral("click:btnExport"));
    EXPECT_EQ(h.messages(), std::vector<QString>{"Calculate a filter before exporting it"});
    EXPECT_TRUE(sim.everything().isEmpty());

    h.steps({"pick:cboType=Band Pass", "set:edfreq=1000", "set:edBW=1000", "click:btnlp_calculate", "answer:bp1",
             "click:btnExport"});
    const QString bp = sim.read("bp1.asc");
    EXPECT_FALSE(bp.contains(u'%')) << bp.toStdString();
    for (const char* value : {"69.3K", "23.0K", "33.3K", "11.0K", "10.00n"})
        EXPECT_TRUE(bp.contains(QStringLiteral("SYMATTR Value %1\n").arg(QString::fromLatin1(value)))) << value;
    EXPECT_FALSE(sim.read("bp1.plt").isEmpty());

    h.steps({"pick:cboType=Low Pass", "set:edfreq=1000", "click:btnlp_calculate", "answer:lp1", "click:btnExport"});
    const QString lp = sim.read("lp1.asc");
    EXPECT_FALSE(lp.contains(u'%')) << lp.toStdString();
    EXPECT_TRUE(lp.contains(QStringLiteral("SYMATTR Value 10.00n\n")));
    EXPECT_FALSE(sim.read("lp1.plt").isEmpty());
    ASSERT_FALSE(sim.read("lp1.cir").isEmpty());

    QProcess ngspice;
    ngspice.start(QStringLiteral("ngspice"), {QStringLiteral("-b"), sim.folder() + QStringLiteral("lp1.cir")});
    ASSERT_TRUE(ngspice.waitForFinished(30000));
    // The frequency where the output first falls through -3 dB.
    double corner = NAN, lastHz = NAN, lastDb = NAN;
    for (const QString& line : QString::fromUtf8(ngspice.readAllStandardOutput()).split(u'\n')) {
        const QStringList cols = line.split(u'\t', Qt::SkipEmptyParts);
        bool okHz = false, okDb = false;
        const double hz = cols.size() >= 3 ? cols[1].toDouble(&okHz) : 0;
        const double db = cols.size() >= 3 ? cols[2].toDouble(&okDb) : 0;
        if (!okHz || !okDb)
            continue;
        if (std::isnan(corner) && db <= -3.0103 && !std::isnan(lastDb))
            corner = lastHz + (hz - lastHz) * (lastDb + 3.0103) / (lastDb - db);
        lastHz = hz;
        lastDb = db;
    }
    EXPECT_NEAR(corner / 1000, 1, 0.03) << "the exported netlist is the designed filter";
    const std::vector<QString> opened{sim.folder() + QStringLiteral("bp1.asc"), sim.folder() + QStringLiteral("lp1.asc")};
    EXPECT_EQ(h.ui().texts(QStringLiteral("open")), opened);
}

} // namespace
