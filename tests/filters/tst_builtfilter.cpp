// The filter as it can be built, for a table of designs across the three
// passive designers and from 475 kHz to 50 MHz: the exported netlist run by
// ngspice gives the chart's built curve; ngspice's own S-parameter analysis
// of that netlist gives the Touchstone file; the parts are in the chosen
// series (the IEC 60063 lists written out here); and the readouts agree with
// ngspice at the frequencies they name.
#include "Chart.h"
#include "PanelHarness.h"
#include "SimulatorFolder.h"
#include "UserPanel.h"
#include "math/Simulation.h"

#include <QApplication>
#include <QCategoryAxis>
#include <QFile>
#include <QLogValueAxis>
#include <QMouseEvent>
#include <QValueAxis>
#include <QWheelEvent>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// IEC 60063.
const std::vector<double> kE12{1.0, 1.2, 1.5, 1.8, 2.2, 2.7, 3.3, 3.9, 4.7, 5.6, 6.8, 8.2};
const std::vector<double> kE24{1.0, 1.1, 1.2, 1.3, 1.5, 1.6, 1.8, 2.0, 2.2, 2.4, 2.7, 3.0,
                               3.3, 3.6, 3.9, 4.3, 4.7, 5.1, 5.6, 6.2, 6.8, 7.5, 8.2, 9.1};

struct Design {
    const char* name;
    const char* entry;
    std::vector<const char*> steps;
    bool bandPass;
    double hz;            // the design (or centre) frequency
    const char* capacitors; // the C series chosen
    const char* inductors;  // the L series chosen
};

const Design kDesigns[] = {
    {"butterworth-3M65", "Low Pass Filter", {"pick:gbFilter=Butterworth", "set:edFreq=3.65"}, false, 3.65e6,
     "Standard", "Exact"},
    {"chebyshev-14M", "Low Pass Filter", {"pick:gbFilter=Chebyshev", "pick:gbRipple=0.2 dB", "set:edFreq=14"}, false,
     14e6, "E12", "E24"},
    {"bessel-50M", "Low Pass Filter", {"pick:gbFilter=Bessel", "set:edFreq=50"}, false, 50e6, "E24", "Exact"},
    // Exact capacitors beside E6 inductors: the capacitors stay as designed.
    {"chebyshev-7M-exact", "Low Pass Filter", {"pick:gbFilter=Chebyshev", "set:edFreq=7"}, false, 7e6, "Exact", "E6"},
    {"elliptic-7M-exact", "Elliptic Filter", {"set:edFreq=7", "set:edRF1=50", "click:btnCompute"}, false, 7e6,
     "Exact", "E12"},
    {"elliptic-475k", "Elliptic Filter", {"set:edFreq=0.475", "set:edRF1=50", "click:btnCompute"}, false, 0.475e6,
     "Standard", "E12"},
    {"elliptic-optimal-14M", "Elliptic Filter",
     {"set:edFreq=14", "set:edRF1=50", "check:CheckBox1", "click:btnCompute"}, false, 14e6, "E12", "Exact"},
    {"bandpass-475k", "Band Pass Filter",
     {"pick:rgFamily=Butterworth", "set:edFC=0.475", "set:edBW=0.02", "set:edZimp=50", "click:btnCompute"}, true,
     0.475e6, "Standard", "Exact"},
    {"bandpass-3M65", "Band Pass Filter",
     {"pick:rgFamily=Chebyshev", "pick:rgRipple=0.2 dB", "set:edFC=3.65", "set:edBW=0.3", "set:edZimp=50",
      "click:btnCompute"},
     true, 3.65e6, "E24", "E24"},
    {"bandpass-14M", "Band Pass Filter",
     {"pick:rgFamily=Bessel", "set:edFC=14", "set:edBW=1", "set:edZimp=50", "click:btnCompute"}, true, 14e6,
     "Exact", "Exact"},
    {"bandpass-50M", "Band Pass Filter",
     {"pick:rgFamily=Constant-K", "set:edFC=50", "set:edBW=4", "set:edZimp=50", "click:btnCompute"}, true, 50e6,
     "E12", "Exact"},
};

