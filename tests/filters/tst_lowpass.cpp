// The low-pass designer: the worked Butterworth, the ripple group, the chart
// (3 dB down at the cut-off), standard capacitors, values small enough to
// need more decimals, and the export, whose netlist ngspice simulates.
#include "Chart.h"
#include "PanelHarness.h"
#include "SimulatorFolder.h"
#include "UserPanel.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

namespace {

double lossAt(const Chart& chart, double mhz)
{
    for (const QPointF& p : chart.series(0)->points())
        if (std::fabs(p.x() - mhz) < 0.005)
            return p.y();
    return NAN;
}


TEST(LowPassPanel, ButterworthAtSevenMegahertz)
{
    PanelHarness h(QStringLiteral("Low Pass Filter"));
    EXPECT_FALSE(h.control("edFreq").value("enabled").toBool());
    h.steps({"pick:gbFilter=Butterworth", "set:edFreq=7"});
    EXPECT_EQ(h.text("lblC1"), "C1: 281.02 pf");
    EXPECT_EQ(h.text("lblL1"), "L1: 1.84 uh");
    EXPECT_EQ(h.text("lblC2"), "C2: 909.46 pf");
    EXPECT_EQ(h.text("lblC3"), "C3: 281.02 pf");
    const auto* chart = h.form().findChild<Chart*>(QStringLiteral("Chart1"));
    ASSERT_TRUE(chart);
    EXPECT_EQ(chart->series(0)->count(), 2901);
    EXPECT_EQ(chart->series(1)->count(), 2901);
    // Driven and loaded with 50 ohms: 0 dB in the pass band, 3 dB down at 7 MHz.
    EXPECT_NEAR(lossAt(*chart, 1), 0, 0.01);
    EXPECT_NEAR(lossAt(*chart, 7), -3.0, 0.1);
    EXPECT_NEAR(chart->series(1)->at(0).y(), 1, 0.01) << "input SWR of a matched pass band";
    EXPECT_TRUE(h.messages().empty());
    EXPECT_TRUE(h.errors().empty());
}

TEST(LowPassPanel, RippleGroupOnlyForChebyshev)
{
    PanelHarness h(QStringLiteral("Low Pass Filter"));
    EXPECT_FALSE(h.control("gbRipple").value("visible").toBool());
    h.step("pick:gbFilter=Chebyshev");
    EXPECT_TRUE(h.control("gbRipple").value("visible").toBool());
    EXPECT_EQ(h.control("gbRipple").value("index").toInt(), 1);
    h.step("pick:gbFilter=Butterworth");
    EXPECT_FALSE(h.control("gbRipple").value("visible").toBool());
}

TEST(LowPassPanel, BadFrequencyKeepsTheDesignAndSmallValuesKeepTheirDigits)
{
    PanelHarness h(QStringLiteral("Low Pass Filter"));
    h.steps({"pick:gbFilter=Butterworth", "set:edFreq=7", "set:edFreq=abc"});
    EXPECT_EQ(h.messages(), std::vector<QString>{"Frequency is not a numerical value, try again"});
    EXPECT_EQ(h.focus(), "edFreq");
    EXPECT_EQ(h.text("lblC1"), "C1: 281.02 pf");
    // 0.618 x 50 / (2 pi 500 MHz) is 0.0098 uH: "0.01 uh" would lose two digits.
    h.step("set:edFreq=500");
    EXPECT_EQ(h.text("lblL1"), "L1: 0.0258 uh");
    EXPECT_EQ(h.text("lblC1"), "C1: 3.93 pf");
}

TEST(LowPassPanel, AFrequencyNotAboveZeroIsRefusedAndTakesTheDesignAway)
{
    {
        // Before any design there is nothing to snap.
        PanelHarness h(QStringLiteral("Low Pass Filter"));
        h.step("click:btnPlot");
        EXPECT_EQ(h.messages(), std::vector<QString>{"There is no filter yet, design one first"});
        EXPECT_TRUE(h.errors().empty());
    }
    for (const char* typed : {"-3", "0"}) {
        SimulatorFolder sim;
        PanelHarness h(QStringLiteral("Low Pass Filter"));
        h.steps({"pick:gbFilter=Chebyshev", "set:edFreq=7"});
        ASSERT_EQ(h.text("lblC1"), "C1: 443.22 pf");
        h.step(QStringLiteral("set:edFreq=%1").arg(QString::fromLatin1(typed)));
        EXPECT_EQ(h.messages(), std::vector<QString>{"Frequency must be greater than zero, try again"}) << typed;
        EXPECT_EQ(h.focus(), "edFreq");
        // Nothing of the 7 MHz design stays beside the refused entry, and a
        // family picked now shows no values under its name.
        h.step("pick:gbFilter=Butterworth");
        for (const char* label : {"lblC1", "lblL1", "lblC2", "lblL2", "lblC3"}) {
            EXPECT_EQ(h.text(label).size(), 3) << typed << " " << label;
            EXPECT_EQ(h.text(QStringLiteral("lblBuilt") + QString::fromLatin1(label + 3)), "") << typed << " " << label;
        }
        EXPECT_EQ(h.text("lblIdealCutoff"), "-") << typed;
        EXPECT_EQ(h.text("lblBuiltReturnLoss"), "-") << typed;
        const auto* chart = h.form().findChild<Chart*>(QStringLiteral("Chart1"));
        ASSERT_TRUE(chart);
        for (int series = 0; series < 4; ++series)
            EXPECT_EQ(chart->series(series)->count(), 0) << typed;
        // Nothing to snap or export either; a frequency again designs again.
        h.steps({"click:btnPlot", "answer:x", "click:btnExport"});
        EXPECT_EQ(h.messages().size(), 3u);
        EXPECT_EQ(h.messages()[1], "There is no filter yet, design one first");
        EXPECT_EQ(h.messages()[2], "There is no filter to export yet, compute one first");
        EXPECT_TRUE(h.errors().empty());
        h.step("set:edFreq=7");
        EXPECT_EQ(h.text("lblC1"), "C1: 281.02 pf") << typed;
    }
}

TEST(LowPassPanel, StandardCapacitorsAndTheDesignOutliveThePanel)
{
    PanelHarness h(QStringLiteral("Low Pass Filter"));
    h.steps({"pick:gbFilter=Butterworth", "set:edFreq=7", "click:btnPlot"});
    // The nearest values of the shipped E24 list: 270, 910, 270 pF.
    EXPECT_EQ(h.text("lblC1"), "C1: 270.00 pf");
    EXPECT_EQ(h.text("lblC2"), "C2: 910.00 pf");
    EXPECT_EQ(h.text("lblL1"), "L1: 1.84 uh") << "inductors unchanged";
    h.steps({"open:SWR", "open:Low Pass Filter", "click:btnPlot"});
    EXPECT_EQ(h.text("lblC1"), "C1: 270.00 pf") << "a new panel works on the values left";
}

TEST(LowPassPanel, StandardCapacitorsSnapInTheirOwnDecade)
{
    // At 475 kHz C2 = 2 / (50 x 2 pi 475 kHz) = 13402 pF: its standard value
    // is 13 nF, not the list's last entry, 9.1 nF.
    PanelHarness h(QStringLiteral("Low Pass Filter"));
    h.steps({"pick:gbFilter=Butterworth", "set:edFreq=0.475"});
    EXPECT_EQ(h.text("lblC2"), "C2: 13402.52 pf");
    h.step("click:btnPlot");
    EXPECT_EQ(h.text("lblC2"), "C2: 13000.00 pf");
    EXPECT_EQ(h.text("lblC1"), "C1: 4300.00 pf");
}

TEST(LowPassPanel, FrequenciesBeyondWhatCanBeShownAreRefused)
{
    struct Row {
        const char* typed;
        const char* message;
    };
    const Row rows[] = {
        {"1e300", "Frequency is too large, try again"},
        {"1e-300", "Frequency is too small, try again"},
        {"1e-11", "Frequency is too small, try again"},
    };
    for (const Row& row : rows) {
        PanelHarness h(QStringLiteral("Low Pass Filter"));
        h.steps({"pick:gbFilter=Butterworth", "set:edFreq=7"});
        h.step(QStringLiteral("set:edFreq=%1").arg(QString::fromLatin1(row.typed)));
        EXPECT_EQ(h.messages(), std::vector<QString>{row.message}) << row.typed;
        EXPECT_TRUE(h.errors().empty()) << row.typed;
        EXPECT_EQ(h.text("lblC1"), "C1: 281.02 pf") << row.typed;
        EXPECT_EQ(h.focus(), "edFreq");
    }
}

TEST(LowPassPanel, ExportWritesTheCircuitAndItsNetlistSimulates)
{
    SimulatorFolder sim;
    PanelHarness h(QStringLiteral("Low Pass Filter"));
    ASSERT_TRUE(h.control("btnExport").value("enabled").toBool());
    h.steps({"pick:gbFilter=Bessel", "set:edFreq=14", "pick:gbFilter=Butterworth", "set:edFreq=7",
             "answer:lp7", "click:btnExport"});
    const QString asc = sim.read("lp7.asc");
    ASSERT_FALSE(asc.isEmpty());
    EXPECT_FALSE(asc.contains(u'%')) << asc.toStdString();
    // The schematic is the built filter the netlist describes: C1's 281.02 pF
    // from the standard list, the inductors wound exactly, over the chart's
    // range.
    EXPECT_TRUE(asc.contains("SYMATTR Value 270.0p"));
    EXPECT_TRUE(asc.contains("SYMATTR Value 1.839u"));
    EXPECT_TRUE(asc.contains("!.ac lin 2901 1e+06 3e+07\n"));
    EXPECT_TRUE(asc.contains("SYMATTR Value 50\n"));
    EXPECT_TRUE(asc.contains(";5th Order Buterworth Lowpass Filter for 7 MHz"));
    EXPECT_TRUE(sim.read("lp7.plt").contains("X: ('M',0,1000000,0,30000000)"));
    const QString cir = sim.read("lp7.cir");
    ASSERT_FALSE(cir.isEmpty());
    EXPECT_TRUE(cir.contains("\nC1 in 0 2.7e-10\n")) << cir.toStdString();
    EXPECT_TRUE(cir.contains("\n.ac lin 2901 1e+06 3e+07\n"));

    // The netlist is the built filter (standard capacitors, parts of Q 150
    // and 1000): ngspice sweeps the chart's frequencies and agrees with its
    // built curve.
    QProcess ngspice;
    ngspice.start(QStringLiteral("ngspice"), {QStringLiteral("-b"), sim.folder() + QStringLiteral("lp7.cir")});
    ASSERT_TRUE(ngspice.waitForFinished(30000));
    std::vector<QPointF> simulated;
    for (const QString& line : QString::fromUtf8(ngspice.readAllStandardOutput()).split(u'\n')) {
        const QStringList cols = line.split(u'\t', Qt::SkipEmptyParts);
        bool isIndex = false;
        if (cols.size() >= 3 && (cols[0].toInt(&isIndex), isIndex))
            simulated.emplace_back(cols[1].toDouble() / 1e6, cols[2].toDouble());
    }
    const Chart* chart = h.form().currentPanel()->findChild<Chart*>(QStringLiteral("Chart1"));
    ASSERT_TRUE(chart);
    const QList<QPointF> built = chart->series(2)->points();
    ASSERT_EQ(simulated.size(), size_t(built.size()));
    for (qsizetype i = 0; i < built.size(); ++i) {
        ASSERT_NEAR(simulated[size_t(i)].x(), built[i].x(), 1e-9);
        ASSERT_NEAR(simulated[size_t(i)].y(), built[i].y(), 0.1) << built[i].x() << " MHz";
    }

    EXPECT_EQ(h.ui().texts(QStringLiteral("open")), std::vector<QString>{sim.folder() + QStringLiteral("lp7.asc")});
}

TEST(LowPassPanel, ANameThatLeavesTheSimulatorFolderIsRefused)
{
    SimulatorFolder sim;
    PanelHarness h(QStringLiteral("Low Pass Filter"));
    h.steps({"pick:gbFilter=Butterworth", "set:edFreq=7", "answer:../escape", "click:btnExport"});
    ASSERT_EQ(h.messages().size(), 1u);
    EXPECT_TRUE(h.messages()[0].contains("may not contain"));
    EXPECT_FALSE(QFile::exists(sim.folder() + QStringLiteral("../escape.asc")));
    h.steps({"cancel", "click:btnExport"});
    EXPECT_TRUE(sim.everything().isEmpty()) << "a cancelled name writes nothing";
}

} // namespace
