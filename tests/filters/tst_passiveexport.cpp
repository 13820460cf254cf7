// The three passive designers' export as a simulator user meets it: written
// with a point in a comma locale, sweeping a range that shows the design
// (checked by running the netlist in ngspice), refused before there is a
// design, and under the name the user meant.
#include "Chart.h"
#include "FreshRun.h"
#include "PanelHarness.h"
#include "SimulatorFolder.h"
#include "UserPanel.h"
#include "math/Simulation.h"

#include <QJsonArray>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

struct Design {
    const char* name;
    const char* entry;
    std::vector<const char*> steps;
    bool bandPass;
    double keyHz; // the cut-off asked for, or the centre
};

const Design kDesigns[] = {
    {"lowpass-475k", "Low Pass Filter", {"pick:gbFilter=Butterworth", "set:edFreq=0,475"}, false, 0.475e6},
    {"lowpass-7M15", "Low Pass Filter", {"pick:gbFilter=Chebyshev", "set:edFreq=7,15"}, false, 7.15e6},
    {"lowpass-50M", "Low Pass Filter", {"pick:gbFilter=Butterworth", "set:edFreq=50"}, false, 50e6},
    {"lowpass-1296M", "Low Pass Filter", {"pick:gbFilter=Butterworth", "set:edFreq=1296"}, false, 1296e6},
    {"elliptic-475k", "Elliptic Filter", {"set:edFreq=0,475", "set:edRF1=50", "click:btnCompute"}, false, 0.475e6},
    {"elliptic-40M", "Elliptic Filter", {"set:edFreq=40", "set:edRF1=50", "click:btnCompute"}, false, 40e6},
    {"bandpass-3M65",
     "Band Pass Filter",
     {"pick:rgFamily=Butterworth", "set:edFC=3,65", "set:edBW=0,3", "set:edZimp=50", "click:btnCompute"},
     true,
     3.65e6},
    // A centre below two and a half bandwidths: the sweep must still start above 0 Hz.
    {"bandpass-wide",
     "Band Pass Filter",
     {"pick:rgFamily=Constant-K", "set:edFC=2", "set:edBW=1", "set:edZimp=75,9", "click:btnCompute"},
     true,
     2e6},
};

TEST(PassiveExport, CommaLocaleWritesPointsAndTheSweepShowsTheDesign)
{
    const ScopedLocale comma(QLocale(QLocale::German, QLocale::Germany));
    SimulatorFolder sim;
    for (const Design& d : kDesigns) {
        SCOPED_TRACE(d.name);
        PanelHarness h(QString::fromLatin1(d.entry));
        for (const char* s : d.steps)
            h.step(QString::fromLatin1(s));
        h.step(QStringLiteral("answer:%1").arg(QString::fromLatin1(d.name)));
        h.step("click:btnExport");
        ASSERT_TRUE(h.messages().empty()) << h.messages().front().toStdString();
        ASSERT_TRUE(h.errors().empty()) << h.errors().front().toStdString();

        // No number in the schematic, the netlist or the Touchstone file has
        // a decimal comma, the title in their comment lines (";5th Order ...
        // for 7.15 MHz") included: one convention a file. (The plot
        // settings separate their fields with commas.)
        const QString asc = sim.read(QString::fromLatin1(d.name) + QStringLiteral(".asc"));
        const QString cir = sim.read(QString::fromLatin1(d.name) + QStringLiteral(".cir"));
        ASSERT_FALSE(asc.isEmpty());
        ASSERT_FALSE(cir.isEmpty());
        static const QRegularExpression decimalComma(QStringLiteral("\\d,\\d"));
        for (const char* ext : {".asc", ".cir", ".s2p"}) {
            for (const QString& line : sim.read(QString::fromLatin1(d.name) + QString::fromLatin1(ext)).split(u'\n')) {
                EXPECT_FALSE(line.contains(decimalComma)) << ext << ": " << line.toStdString();
            }
        }
        if (QByteArray(d.name) == "lowpass-7M15") {
            EXPECT_TRUE(asc.contains(QStringLiteral(";5th Order Chebyshev Lowpass Filter for 7.15 MHz")));
            EXPECT_TRUE(cir.startsWith(QStringLiteral("* 5th Order Chebyshev Lowpass Filter for 7.15 MHz\n")));
        }

        // The schematic analyses what the netlist does, from above 0 Hz to
        // beyond the key frequency.
        static const QRegularExpression ac(QStringLiteral("\\.ac (lin|dec) \\d+ (\\S+) (\\S+)\n"));
        const auto m = ac.match(asc);
        ASSERT_TRUE(m.hasMatch()) << asc.toStdString();
        EXPECT_TRUE(cir.contains(m.captured(0))) << m.captured(0).toStdString();
        const double start = m.captured(2).toDouble(), stop = m.captured(3).toDouble();
        EXPECT_GT(start, 0);
        EXPECT_LT(start, d.keyHz);
        EXPECT_GT(stop, d.keyHz);
        // The plot settings plot what the schematic analyses.
        const QString plt = sim.read(QString::fromLatin1(d.name) + QStringLiteral(".plt"));
        static const QRegularExpression x(QStringLiteral("X: \\('M',0,([0-9.e+]+),0,([0-9.e+]+)\\)"));
        const auto px = x.match(plt);
        ASSERT_TRUE(px.hasMatch()) << plt.toStdString();
        EXPECT_EQ(px.captured(1).toDouble(), start);
        EXPECT_NEAR(px.captured(2).toDouble() / stop, 1, 1e-8);

        // ngspice runs the netlist as written; its sweep holds the pass band
        // and falls past the 3 dB point on the side(s) of the design.
        const auto points = simulate(cir.toStdString());
        ASSERT_GT(points.size(), 100u);
        EXPECT_GT(points.front().first, 0);
        const double best = std::max_element(points.begin(), points.end(), [](const auto& a, const auto& b) {
                                return a.second < b.second;
                            })->second;
        // The netlist is the built filter: its pass band is the built curve's.
        const Chart* chart = h.form().currentPanel()->findChild<Chart*>(QStringLiteral("Chart1"));
        ASSERT_TRUE(chart);
        double builtBest = -1e9;
        for (const QPointF& p : chart->series(2)->points())
            builtBest = std::max(builtBest, p.y());
        EXPECT_NEAR(best, builtBest, 0.1) << "the pass band is in the sweep";
        EXPECT_LT(points.back().second, best - 3) << "the upper 3 dB point is in the sweep";
        if (d.bandPass) {
            EXPECT_LT(points.front().second, best - 3) << "the lower 3 dB point is in the sweep";
        } else {
            EXPECT_GT(points.front().second, best - 0.5) << "a low-pass sweep starts in its pass band";
        }
    }
}