std::string readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : std::string();
}

// The mantissa of a value, in [1, 10).
double mantissa(double v)
{
    return v / std::pow(10.0, std::floor(std::log10(v) + 1e-12));
}

bool inList(double value, const std::vector<double>& list)
{
    const double m = mantissa(value);
    return std::any_of(list.begin(), list.end(), [m](double x) { return std::fabs(m - x) < 1e-6 * x; });
}

std::vector<double> standardList()
{
    std::vector<double> mantissas;
    for (long double v : shippedStandardValues())
        mantissas.push_back(mantissa(double(v)));
    return mantissas;
}

// name -> value of every capacitor and inductor of a netlist.
std::map<std::string, double> partsOf(const std::string& netlist)
{
    std::map<std::string, double> parts;
    std::istringstream lines(netlist);
    for (std::string line; std::getline(lines, line);) {
        if (line.empty() || (line[0] != 'C' && line[0] != 'L'))
            continue;
        std::istringstream words(line);
        std::string name, a, b;
        double value = 0;
        if (words >> name >> a >> b >> value)
            parts[name] = value;
    }
    return parts;
}

// name -> value of every part of a schematic ("SYMATTR InstName C1" then
// "SYMATTR Value 270.0p"), the terminations by their names too.
std::map<std::string, double> partsOfSchematic(const std::string& asc)
{
    std::map<std::string, double> parts;
    std::istringstream lines(asc);
    std::string name;
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("SYMATTR InstName ", 0) == 0)
            name = line.substr(17);
        if (line.rfind("SYMATTR Value ", 0) != 0 || name == "V1")
            continue;
        const std::string text = line.substr(14);
        std::size_t used = 0;
        double value = std::stod(text, &used);
        const std::string suffix = text.substr(used);
        value *= suffix == "p" ? 1e-12 : suffix == "n" ? 1e-9 : suffix == "u" ? 1e-6 : 1;
        EXPECT_TRUE(suffix.empty() || suffix == "p" || suffix == "n" || suffix == "u") << line;
        parts[name] = value;
    }
    return parts;
}

// The netlist's own terminations by name, with its parts.
std::map<std::string, double> netlistValues(const std::string& netlist)
{
    std::map<std::string, double> values = partsOf(netlist);
    std::istringstream lines(netlist);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string name, a, b;
        double value = 0;
        if ((line.rfind("RS ", 0) == 0 || line.rfind("RL ", 0) == 0) && (words >> name >> a >> b >> value))
            values[name] = value;
    }
    return values;
}

std::string analysisCard(const std::string& text)
{
    const size_t at = text.find(".ac ");
    return at == std::string::npos ? std::string() : text.substr(at, text.find('\n', at) - at);
}

// The netlist with its source and load made the two ports of ngspice's
// S-parameter analysis over the same frequencies.
std::string asSParameterAnalysis(std::string netlist)
{
    const auto replaceLine = [&netlist](const std::string& start, const std::string& with) {
        const size_t at = netlist.find("\n" + start);
        ASSERT_NE(at, std::string::npos) << start;
        const size_t end = netlist.find('\n', at + 1);
        netlist.replace(at + 1, end - at - 1, with);
    };
    replaceLine("V1 ", "* source made port 1");
    replaceLine("RS src in ", "V1 in 0 dc 0 ac 1 portnum 1 z0 50");
    replaceLine("RL out 0 ", "V2 out 0 dc 0 ac 1 portnum 2 z0 50");
    const size_t ac = netlist.find(".ac ");
    netlist.replace(ac, 4, ".sp ");
    const size_t print = netlist.find(".print");
    netlist.replace(print, netlist.find('\n', print) - print,
                    ".control\nrun\nprint s_1_1 s_2_1 s_1_2 s_2_2\n.endc");
    return netlist;
}

using Complex = std::complex<double>;

