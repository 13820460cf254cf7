// The active filter designer through its controls: the worked Butterworth
// band pass, the Butterworth low pass 3 dB down at its corner on the chart,
// in the chart data file and in the exported netlist under ngspice, the
// type and topology rules, "Scale Cap", and the inputs that give no filter.
#include "Chart.h"
#include "ChartDataFile.h"
#include "NumberText.h"
#include "FreshRun.h"
#include "PanelHarness.h"
#include "RadioGroup.h"
#include "SimulatorFolder.h"

#include <QFile>
#include <QJsonArray>
#include <QProcess>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <cmath>

namespace {

const Chart& chartOf(PanelHarness& h)
{
    const auto* chart = h.form().findChild<Chart*>(QStringLiteral("Chart1"));
    EXPECT_TRUE(chart);
    return *chart;
}

// The curve's value at the sample nearest hz (log-spaced samples).
double dbAt(const Chart& chart, double hz)
{
    const auto points = chart.series(0)->points();
    double best = NAN, distance = INFINITY;
    for (const QPointF& p : points)
        if (std::fabs(std::log(p.x() / hz)) < distance) {
            distance = std::fabs(std::log(p.x() / hz));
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
    // unity: the curve is 0 dB at 1000 Hz, far down a decade either side.
    const Chart& chart = chartOf(h);
    EXPECT_EQ(chart.series(0)->count(), 10000);
    EXPECT_NEAR(dbAt(chart, 1000), 0, 0.01);
    EXPECT_LT(dbAt(chart, 100), -30);
    EXPECT_LT(dbAt(chart, 10000), -30);
    EXPECT_LT(dbAt(chart, 1), -100);
    EXPECT_EQ(chartDataLines().size(), 10000);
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
    ASSERT_EQ(chart.series(0)->count(), 30000);
    EXPECT_NEAR(chart.series(0)->at(0).y(), 0, 0.01) << "flat pass band";
    EXPECT_NEAR(dbAt(chart, 1000), -3.01, 0.05);
    EXPECT_NEAR(dbAt(chart, 10000), -80, 1) << "fourth order: 80 dB a decade";

    // The file holds the chart's points, in hertz and dB, in curve order.
    const QStringList lines = chartDataLines();
    ASSERT_EQ(lines.size(), 30000);
    for (int i = 0; i < 30000; ++i) {
        const QPointF p = chart.series(0)->at(i);
        ASSERT_EQ(lines[i], numtext::general(p.x()) + u',' + numtext::general(p.y())) << i;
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
    EXPECT_EQ(h.text("lblC11"), "0.22 nF") << "above 100 pF in nF";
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
        {"Low Pass", {"cancel", "click:btnScaleCap"}, "Capicator values is not a numerical value, try again", ""},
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
        h.steps({"pick:rgft=Butterwroth", "set:edfreq=2000"});
        h.step(QStringLiteral("pick:cboType=") + QString::fromLatin1(row.type));
        h.step(QStringLiteral("click:btnlp_calculate"));
        ASSERT_TRUE(h.messages().empty()) << row.type;
        std::vector<QString> before;
        for (const char* label : kValueLabels)
            before.push_back(h.text(QString::fromLatin1(label)));
        const QStringList curve = chartDataLines();
        for (const char* step : row.steps)
            h.step(QString::fromLatin1(step));
        EXPECT_EQ(h.messages(), std::vector<QString>{QString::fromLatin1(row.message)}) << row.message;
        if (*row.focus) {
            EXPECT_EQ(h.focus(), row.focus) << row.message;
        }
        EXPECT_TRUE(h.errors().empty()) << row.message;
        for (size_t i = 0; i < before.size(); ++i)
            EXPECT_EQ(h.text(QString::fromLatin1(kValueLabels[i])), before[i]) << row.message;
        EXPECT_EQ(chartDataLines(), curve) << row.message;
    }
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
