// The active filter designer's choice of series for its capacitors and
// resistors: a chosen E-series gives values of that series (checked against
// the lists IEC 60063 writes out, copied here), each the nearest in its
// decade; "Standard" and "Exact" give the designs as they were before the
// choice existed; the simulator finds the response the chart shows for the
// snapped parts.
#include "ChartDataFile.h"
#include "PanelHarness.h"
#include "SimulatorFolder.h"
#include "math/Simulation.h"

#include <QFile>
#include <QJsonArray>
#include <QLocale>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace {

// IEC 60063, E24 and E96 as the standard prints them; E12 and E6 take every
// second value of the next finer series, and so does E48 of E96.
const std::vector<double> kE24 = {1.0, 1.1, 1.2, 1.3, 1.5, 1.6, 1.8, 2.0, 2.2, 2.4, 2.7, 3.0,
                                  3.3, 3.6, 3.9, 4.3, 4.7, 5.1, 5.6, 6.2, 6.8, 7.5, 8.2, 9.1};
const std::vector<double> kE96 = {
    1.00, 1.02, 1.05, 1.07, 1.10, 1.13, 1.15, 1.18, 1.21, 1.24, 1.27, 1.30, 1.33, 1.37, 1.40, 1.43,
    1.47, 1.50, 1.54, 1.58, 1.62, 1.65, 1.69, 1.74, 1.78, 1.82, 1.87, 1.91, 1.96, 2.00, 2.05, 2.10,
    2.15, 2.21, 2.26, 2.32, 2.37, 2.43, 2.49, 2.55, 2.61, 2.67, 2.74, 2.80, 2.87, 2.94, 3.01, 3.09,
    3.16, 3.24, 3.32, 3.40, 3.48, 3.57, 3.65, 3.74, 3.83, 3.92, 4.02, 4.12, 4.22, 4.32, 4.42, 4.53,
    4.64, 4.75, 4.87, 4.99, 5.11, 5.23, 5.36, 5.49, 5.62, 5.76, 5.90, 6.04, 6.19, 6.34, 6.49, 6.65,
    6.81, 6.98, 7.15, 7.32, 7.50, 7.68, 7.87, 8.06, 8.25, 8.45, 8.66, 8.87, 9.09, 9.31, 9.53, 9.76};

std::vector<double> everySecond(const std::vector<double>& v)
{
    std::vector<double> half;
    for (std::size_t i = 0; i < v.size(); i += 2)
        half.push_back(v[i]);
    return half;
}

const std::vector<double>& series(const std::string& name)
{
    static const std::map<std::string, std::vector<double>> lists = {
        {"E6", everySecond(everySecond(kE24))}, {"E12", everySecond(kE24)}, {"E24", kE24},
        {"E48", everySecond(kE96)},             {"E96", kE96},
    };
    return lists.at(name);
}

// A value label's text ("23.20 KΩ", "0.220 nF") in ohms or farads.
double shownValue(const QString& text)
{
    static const std::pair<const char*, double> kUnits[] = {
        {"pF", 1e-12}, {"nF", 1e-9}, {"uF", 1e-6}, {"mF", 1e-3}, {"n\u03A9", 1e-9}, {"\u00B5\u03A9", 1e-6},
        {"\u03A9", 1},  {"K\u03A9", 1e3}, {"M\u03A9", 1e6}, {"G\u03A9", 1e9}, {"T\u03A9", 1e12}};
    const QString number = text.section(u' ', 0, 0, QString::SectionSkipEmpty);
    const QString unit = text.section(u' ', 1, 1, QString::SectionSkipEmpty);
    bool ok = false;
    const double value = number.toDouble(&ok);
    EXPECT_TRUE(ok) << text.toStdString();
    for (const auto& [symbol, size] : kUnits)
        if (unit == QString::fromUtf8(symbol))
            return value * size;
    ADD_FAILURE() << "no unit in " << text.toStdString();
    return NAN;
}