// Each parameter's values by frequency, as ngspice prints them.
std::map<std::string, std::vector<std::pair<double, Complex>>> simulateS(const std::string& netlist)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("sp.cir"));
    QFile out(file);
    out.open(QIODevice::WriteOnly);
    out.write(QByteArray::fromStdString(netlist));
    out.close();
    QProcess ngspice;
    ngspice.start(QStringLiteral("ngspice"), {QStringLiteral("-b"), file});
    ngspice.waitForFinished(60000);
    std::map<std::string, std::vector<std::pair<double, Complex>>> result;
    std::string current;
    static const QRegularExpression header(QStringLiteral("^Index\\s+frequency\\s+(s_\\d_\\d)"));
    for (const QString& line : QString::fromUtf8(ngspice.readAllStandardOutput()).split(u'\n')) {
        if (const auto m = header.match(line); m.hasMatch()) {
            current = m.captured(1).toStdString();
            continue;
        }
        const QStringList cols = line.split(QRegularExpression(QStringLiteral("[\\s,]+")), Qt::SkipEmptyParts);
        bool isIndex = false;
        if (!current.empty() && cols.size() >= 4 && (cols[0].toInt(&isIndex), isIndex))
            result[current].emplace_back(cols[1].toDouble(), Complex(cols[2].toDouble(), cols[3].toDouble()));
    }
    return result;
}

struct TouchstoneRow {
    double hz;
    Complex s[4]; // S11 S21 S12 S22
};

std::vector<TouchstoneRow> readTouchstone(const std::string& text, std::string& options)
{
    std::vector<TouchstoneRow> rows;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("!", 0) == 0)
            continue;
        if (line.rfind("#", 0) == 0) {
            options = line;
            continue;
        }
        std::istringstream words(line);
        TouchstoneRow r{};
        double re[4], im[4];
        if (words >> r.hz >> re[0] >> im[0] >> re[1] >> im[1] >> re[2] >> im[2] >> re[3] >> im[3]) {
            for (int k = 0; k < 4; ++k)
                r.s[k] = Complex(re[k], im[k]);
            rows.push_back(r);
        }
    }
    return rows;
}

// ngspice's loss (dB) at one frequency, the netlist's analysis narrowed to it.
double simulatedDbAt(std::string netlist, double hz)
{
    const size_t ac = netlist.find(".ac ");
    const size_t end = netlist.find('\n', ac);
    char card[80];
    std::snprintf(card, sizeof card, ".ac lin 1 %.12e %.12e", hz, hz);
    netlist.replace(ac, end - ac, card);
    const auto points = simulate(netlist);
    return points.empty() ? NAN : points.front().second;
}

double shownNumber(const QString& text)
{
    return text.section(u' ', 0, 0).toDouble();
}

// The frequency (Hz) where the curve crosses level, interpolated between
// the two samples around it, searching from index `from` in direction step.
double crossing(const std::vector<std::pair<double, double>>& curve, size_t from, int step, double level)
{
    for (size_t i = from; i + step < curve.size(); i += step) {
        const auto& a = curve[i];
        const auto& b = curve[i + step];
        if (a.second >= level && b.second < level)
            return a.first + (b.first - a.first) * (a.second - level) / (a.second - b.second);
    }
    return NAN;
}

// The panel's chart once the steps are applied.
Chart* chartAfter(PanelHarness& h, const std::vector<const char*>& steps)
{
    for (const char* s : steps)
        h.step(QString::fromLatin1(s));
    return h.form().currentPanel()->findChild<Chart*>(QStringLiteral("Chart1"));
}

