// The elliptic filter panel: the tables scaled to the entries, the response
// checked against the circuit's physics (notches, pass band, stop band,
// cut-off), hand edits, refused entries and the export.
#include "Chart.h"
#include "PanelHarness.h"
#include "SimulatorFolder.h"
#include "AppContext.h"
#include "FiltersSession.h"
#include "usr_Elliptical.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// The number in a box or label text: "421.76 pF" is 421.76.
double number(const QString& text)
{
    bool ok = false;
    const double x = text.section(u' ', 0, 0).toDouble(&ok);
    EXPECT_TRUE(ok) << text.toStdString();
    return x;
}

// The resonance in MHz of the inductor and capacitor boxes' values (uH, pF).
double resonanceMHz(const QString& inductor, const QString& capacitor)
{
    return 1 / (2 * std::numbers::pi * std::sqrt(number(inductor) * 1e-6 * number(capacitor) * 1e-12)) / 1e6;
}

QList<QPointF> series(PanelHarness& h, int index)
{
    const auto* chart = h.form().findChild<Chart*>(QStringLiteral("Chart1"));
    EXPECT_NE(chart, nullptr);
    return chart ? chart->series(index)->points() : QList<QPointF>();
}

// The extreme y of the points with from <= x <= to.
double extreme(const QList<QPointF>& points, double from, double to, bool highest)
{
    double y = highest ? -1e300 : 1e300;
    for (const QPointF& p : points)
        if (p.x() >= from && p.x() <= to)
            y = highest ? std::max(y, p.y()) : std::min(y, p.y());
    return y;
}

// No box or label of the panel shows an infinity or a NaN.
void expectOnlyNumbers(const PanelHarness& h)
{
    static const QRegularExpression bad(QStringLiteral("\\b(inf|nan)\\b"), QRegularExpression::CaseInsensitiveOption);
    const QJsonObject controls = h.document().value(QStringLiteral("controls")).toObject();
    for (auto it = controls.begin(); it != controls.end(); ++it) {
        const QString text = it.value().toObject().value(QStringLiteral("text")).toString();
        EXPECT_FALSE(text.contains(bad)) << it.key().toStdString() << ": " << text.toStdString();
    }
}

const char* const kBoxes[] = {"Edc1", "edL1", "edC2", "edC3", "edL2", "edC4", "edC5", "lbF1", "lbF2", "lbFC"};

std::vector<QString> shown(const PanelHarness& h)
{
    std::vector<QString> texts;
    for (const char* box : kBoxes)
        texts.push_back(h.text(QString::fromLatin1(box)));
    return texts;
}

TEST(EllipticPanel, ScalesTheTablesToFrequencyAndImpedance)
{
    struct Row {
        bool optimal;
        std::vector<std::pair<const char*, double>> values; // box, value in pF, uH or MHz
        const char* c1;
        const char* l1;
        const char* f1;
        const char* f2;
    };
    const Row rows[] = {
        {false,
         {{"edC2", 26.77}, {"edC3", 758.03}, {"edL2", 1.3324}, {"edC4", 73.35}, {"edC5", 380.65}},
         "421.76 pF", "1.4858 uH", "25.233 Mhz", "16.100 Mhz"},
        {true, {}, "627.66 pF", nullptr, "19.792 Mhz", "14.189 Mhz"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.optimal ? "optimal" : "0.044 dB, 60 dB");
        PanelHarness h(QStringLiteral("Elliptic Filter"));
        EXPECT_EQ(h.control("RadioGroup1").value("index").toInt(), 1);
        EXPECT_EQ(h.control("RadioGroup2").value("index").toInt(), 2);
        for (const char* box : kBoxes)
            EXPECT_EQ(h.text(QString::fromLatin1(box)), "") << box;
        if (row.optimal)
            h.step("check:CheckBox1");
        // The table choices do not apply to the optimal set.
        EXPECT_EQ(h.control("RadioGroup1").value("enabled").toBool(), !row.optimal);
        EXPECT_EQ(h.control("RadioGroup2").value("enabled").toBool(), !row.optimal);
        h.steps({"set:edFreq=7", "set:edRF1=50", "click:btnCompute"});
        EXPECT_EQ(h.text("Edc1"), row.c1);
        if (row.l1) {
            EXPECT_EQ(h.text("edL1"), row.l1);
        }
        for (const auto& [box, value] : row.values)
            EXPECT_NEAR(number(h.text(QString::fromLatin1(box))), value, value * 1e-4) << box;
        EXPECT_EQ(h.text("lbF1"), row.f1);
        EXPECT_EQ(h.text("lbF2"), row.f2);
        EXPECT_EQ(appContext().session<FiltersSession>().ellipticName, "5th Order Elliptical Low Pass Filter for 7 MHz");
        EXPECT_TRUE(h.messages().empty());
        EXPECT_TRUE(h.errors().empty());
    }
    PanelHarness h(QStringLiteral("Elliptic Filter"));
    h.steps({"check:CheckBox1", "uncheck:CheckBox1"});
    EXPECT_TRUE(h.control("RadioGroup1").value("enabled").toBool());
    EXPECT_TRUE(h.control("RadioGroup2").value("enabled").toBool());
}