TEST(PassiveExport, RefusedBeforeAnyDesign)
{
    SimulatorFolder sim;
    const char* const refusal = "There is no filter to export yet, compute one first";
    for (const char* entry : {"Band Pass Filter", "Elliptic Filter"}) {
        PanelHarness h(QString::fromLatin1(entry));
        h.steps({"answer:empty", "click:btnExport"});
        EXPECT_EQ(h.messages(), std::vector<QString>{refusal}) << entry;
    }
    // The low-pass keeps its design for the run: a program of its own has none yet.
    const QJsonObject doc =
        freshRun(QStringLiteral("Low Pass Filter"), {"pick:gbFilter=Butterworth", "answer:empty", "click:btnExport"});
    QStringList events;
    for (const QJsonValue& e : doc.value("events").toArray())
        events << e.toObject().value("text").toString();
    EXPECT_EQ(events, QStringList{QString::fromLatin1(refusal)});
    EXPECT_TRUE(sim.everything().isEmpty()) << sim.everything().join(u' ').toStdString();
}

TEST(PassiveExport, NameIsTrimmedOfBlanksAndOfTheExtensionTyped)
{
    struct Row {
        const char* typed;
        const char* written; // the schematic's name, or none
    };
    const Row rows[] = {
        {"   ", nullptr}, {"x.asc", "x.asc"}, {" y.CIR ", "y.asc"}, {"z.plt", "z.asc"}, {"w.s2p", "w.asc"}, {".asc", nullptr},
    };
    for (const Row& row : rows) {
        SimulatorFolder sim;
        PanelHarness h(QStringLiteral("Elliptic Filter"));
        h.steps({"set:edFreq=7", "set:edRF1=50", "click:btnCompute"});
        h.step(QStringLiteral("answer:%1").arg(QString::fromLatin1(row.typed)));
        h.step("click:btnExport");
        if (!row.written) {
            EXPECT_EQ(h.messages(), std::vector<QString>{"The name is blank: enter a name for the filter's files"})
                << row.typed;
            EXPECT_TRUE(sim.everything().isEmpty()) << row.typed;
            continue;
        }
        const QString stem = QString::fromLatin1(row.written).chopped(4);
        QStringList expected;
        for (const char* ext : {".asc", ".cir", ".plt", ".s2p"})
            expected << stem + QString::fromLatin1(ext);
        QStringList written = sim.everything();
        written.sort();
        EXPECT_EQ(written, expected) << row.typed;
    }
}

} // namespace