TEST(BuiltFilter, SimulatorTouchstoneSeriesAndReadoutsAgree)
{
    SimulatorFolder sim;
    const std::vector<double> standard = standardList();
    for (const Design& d : kDesigns) {
        SCOPED_TRACE(d.name);
        PanelHarness h(QString::fromLatin1(d.entry));
        for (const char* s : d.steps)
            h.step(QString::fromLatin1(s));
        h.step(QStringLiteral("pick:cbCapSeries=%1").arg(QString::fromLatin1(d.capacitors)));
        h.step(QStringLiteral("pick:cbIndSeries=%1").arg(QString::fromLatin1(d.inductors)));
        h.step(QStringLiteral("answer:%1").arg(QString::fromLatin1(d.name)));
        h.step("click:btnExport");
        ASSERT_TRUE(h.messages().empty()) << h.messages().front().toStdString();
        ASSERT_TRUE(h.errors().empty()) << h.errors().front().toStdString();
        const std::string cir = readFile(sim.folder() + QString::fromLatin1(d.name) + QStringLiteral(".cir"));
        const std::string s2p = readFile(sim.folder() + QString::fromLatin1(d.name) + QStringLiteral(".s2p"));
        const std::string asc = readFile(sim.folder() + QString::fromLatin1(d.name) + QStringLiteral(".asc"));
        ASSERT_FALSE(cir.empty());
        ASSERT_FALSE(s2p.empty());

        // The schematic is the netlist's circuit: the same parts with the
        // same values (to the schematic's four digits), the same
        // terminations, the same analysis.
        const std::map<std::string, double> drawn = partsOfSchematic(asc), listed = netlistValues(cir);
        ASSERT_EQ(drawn.size(), listed.size()) << asc;
        for (const auto& [name, value] : listed) {
            ASSERT_TRUE(drawn.count(name)) << name;
            EXPECT_NEAR(drawn.at(name) / value, 1, 5.1e-4) << name;
        }
        EXPECT_EQ(analysisCard(asc), analysisCard(cir));
        EXPECT_FALSE(analysisCard(cir).empty());

        // The parts are the chosen series' (or exactly the design's).
        const std::string c = d.capacitors, l = d.inductors;
        for (const auto& [name, value] : partsOf(cir)) {
            const std::string& series = name[0] == 'C' ? c : l;
            const std::vector<double>* list = series == "E12"        ? &kE12
                                              : series == "E24"      ? &kE24
                                              : series == "Standard" ? &standard
                                                                     : nullptr;
            if (list) {
                EXPECT_TRUE(inList(value, *list)) << name << " " << value;
            }
            // Exact capacitors are the designed ones, to the digits shown.
            if (name[0] == 'C' && c == "Exact") {
                const bool lowPass = std::string(d.entry) == "Low Pass Filter";
                const QString box = lowPass                 ? QStringLiteral("lbl") + QString::fromStdString(name)
                                    : name == "C1" && !d.bandPass ? QStringLiteral("Edc1")
                                                                  : QStringLiteral("ed") + QString::fromStdString(name);
                const QString shown = h.text(box);
                const double pf = (lowPass ? shown.section(u' ', 1, 1) : shown.section(u' ', 0, 0)).toDouble();
                EXPECT_NEAR(value / 1e-12, pf, 0.006) << name << " " << shown.toStdString();
            }
        }

        // ngspice of the exported netlist is the chart's built curve.
        const Chart* chart = h.form().currentPanel()->findChild<Chart*>(QStringLiteral("Chart1"));
        ASSERT_TRUE(chart);
        const QList<QPointF> built = chart->series(2)->points();
        const auto simulated = simulate(cir);
        ASSERT_GE(simulated.size() + 1, size_t(built.size()));
        size_t compared = 0;
        for (qsizetype i = 0; i < built.size() && size_t(i) < simulated.size(); ++i) {
            if (std::fabs(simulated[size_t(i)].first / 1e6 / built[i].x() - 1) > 1e-6)
                continue;
            ++compared;
            if (built[i].y() > -200) {
                ASSERT_NEAR(simulated[size_t(i)].second, built[i].y(), 0.01) << built[i].x() << " MHz";
            }
        }
        EXPECT_GE(compared + 1, size_t(built.size()));

        // The Touchstone file is ngspice's own S-parameter analysis of the netlist.
        std::string options;
        const std::vector<TouchstoneRow> rows = readTouchstone(s2p, options);
        EXPECT_EQ(options, "# Hz S RI R 50");
        ASSERT_EQ(rows.size(), size_t(built.size()));
        const auto spice = simulateS(asSParameterAnalysis(cir));
        const char* names[] = {"s_1_1", "s_2_1", "s_1_2", "s_2_2"};
        for (int k = 0; k < 4; ++k) {
            const auto& values = spice.at(names[k]);
            ASSERT_GE(values.size() + 1, rows.size()) << names[k];
            for (size_t i = 0; i < rows.size() && i < values.size(); i += 7) {
                ASSERT_NEAR(values[i].first / rows[i].hz, 1, 1e-6);
                ASSERT_LT(std::abs(values[i].second - rows[i].s[k]), 1e-4 + 1e-3 * std::abs(rows[i].s[k]))
                    << names[k] << " at " << rows[i].hz;
            }
        }

        // The readouts agree with ngspice at the frequencies they name.
        const double f = d.hz;
        const std::vector<std::pair<const char*, double>> losses =
            d.bandPass ? std::vector<std::pair<const char*, double>>{{"lblBuiltLoss", f}, {"lblBuiltAt2", 2 * f},
                                                                     {"lblBuiltAt3", 3 * f}}
                       : std::vector<std::pair<const char*, double>>{{"lblBuiltLoss", f / 2}, {"lblBuiltAt2", 2 * f},
                                                                     {"lblBuiltAt3", 3 * f}};
        for (const auto& [label, hz] : losses)
            EXPECT_NEAR(shownNumber(h.text(QString::fromLatin1(label))), -simulatedDbAt(cir, hz), 0.006) << label;

        // The -3 dB points, 3 dB below the best transmission of the pass
        // band (below the design frequency of a low-pass, between the band
        // edges of a band-pass), on a fine sweep of ngspice's own.
        std::string fine = cir;
        const size_t ac = fine.find(".ac ");
        char card[120];
        if (d.bandPass)
            std::snprintf(card, sizeof card, ".ac lin 40001 %.12e %.12e", f * 0.8, f * 1.2);
        else
            std::snprintf(card, sizeof card, ".ac dec 4000 %.12e %.12e", f / 100, f * 3);
        fine.replace(ac, fine.find('\n', ac) - ac, card);
        const auto swept = simulate(fine);
        ASSERT_GT(swept.size(), 1000u);
        const auto passBandEnd = d.bandPass ? swept.end()
                                            : std::find_if(swept.begin(), swept.end(),
                                                           [f](const auto& p) { return p.first > f; });
        const auto peak = std::max_element(swept.begin(), passBandEnd,
                                           [](const auto& a, const auto& b) { return a.second < b.second; });
        const size_t top = size_t(peak - swept.begin());
        const double level = peak->second - 3;
        const auto shownHz = [&h](const char* label) {
            const QString text = h.text(QString::fromLatin1(label));
            return shownNumber(text) * (text.endsWith(QStringLiteral("kHz")) ? 1e3 : 1e6);
        };
        if (d.bandPass) {
            EXPECT_NEAR(shownHz("lblBuiltLowerEdge") / crossing(swept, top, -1, level), 1, 1e-4);
            EXPECT_NEAR(shownHz("lblBuiltUpperEdge") / crossing(swept, top, 1, level), 1, 1e-4);
        } else {
            EXPECT_NEAR(shownHz("lblBuiltCutoff") / crossing(swept, top, 1, level), 1, 1e-4);
        }
    }
}