double decadeOf(double value)
{
    return std::pow(10.0, std::floor(std::log10(value) + 1e-12));
}

// The list's values in value's decade, with the next decade's first.
std::vector<double> candidates(double value, const std::vector<double>& list)
{
    std::vector<double> c;
    for (double m : list)
        c.push_back(m * decadeOf(value));
    c.push_back(list.front() * decadeOf(value) * 10);
    return c;
}

// Within the rounding of a label (three significant digits at least).
bool sameShown(double a, double b)
{
    return std::fabs(a / b - 1) < 2e-3;
}

bool inList(double value, const std::vector<double>& list)
{
    for (double c : candidates(value, list))
        if (sameShown(value, c))
            return true;
    return false;
}

const char* const kCapacitors[] = {"lblC11", "lblC12", "lblC21", "lblC22"};
const char* const kResistors[] = {"lblR11", "lblR12", "lblR13", "lblR21", "lblR22", "lblR23"};

bool bandPassOnly(const char* label)
{
    return QByteArray(label).endsWith("3");
}

struct Design {
    const char* name;
    const char* type;
    const char* topology;
    const char* frequency;
    const char* capSeries;
    const char* resSeries;
};

void calculate(PanelHarness& h, const Design& d, const char* capSeries, const char* resSeries)
{
    h.step(QStringLiteral("pick:cboType=") + QString::fromLatin1(d.type));
    h.step(QStringLiteral("pick:rgft=") + QString::fromLatin1(d.topology));
    h.step(QStringLiteral("set:edfreq=") + QString::fromLatin1(d.frequency));
    h.step(QStringLiteral("pick:cbCapSeries=") + QString::fromLatin1(capSeries));
    h.step(QStringLiteral("pick:cbResSeries=") + QString::fromLatin1(resSeries));
    h.step(QStringLiteral("click:btnlp_calculate"));
}

const Design kDesigns[] = {
    {"1 kHz Butterworth low pass", "Low Pass", "Butterwroth", "1000", "E6", "E12"},
    {"3.3 kHz Chebyshev 1 dB low pass", "Low Pass", "Chebyshev 1.0 dB", "3300", "E12", "E24"},
    {"470 Hz Bessel high pass", "High Pass", "Bessel", "470", "E24", "E48"},
    {"1 kHz Butterworth band pass, 1 kHz wide", "Band Pass", "Butterwroth", "1000", "E6", "E96"},
    {"4.7 kHz Bessel band pass, 1 kHz wide", "Band Pass", "Bessel", "4700", "E12", "E6"},
};

TEST(ActiveSeriesPanel, ChosenSeriesGivesValuesOfThatSeries)
{
    for (const Design& d : kDesigns) {
        PanelHarness h(QStringLiteral("Active Filters"));
        calculate(h, d, d.capSeries, d.resSeries);
        EXPECT_TRUE(h.errors().empty()) << d.name;
        const bool bandPass = QByteArray(d.type) == "Band Pass";

        for (const char* label : kCapacitors) {
            const double c = shownValue(h.text(QString::fromLatin1(label)));
            EXPECT_TRUE(inList(c, series(d.capSeries))) << d.name << " " << label << " " << c;
        }
        // The starting capacitor 10/fc uF goes to the nearest of the series.
        const double start = 10e-6 / QByteArray(d.frequency).toDouble();
        const auto near = candidates(start, series(d.capSeries));
        const double nearest = *std::min_element(near.begin(), near.end(), [&](double a, double b) {
            return std::fabs(a - start) < std::fabs(b - start);
        });
        EXPECT_TRUE(sameShown(shownValue(h.text("lblC11")), nearest)) << d.name;

        for (const char* label : kResistors) {
            if (bandPassOnly(label) && !bandPass)
                continue;
            const double r = shownValue(h.text(QString::fromLatin1(label)));
            const std::string where = std::string(d.name) + " " + label;
            EXPECT_TRUE(inList(r, series(d.resSeries))) << where << " " << r;
        }
    }
}