TEST(EllipticPanel, ResponseHasTheDesignedPassBandNotchesAndStopBand)
{
    struct Row {
        const char* frequency;
        const char* impedance;
        const char* ripple;
        const char* depth;
        double rippleDb; // the table's pass-band ripple
        double depthDb;  // the table's stop-band depth
    };
    // 75 ohms: the sweep must drive and load the filter with its own impedance.
    const Row rows[] = {
        {"7", "50", "0.044 dB", "60 dB", 0.044, 60}, {"7", "75", "0.044 dB", "60 dB", 0.044, 60},
        {"5", "50", "0.01 dB", "40 dB", 0.01, 40},   {"3.5", "600", "0.2 dB", "50 dB", 0.2, 50},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.frequency) + " MHz " + row.impedance + " ohms " + row.ripple + " " + row.depth);
        PanelHarness h(QStringLiteral("Elliptic Filter"));
        h.step(QStringLiteral("pick:RadioGroup1=") + row.ripple);
        h.step(QStringLiteral("pick:RadioGroup2=") + row.depth);
        h.step(QStringLiteral("set:edFreq=") + row.frequency);
        h.step(QStringLiteral("set:edRF1=") + row.impedance);
        h.step("click:btnCompute");
        const double f = QString::fromLatin1(row.frequency).toDouble();

        // Each trap's label is its own resonance, and the response dips there.
        const QList<QPointF> loss = series(h, 0);
        const QList<QPointF> swr = series(h, 1);
        ASSERT_EQ(loss.size(), 2901);
        EXPECT_DOUBLE_EQ(loss.front().x(), 1);
        EXPECT_DOUBLE_EQ(loss.back().x(), 30);
        double lowerNotch = 30;
        for (const auto& [label, l, c] : {std::tuple{"lbF1", "edL1", "edC2"}, std::tuple{"lbF2", "edL2", "edC4"}}) {
            const double notch = number(h.text(QString::fromLatin1(label)));
            EXPECT_NEAR(notch, resonanceMHz(h.text(QString::fromLatin1(l)), h.text(QString::fromLatin1(c))),
                        notch * 1e-3)
                << label;
            lowerNotch = std::min(lowerNotch, notch);
            if (notch > 29)
                continue;
            const double dip = extreme(loss, notch - 0.02, notch + 0.02, false);
            EXPECT_LT(dip, extreme(loss, notch - 1.0, notch - 0.9, true) - 20) << label;
            EXPECT_LT(dip, extreme(loss, notch + 0.9, notch + 1.0, true) - 20) << label;
        }
        // Pass band within the ripple and matched; stop band at its depth
        // from the first notch on.
        EXPECT_GT(extreme(loss, 1, 0.95 * f, false), -row.rippleDb - 0.02);
        EXPECT_LT(extreme(loss, 1, 0.95 * f, true), 0.001);
        EXPECT_LT(extreme(swr, 1, 0.95 * f, true), 1.6);
        EXPECT_GE(extreme(swr, 1, 30, false), 1);
        EXPECT_LT(extreme(loss, lowerNotch, 30, true), -row.depthDb + 1);

        // The 3 dB point lies a little above the ripple band's edge, where
        // the plotted response crosses -3 dB.
        const QString cutoff = h.text("lbFC");
        ASSERT_TRUE(cutoff.startsWith("3 dB Cutoff: ")) << cutoff.toStdString();
        const double fc = number(cutoff.mid(13));
        EXPECT_GT(fc, f);
        EXPECT_LT(fc, 1.25 * f);
        EXPECT_GT(extreme(loss, 1, fc - 0.01 * fc, false), -3);
        EXPECT_LT(extreme(loss, fc + 0.01 * fc, fc + 0.02 * fc, true), -3);
        expectOnlyNumbers(h);
    }
}