TEST(BuiltFilter, CentreLossFollowsCohnsEstimateAndTheInductorQ)
{
    // A Butterworth band-pass with exact values: the centre loss of
    // resonators of unloaded Q Qu is 4.343 sum(g) f0 / (Qu B) dB, with
    // 1/Qu = 1/QL + 1/QC.
    PanelHarness h(QStringLiteral("Band Pass Filter"));
    h.steps({"pick:rgFamily=Butterworth", "set:edFC=14", "set:edBW=1", "set:edZimp=50", "click:btnCompute",
             "pick:cbCapSeries=Exact"});
    const double sumG = 0.618 + 1.618 + 2.0 + 1.618 + 0.618;
    const auto cohn = [sumG](double ql, double qc) { return 4.343 * sumG * 14 / (1 / (1 / ql + 1 / qc)); };
    EXPECT_NEAR(shownNumber(h.text("lblBuiltLoss")) / cohn(150, 1000), 1, 0.05);
    EXPECT_EQ(h.text("lblIdealLoss"), "0.00 dB");
    // A new Q is taken when its box is left.
    h.steps({"set:edQL=50", "click:btnCompute"});
    EXPECT_NEAR(shownNumber(h.text("lblBuiltLoss")) / cohn(50, 1000), 1, 0.1);
    EXPECT_EQ(h.text("lblIdealLoss"), "0.00 dB");
    // A refused Q leaves the one in use, in its box and in the curve.
    struct Bad {
        const char* typed;
        const char* message;
    };
    const Bad bad[] = {
        {"", "Inductor Q is not a numerical value, try again"},
        {"abc", "Inductor Q is not a numerical value, try again"},
        {"0", "Inductor Q must be at least 1, try again"},
        {"-5", "Inductor Q must be at least 1, try again"},
        {"1e-300", "Inductor Q must be at least 1, try again"},
        {"1e300", "Inductor Q is too large, try again"},
    };
    const QString loss = h.text("lblBuiltLoss");
    for (const Bad& b : bad) {
        h.ui().clear();
        h.step(QStringLiteral("set:edQL=%1").arg(QString::fromLatin1(b.typed)));
        h.step("click:btnCompute");
        EXPECT_EQ(h.messages(), std::vector<QString>{QString::fromLatin1(b.message)}) << b.typed;
        EXPECT_EQ(h.text("edQL"), "50") << b.typed;
        EXPECT_EQ(h.text("lblBuiltLoss"), loss) << b.typed;
    }
}