TEST(ActiveSeriesPanel, SnappedResistorIsTheNearestToTheExactOne)
{
    // Designs whose capacitors (10 nF, 1 nF) the standard list (E24) and
    // the chosen series both hold, so that only the resistors differ.
    const Design rows[] = {
        {"1 kHz Butterworth band pass, 10 nF", "Band Pass", "Butterwroth", "1000", "E6", "E96"},
        {"1 kHz Butterworth band pass, E12 resistors", "Band Pass", "Butterwroth", "1000", "E12", "E12"},
        {"10 kHz Bessel band pass, E24 resistors", "Band Pass", "Bessel", "10000", "E24", "E24"},
        {"1 kHz Butterworth high pass, E48 resistors", "High Pass", "Butterwroth", "1000", "E24", "E48"},
    };
    for (const Design& d : rows) {
        std::map<std::string, QString> exact;
        {
            PanelHarness e(QStringLiteral("Active Filters"));
            calculate(e, d, "Standard", "Exact");
            for (const char* label : kCapacitors)
                exact[label] = e.text(QString::fromLatin1(label));
            for (const char* label : kResistors)
                exact[label] = e.text(QString::fromLatin1(label));
        }
        PanelHarness h(QStringLiteral("Active Filters"));
        calculate(h, d, d.capSeries, d.resSeries);
        for (const char* label : kCapacitors)
            ASSERT_EQ(h.text(QString::fromLatin1(label)), exact[label]) << d.name;
        for (const char* label : kResistors) {
            if (bandPassOnly(label) && QByteArray(d.type) != "Band Pass")
                continue;
            const std::string where = std::string(d.name) + " " + label;
            const double r = shownValue(exact[label]);
            auto c = candidates(r, series(d.resSeries));
            std::sort(c.begin(), c.end(), [&](double a, double b) { return std::fabs(a - r) < std::fabs(b - r); });
            // Two candidates about as near as the label's rounding: either will do.
            const bool close = std::fabs(std::fabs(c[0] - r) - std::fabs(c[1] - r)) < 2e-3 * r;
            const double snapped = shownValue(h.text(QString::fromLatin1(label)));
            EXPECT_TRUE(sameShown(snapped, c[0]) || (close && sameShown(snapped, c[1])))
                << where << ": exact " << r << ", snapped " << snapped << ", nearest " << c[0];
        }
    }
}

TEST(ActiveSeriesPanel, StandardAndExactGiveTheDesignAsBefore)
{
    PanelHarness h(QStringLiteral("Active Filters"));
    EXPECT_EQ(h.control("cbCapSeries").value("current").toString(), "Standard");
    EXPECT_EQ(h.control("cbResSeries").value("current").toString(), "Exact");
    EXPECT_EQ(h.control("cbCapSeries").value("items").toArray().size(), 7);
    EXPECT_EQ(h.control("cbResSeries").value("items").toArray().size(), 7);
    EXPECT_EQ(h.text("lblCapSeries"), "C series");
    EXPECT_EQ(h.text("lblResSeries"), "R series");
    // A series chosen before any design shows nothing.
    h.steps({"pick:cbResSeries=E24", "pick:cbResSeries=Exact"});
    EXPECT_TRUE(h.messages().empty());
    EXPECT_EQ(h.text("lblR11"), "   0.0");

    // The worked band pass (1000 Hz, 1000 Hz wide, 10 nF): the exact
    // resistors R13 69.35k, R11 22.96k, R23 33.32k, R21 11.03k.
    const std::pair<const char*, const char*> exactValues[] = {
        {"lblC11", "10.00 nF"}, {"lblC22", "10.00 nF"},  {"lblR13", "69.35 KΩ"},
        {"lblR11", "22.96 KΩ"}, {"lblR23", "33.32 KΩ"}, {"lblR21", "11.03 KΩ"},
    };
    h.steps({"pick:cboType=Band Pass", "set:edfreq=1000", "set:edBW=1000", "click:btnlp_calculate"});
    for (const auto& [label, text] : exactValues)
        EXPECT_EQ(h.text(QString::fromLatin1(label)), QString::fromUtf8(text)) << label;
    const QStringList exactCurve = [] {
        QFile f(chartDataFile());
        return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()).split(u'\n') : QStringList();
    }();

    // A series takes effect at once on the design shown: E24 resistors
    // 68k, 22k, 33k, 11k; then Exact gives the exact ones back.
    h.step(QStringLiteral("pick:cbResSeries=E24"));
    const std::pair<const char*, const char*> e24[] = {
        {"lblR13", "68.00 KΩ"}, {"lblR11", "22.00 KΩ"}, {"lblR23", "33.00 KΩ"}, {"lblR21", "11.00 KΩ"}};
    for (const auto& [label, text] : e24)
        EXPECT_EQ(h.text(QString::fromLatin1(label)), QString::fromUtf8(text)) << label;
    h.steps({"pick:cbCapSeries=E6", "pick:cbCapSeries=Standard", "pick:cbResSeries=Exact"});
    for (const auto& [label, text] : exactValues)
        EXPECT_EQ(h.text(QString::fromLatin1(label)), QString::fromUtf8(text)) << label;
    QFile f(chartDataFile());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromLatin1(f.readAll()).split(u'\n'), exactCurve) << "the same curve again";
    EXPECT_TRUE(h.messages().empty());
}