TEST(EllipticPanel, HandEditsGoThroughTheSettersAndSweepAgain)
{
    struct Row {
        const char* box;
        const char* typed;
        const char* shown;
        const char* notch; // the label of the trap the box belongs to, if any
        const char* l;
        const char* c;
    };
    const Row rows[] = {
        {"edC3", "100p", "100.00 pF", nullptr, nullptr, nullptr},
        {"Edc1", "421.7649 pF", "421.76 pF", nullptr, nullptr, nullptr},
        {"edL1", "2u", "2.0000 uH", "lbF1", "edL1", "edC2"},
        {"edC4", "0.1n", "100.00 pF", "lbF2", "edL2", "edC4"},
        // A bare number is in the box's unit; the micro sign reads as u.
        {"edC3", "750", "750.00 pF", nullptr, nullptr, nullptr},
        {"edL1", "1.5\u00b5H", "1.5000 uH", "lbF1", "edL1", "edC2"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.box);
        PanelHarness h(QStringLiteral("Elliptic Filter"));
        h.steps({"set:edFreq=7", "set:edRF1=50", "click:btnCompute"});
        const QList<QPointF> before = series(h, 0);
        h.step(QStringLiteral("set:%1=%2").arg(row.box, row.typed));
        h.step("leave");
        EXPECT_EQ(h.text(row.box), row.shown);
        if (row.notch) {
            const double notch = number(h.text(row.notch));
            EXPECT_NEAR(notch, resonanceMHz(h.text(row.l), h.text(row.c)), notch * 1e-4);
            // The dip moved with it.
            const QList<QPointF> loss = series(h, 0);
            EXPECT_LT(extreme(loss, notch - 0.02, notch + 0.02, false), extreme(loss, notch - 1, notch - 0.9, true) - 20);
        }
        if (QString::fromLatin1(row.typed) != "421.7649 pF") {
            EXPECT_NE(series(h, 0), before);
        }
        EXPECT_TRUE(h.messages().empty());
        EXPECT_TRUE(h.errors().empty());
    }
}

TEST(EllipticPanel, RefusesEntriesItCannotDesignAndChangesNothing)
{
    struct Row {
        std::vector<const char*> steps;
        const char* message; // a message box, or
        const char* error;   // an error box
        const char* focus;
    };
    const Row rows[] = {
        {{"set:edFreq=abc", "set:edRF1=50", "click:btnCompute"}, "Frequency is not a numerical value, try again",
         nullptr, "edFreq"},
        {{"set:edFreq=14", "set:edRF1=", "click:btnCompute"}, "Impedance is not a numerical value, try again", nullptr,
         "edRF1"},
        {{"set:edFreq=0", "set:edRF1=50", "click:btnCompute"}, "Frequency must be greater than zero, try again",
         nullptr, "edFreq"},
        {{"set:edFreq=14", "set:edRF1=-50", "click:btnCompute"}, "Impedance must be greater than zero, try again",
         nullptr, "edRF1"},
        {{"set:edC2=0", "leave"}, "C2 must be greater than zero, try again", nullptr, nullptr},
        {{"set:edL2=-1u", "leave"}, "L2 must be greater than zero, try again", nullptr, nullptr},
        // The part, and what it takes, named.
        {{"set:Edc1=", "leave"},
         "C1 is not a capacitance: type its value in pF, or with a scale letter such as 4.7n, try again", nullptr,
         nullptr},
        {{"set:edL1=abc", "leave"},
         "L1 is not an inductance: type its value in uH, or with a scale letter such as 470n, try again", nullptr,
         nullptr},
        {{"set:edL1=inf", "leave"},
         "L1 is not an inductance: type its value in uH, or with a scale letter such as 470n, try again", nullptr,
         nullptr},
        {{"set:edC4=1.5µH", "leave"},
         "C4 is a capacitor, not an inductor: type its value in pF, or with a scale letter such as 4.7n, try again",
         nullptr, nullptr},
        {{"set:edL2=100pF", "leave"},
         "L2 is an inductor, not a capacitor: type its value in uH, or with a scale letter such as 470n, try again",
         nullptr, nullptr},
        {{"set:edC3=1e-300", "leave"}, "C3 is too small, try again", nullptr, nullptr},
        {{"set:edL2=1e300", "leave"}, "L2 is too large, try again", nullptr, nullptr},
        {{"set:edFreq=1e300", "set:edRF1=50", "click:btnCompute"}, "Frequency is too large, try again", nullptr,
         "edFreq"},
        {{"set:edFreq=1e-300", "set:edRF1=50", "click:btnCompute"}, "Frequency is too small, try again", nullptr,
         "edFreq"},
        {{"set:edFreq=7", "set:edRF1=1e300", "click:btnCompute"}, "Impedance is too large, try again", nullptr,
         "edRF1"},
        {{"set:edFreq=7", "set:edRF1=1e-8", "click:btnCompute"},
         "C1 would be too large to show, check the values entered", nullptr, "edFreq"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.steps.front());
        PanelHarness h(QStringLiteral("Elliptic Filter"));
        h.steps({"set:edFreq=7", "set:edRF1=50", "click:btnCompute"});
        const std::vector<QString> designed = shown(h);
        const QList<QPointF> chart = series(h, 0);
        for (const char* s : row.steps)
            h.step(QString::fromLatin1(s));
        EXPECT_EQ(h.messages(), row.message ? std::vector<QString>{row.message} : std::vector<QString>{});
        EXPECT_EQ(h.errors(), row.error ? std::vector<QString>{row.error} : std::vector<QString>{});
        if (row.focus) {
            EXPECT_EQ(h.focus(), row.focus);
        }
        EXPECT_EQ(shown(h), designed);
        EXPECT_EQ(series(h, 0), chart);
        EXPECT_EQ(appContext().session<FiltersSession>().ellipticName, "5th Order Elliptical Low Pass Filter for 7 MHz");
        expectOnlyNumbers(h);
    }
}