TEST(BuiltFilter, ChartRangeFollowsTheDesignOutsideTheHfBand)
{
    struct Case {
        const char* entry;
        std::vector<const char*> steps;
        double firstMHz, lastMHz;
    };
    const Case cases[] = {
        {"Low Pass Filter", {"pick:gbFilter=Butterworth", "set:edFreq=7"}, 1, 30},
        {"Low Pass Filter", {"pick:gbFilter=Butterworth", "set:edFreq=0.475"}, 0.0475, 5 * 0.475},
        // The axis turns logarithmic, linear and logarithmic again.
        {"Low Pass Filter",
         {"pick:gbFilter=Butterworth", "set:edFreq=0.475", "set:edFreq=7", "set:edFreq=50"}, 5, 5 * 50},
        {"Band Pass Filter",
         {"pick:rgFamily=Butterworth", "set:edFC=0.475", "set:edBW=0.02", "set:edZimp=50", "click:btnCompute"},
         0.425, 0.525},
    };
    for (const Case& c : cases) {
        PanelHarness h(QString::fromLatin1(c.entry));
        const Chart* chart = chartAfter(h, c.steps);
        ASSERT_TRUE(chart);
        for (int series = 0; series < 4; ++series) {
            const QList<QPointF> points = chart->series(series)->points();
            ASSERT_FALSE(points.isEmpty());
            EXPECT_NEAR(points.front().x() / c.firstMHz, 1, 1e-9) << c.entry << " " << series;
            // A logarithmic range ends on the first whole step past its end.
            EXPECT_NEAR(points.back().x() / c.lastMHz, 1, 2.4e-3) << c.entry << " " << series;
        }
    }
}

} // namespace