TEST(ActiveSeriesPanel, OnlyTheStandardListLimitsATypedCapacitor)
{
    // The standard list runs from 1 pF; E6 has 0.47 pF in that decade.
    PanelHarness h(QStringLiteral("Active Filters"));
    h.steps({"pick:cboType=High Pass", "pick:rgft=Butterwroth", "set:edfreq=1000000", "click:btnlp_calculate",
             "answer:0.5p", "click:btnScaleCap"});
    ASSERT_EQ(h.messages(),
              std::vector<QString>{"Capacitor value is below the smallest standard capacitor, try again"});
    h.steps({"pick:cbCapSeries=E6", "answer:0.5p", "click:btnScaleCap"});
    EXPECT_EQ(h.messages().size(), 2u) << "a warning of parts hard to buy, nothing refused";
    EXPECT_EQ(h.text("lblC11"), "0.470 pF");
}

TEST(ActiveSeriesPanel, SimulatedSnappedDesignIsTheChartedCurve)
{
    for (const Design& d : kDesigns) {
        SimulatorFolder sim;
        PanelHarness h(QStringLiteral("Active Filters"));
        calculate(h, d, d.capSeries, d.resSeries);
        h.steps({"answer:snapped", "click:btnExport"});
        const auto simulated = simulate(sim.read(QStringLiteral("snapped.cir")).toStdString());
        ASSERT_GT(simulated.size(), 1000u) << d.name << ": ngspice ran the exported netlist";

        // The chart data file: the curve the chart draws, in hertz and dB,
        // log-spaced and denser than the netlist's sweep.
        QFile file(chartDataFile());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        std::vector<std::pair<double, double>> charted;
        for (const QString& line : QString::fromLatin1(file.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
            charted.emplace_back(QLocale::c().toDouble(line.section(u',', 0, 0)),
                                 QLocale::c().toDouble(line.section(u',', 1, 1)));
        ASSERT_GT(charted.size(), 1000u) << d.name;
        std::size_t j = 1, compared = 0;
        for (const auto& [hz, db] : simulated) {
            while (j + 1 < charted.size() && charted[j].first < hz)
                ++j;
            const auto& [f0, d0] = charted[j - 1];
            const auto& [f1, d1] = charted[j];
            if (hz < f0 || hz > f1)
                continue;
            const double at = d0 + (d1 - d0) * std::log(hz / f0) / std::log(f1 / f0);
            // ngspice prints six significant digits.
            EXPECT_NEAR(at, db, 0.01) << d.name << " at " << hz << " Hz";
            ++compared;
        }
        EXPECT_GT(compared, 1000u) << d.name;
    }
}

} // namespace