TEST(EllipticPanel, StandardCapacitorsBeforeAnyDesignAreRefused)
{
    PanelHarness h(QStringLiteral("Elliptic Filter"));
    h.step("click:btn5Caps");
    EXPECT_EQ(h.messages(), std::vector<QString>{"There is no filter yet, compute one first"});
    EXPECT_EQ(h.text("Edc1"), "");
    EXPECT_TRUE(h.errors().empty());
}

TEST(EllipticPanel, TheRedLabelAndTheTableShowOneCutoff)
{
    // The optimal set does not reach 0 dB in its pass band: its cut-off is
    // 3 dB below its best transmission, in the label as in the table.
    for (const char* f : {"7", "8.1", "14", "0.475"}) {
        for (bool optimal : {true, false}) {
            PanelHarness h(QStringLiteral("Elliptic Filter"));
            h.step(QStringLiteral("set:edFreq=%1").arg(QString::fromLatin1(f)));
            h.step("set:edRF1=50");
            if (optimal)
                h.step("check:CheckBox1");
            h.step("click:btnCompute");
            const QString label = h.text("lbFC").section(u' ', 3, 3);
            const QString table = h.text("lblIdealCutoff");
            const double scale = table.endsWith(QStringLiteral("kHz")) ? 1e-3 : 1;
            EXPECT_EQ(label.toDouble(), table.section(u' ', 0, 0).toDouble() * scale)
                << f << (optimal ? " optimal: " : ": ") << label.toStdString() << " against " << table.toStdString();
        }
    }
}

TEST(EllipticPanel, CutoffIsFoundOnTheLadderOutsideTheChartToo)
{
    // The ripple band's edge is the design frequency; the 3 dB point lies a
    // little above it and below the first notch, wherever that is.
    const double frequencies[] = {0.475, 8.1, 40};
    for (double f : frequencies) {
        PanelHarness h(QStringLiteral("Elliptic Filter"));
        h.step(QStringLiteral("set:edFreq=%1").arg(f));
        h.steps({"set:edRF1=50", "click:btnCompute"});
        const QString text = h.text("lbFC");
        static const QRegularExpression form(QStringLiteral("^3 dB Cutoff: (\\d+(\\.\\d+)?) Mhz$"));
        const auto m = form.match(text);
        ASSERT_TRUE(m.hasMatch()) << text.toStdString();
        const QString digits = m.captured(1).remove(u'.');
        EXPECT_LE(digits.size() - (digits.startsWith(u'0') ? digits.indexOf(QRegularExpression("[1-9]")) : 0), 5)
            << text.toStdString() << ": the digits it has, no padding";
        const double fc = m.captured(1).toDouble();
        EXPECT_GT(fc, f) << f;
        EXPECT_LT(fc, 1.25 * f) << f;
        EXPECT_LT(fc, std::min(number(h.text("lbF1")), number(h.text("lbF2")))) << f;
    }
}