namespace {

// Hz of a readout such as "13.96 MHz" or "838.02 kHz".
double readoutHz(const QString& text)
{
    return text.section(u' ', 0, 0).toDouble() * (text.endsWith(QStringLiteral("kHz")) ? 1e3 : 1e6);
}

TEST(BuiltFilter, ChartViewsShowTheBandOrTheHfRangeAsPicked)
{
    struct Case {
        const char* name;
        std::vector<const char*> steps;
        const char* view; // the view a new design is charted in
    };
    const Case cases[] = {
        // A spike a few pixels wide on 1-30 MHz: charted around the design.
        {"20 m, 0.35 MHz wide",
         {"pick:rgFamily=Chebyshev", "pick:rgRipple=0.2 dB", "set:edFC=14.2", "set:edBW=0.35", "set:edZimp=50",
          "click:btnCompute"},
         "Around the design"},
        // Edges at 847 kHz and 35.7 MHz, outside 1-30 MHz.
        {"5.5 / 27 MHz",
         {"pick:rgFamily=Chebyshev", "pick:rgRipple=0.01 dB", "set:edFC=5.5", "set:edBW=27", "set:edZimp=50",
          "click:btnCompute"},
         "Around the design"},
        // Standard capacitors move the built band 10 MHz below the design's.
        {"435 / 2 MHz",
         {"pick:rgFamily=Butterworth", "set:edFC=435", "set:edBW=2", "set:edZimp=50", "click:btnCompute"},
         "Around the design"},
        {"14 / 3 MHz", {"pick:rgFamily=Butterworth", "set:edFC=14", "set:edBW=3", "set:edZimp=50", "click:btnCompute"},
         "1\u201330 MHz"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PanelHarness h(QStringLiteral("Band Pass Filter"));
        const Chart* chart = chartAfter(h, c.steps);
        ASSERT_TRUE(chart);
        EXPECT_EQ(h.text("cbChartView"), QString::fromUtf8(c.view));
        const QList<QPointF> points = chart->series(2)->points();
        ASSERT_FALSE(points.isEmpty());
        const double first = points.front().x() * 1e6, last = points.back().x() * 1e6;
        // Both filters' -3 dB edges are in view, with the curve beyond them.
        for (const char* edge : {"lblIdealLowerEdge", "lblIdealUpperEdge", "lblBuiltLowerEdge", "lblBuiltUpperEdge"}) {
            const double hz = readoutHz(h.text(edge));
            EXPECT_GT(hz, first) << edge;
            EXPECT_LT(hz, last) << edge;
        }
        if (QString::fromUtf8(c.view) == QStringLiteral("Around the design")) {
            // The band takes a good part of the chart, not a pixel column.
            const double width = readoutHz(h.text("lblIdealUpperEdge")) - readoutHz(h.text("lblIdealLowerEdge"));
            EXPECT_GT(width / (last - first), c.name == std::string("5.5 / 27 MHz") ? 0.4 : 0.05);
        }
        // The other view as picked, kept for the next design.
        h.step(QStringLiteral("pick:cbChartView=%1")
                   .arg(QString::fromUtf8(std::string(c.view) == "1\u201330 MHz" ? "Around the design" : "1\u201330 MHz")));
        h.step("click:btnCompute");
        const QList<QPointF> again = chart->series(2)->points();
        const bool hf = std::fabs(again.front().x() - 1) < 1e-12 && std::fabs(again.back().x() - 30) < 1e-12;
        EXPECT_EQ(hf, std::string(c.view) != "1\u201330 MHz");
        EXPECT_TRUE(h.errors().empty());
    }
}

} // namespace

namespace {

TEST(BuiltFilter, LogarithmicAxisIsLabelledInStepsOfOneTwoFive)
{
    struct Case {
        const char* entry;
        std::vector<const char*> steps;
        QStringList labels;
    };
    const Case cases[] = {
        // 129.6 MHz to 6.5 GHz: no longer the single label "1000".
        {"Low Pass Filter", {"pick:gbFilter=Butterworth", "set:edFreq=1296"}, {"200", "500", "1000", "2000", "5000"}},
        {"Band Pass Filter",
         {"pick:rgFamily=Chebyshev", "pick:rgRipple=0.01 dB", "set:edFC=5.5", "set:edBW=27", "set:edZimp=50",
          "click:btnCompute"},
         {"0.5", "1", "2", "5", "10", "20", "50"}},
    };
    for (const Case& c : cases) {
        PanelHarness h(QString::fromLatin1(c.entry));
        const Chart* chart = chartAfter(h, c.steps);
        ASSERT_TRUE(chart);
        QCategoryAxis* labels = nullptr;
        const QLogValueAxis* log = nullptr;
        for (QAbstractAxis* axis : chart->chart()->axes(Qt::Horizontal)) {
            if (auto* category = qobject_cast<QCategoryAxis*>(axis); category && category->isVisible())
                labels = category;
            if (auto* l = qobject_cast<QLogValueAxis*>(axis))
                log = l;
        }
        ASSERT_TRUE(labels && log) << c.entry;
        EXPECT_EQ(labels->categoriesLabels(), c.labels) << c.entry;
        // Each label stands where the curves' axis puts its value.
        EXPECT_NEAR(labels->min(), std::log10(log->min()), 1e-9);
        EXPECT_NEAR(labels->max(), std::log10(log->max()), 1e-9);
        for (const QString& l : labels->categoriesLabels())
            EXPECT_NEAR(labels->endValue(l), std::log10(l.toDouble()), 1e-12) << l.toStdString();
        EXPECT_EQ(labels->titleText(), "Frequency (MHZ)");
    }
}

} // namespace

namespace {

// The bottom axis's range, in MHz.
std::pair<double, double> bottomRange(const Chart& chart)
{
    for (QAbstractAxis* axis : chart.chart()->axes(Qt::Horizontal)) {
        if (auto* linear = qobject_cast<QValueAxis*>(axis); linear && linear->isVisible())
            return {linear->min(), linear->max()};
        if (auto* log = qobject_cast<QLogValueAxis*>(axis))
            return {log->min(), log->max()};
    }
    return {NAN, NAN};
}

TEST(BuiltFilter, WheelZoomsDragPansAndDoubleClickResetsTheChart)
{
    PanelHarness h(QStringLiteral("Low Pass Filter"));
    Chart* chart = chartAfter(h, {"pick:gbFilter=Butterworth", "set:edFreq=7"});
    ASSERT_TRUE(chart);
    QApplication::processEvents();
    const QRectF area = chart->chart()->plotArea();
    ASSERT_GT(area.width(), 100);
    // The cursor a quarter of the way across: 1 + 0.25 x 29 = 8.25 MHz stays
    // under it while the range shrinks by a quarter a notch.
    const QPointF at = chart->mapFromScene(chart->chart()->mapToScene(
        QPointF(area.left() + area.width() / 4, area.center().y())));
    const auto wheel = [&](int notches) {
        QWheelEvent e(at, chart->viewport()->mapToGlobal(at), QPoint(), QPoint(0, 120 * notches), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(chart->viewport(), &e);
    };
    wheel(2);
    auto [low, high] = bottomRange(*chart);
    EXPECT_NEAR(high - low, 29 / 1.5625, 1e-6);
    EXPECT_NEAR(low + (high - low) / 4, 8.25, 0.01);
    EXPECT_TRUE(chart->zoomed());
    // A drag to the right by a tenth of the plot moves the view a tenth of its span down.
    const auto mouse = [&](QEvent::Type type, QPointF pos, Qt::MouseButtons buttons) {
        QMouseEvent e(type, pos, chart->viewport()->mapToGlobal(pos), Qt::LeftButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(chart->viewport(), &e);
    };
    const double span = high - low, before = low;
    // The zoomed axis's labels may have narrowed the plot.
    QApplication::processEvents();
    const double tenth = chart->chart()->plotArea().width() / 10;
    mouse(QEvent::MouseButtonPress, at, Qt::LeftButton);
    mouse(QEvent::MouseMove, at + QPointF(tenth, 0), Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, at + QPointF(tenth, 0), Qt::NoButton);
    std::tie(low, high) = bottomRange(*chart);
    // To the pixel.
    EXPECT_NEAR(low, before - span / 10, span / 200);
    // Never past the program's range: zooming out stops at 1-30 MHz.
    wheel(-10);
    std::tie(low, high) = bottomRange(*chart);
    EXPECT_DOUBLE_EQ(low, 1);
    EXPECT_DOUBLE_EQ(high, 30);
    EXPECT_FALSE(chart->zoomed());
    // A double-click goes back, and so does a new design.
    wheel(3);
    mouse(QEvent::MouseButtonDblClick, at, Qt::LeftButton);
    EXPECT_EQ(bottomRange(*chart), std::make_pair(1.0, 30.0));
    wheel(3);
    h.step("set:edFreq=1296");
    EXPECT_FALSE(chart->zoomed());
    std::tie(low, high) = bottomRange(*chart);
    EXPECT_NEAR(low, 129.6, 1e-6);
}

} // namespace