TEST(EllipticPanel, StandardCapacitorsKeepTheInductorsAndSweepAgain)
{
    PanelHarness h(QStringLiteral("Elliptic Filter"));
    h.steps({"set:edFreq=7", "set:edRF1=50", "click:btnCompute"});
    const QString l1 = h.text("edL1");
    h.step("click:btn5Caps");
    // Between the standard 390 pF and 430 pF, 421.76 pF is nearer 430 pF.
    EXPECT_EQ(h.text("Edc1"), "430.00 pF");
    EXPECT_EQ(h.text("edL1"), l1);
    const double notch = number(h.text("lbF1"));
    EXPECT_NEAR(notch, resonanceMHz(h.text("edL1"), h.text("edC2")), notch * 1e-4);
    const double fc = number(h.text("lbFC").mid(13));
    EXPECT_GT(fc, 6);
    EXPECT_LT(fc, 9);
}

TEST(EllipticPanel, FilterNameOutlivesThePanel)
{
    // Kept by the window, not by the panel: a new panel starts empty but
    // exports under the last design's name; a new window starts afresh.
    {
        PanelHarness h(QStringLiteral("Elliptic Filter"));
        h.steps({"set:edFreq=10.5", "set:edRF1=50", "click:btnCompute", "open:SWR", "open:Elliptic Filter"});
        EXPECT_EQ(h.text("Edc1"), "");
        EXPECT_EQ(appContext().session<FiltersSession>().ellipticName,
                  "5th Order Elliptical Low Pass Filter for 10.5 MHz");
    }
    PanelHarness h(QStringLiteral("Elliptic Filter"));
    EXPECT_TRUE(appContext().session<FiltersSession>().ellipticName.isEmpty());
}


QString contents(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return QString::fromUtf8(file.readAll());
}

TEST(EllipticExport, WritesTheDesignIntoTheSimulatorFolder)
{
    SimulatorFolder folder;
    PanelHarness h(QStringLiteral("Elliptic Filter"));
    EXPECT_TRUE(h.control("btnExport").value("enabled").toBool());
    // With exact capacitors and inductors the built filter is the one designed.
    h.steps({"set:edFreq=7", "set:edRF1=50", "click:btnCompute", "pick:cbCapSeries=Exact", "answer:Trap7",
             "click:btnExport"});
    EXPECT_TRUE(h.messages().empty());
    EXPECT_TRUE(h.errors().empty());

    const QString asc = contents(folder.folder() + "Trap7.asc");
    EXPECT_FALSE(asc.contains(QRegularExpression(QStringLiteral("%[A-Z0-9]+%")))) << asc.toStdString();
    for (const char* value : {"421.8p", "26.77p", "758.0p", "73.35p", "380.7p", "1.486u", "1.332u",
                              "!.ac lin 2901 1e+06 3e+07", "5th Order Elliptical Low Pass Filter for 7 MHz"})
        EXPECT_TRUE(asc.contains(QString::fromLatin1(value))) << value;
    EXPECT_FALSE(contents(folder.folder() + "Trap7.plt").isEmpty());
    const QString cir = contents(folder.folder() + "Trap7.cir");
    EXPECT_TRUE(cir.contains("5th Order Elliptical Low Pass Filter for 7 MHz"));
    EXPECT_FALSE(cir.contains('%'));
    EXPECT_EQ(h.ui().texts(QStringLiteral("open")), std::vector<QString>{folder.folder() + "Trap7.asc"});
}

TEST(EllipticExport, RefusesANameOutsideTheFolderAndAMissingDesign)
{
    SimulatorFolder folder;
    PanelHarness h(QStringLiteral("Elliptic Filter"));
    h.step("click:btnExport");
    EXPECT_EQ(h.messages(), std::vector<QString>{"There is no filter to export yet, compute one first"});
    h.steps({"set:edFreq=7", "set:edRF1=50", "click:btnCompute", "answer:../x", "click:btnExport"});
    ASSERT_EQ(h.messages().size(), 2u);
    EXPECT_TRUE(h.messages().back().contains("../x"));
    EXPECT_EQ(folder.everything(), QStringList());
    EXPECT_TRUE(h.ui().texts(QStringLiteral("open")).empty());
}

} // namespace
