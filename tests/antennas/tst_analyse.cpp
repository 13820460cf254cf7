// "Analyse" and "Export .nec" on the antenna panels: nec2c's figures beside
// the design, a plain message without nec2c that leaves the design alone,
// and an exported deck that nec2c runs as it is.
#include "PanelHarness.h"
#include "SimulatorFolder.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct Case {
    const char* name;
    const char* entry;
    std::vector<const char*> compute;
    const char* result;     // a result of the design...
    const char* shown;      // ...and its text
    const char* feedOhms;   // the impedance the SWR is read against
};

// The worked designs of each panel's own tests.
const Case kCases[] = {
    {"Moxon", "Moxon Antenna",
     {"set:edFreq=28.4", "pick:rgUnits=Millimeters", "set:edDiameter=2", "click:Button1"}, "lba_mm", "3838.24", "50"},
    {"Hentenna", "Hentenna", {"set:edFreq=50.1", "click:btnCompute"}, "lblHeight", "117.8443 in", "50"},
    {"LPDA", "LPDA Design", {"set:edF1=14", "set:edFN=30", "set:edZO=75", "click:btnMake"}, "lbl_n", "8", "75"},
    {"Mobile", "Mobile Antenna",
     {"set:edFreq=14.2", "set:edHeight=8", "set:edDiameter_R=0.5", "set:edDiameter_C=2", "set:edLength=4",
      "click:btnCompute"},
     "lbll", "3.50 uh", "50"},
    {"Dipole", "Antenna 2",
     {"pick:rgAnt2Type=1/2 Wave Dipole", "pick:gbAnt2UOM=Feet", "set:edAnt2Lower=7", "set:edAnt2Upper=7.3",
      "set:edAnt2Increment=0.1", "click:btnAnt2Compute"},
     nullptr, nullptr, "50"},
    {"Loop", "Antenna 2",
     {"pick:rgAnt2Type=Full Wave Loop", "pick:gbAnt2UOM=Meters", "set:edAnt2Lower=14", "set:edAnt2Upper=14.3",
      "set:edAnt2Increment=0.1", "click:btnAnt2Compute"},
     nullptr, nullptr, "50"},
    {"Vertical", "Antenna 2",
     {"pick:rgAnt2Type=5/8 Wave Vertical", "pick:gbAnt2UOM=Meters", "set:edAnt2Lower=21", "set:edAnt2Upper=21.4",
      "set:edAnt2Increment=0.1", "click:btnAnt2Compute"},
     nullptr, nullptr, "50"},
};

void compute(PanelHarness& h, const Case& c)
{
    for (const char* s : c.compute)
        h.step(QString::fromUtf8(s));
}

QString resultText(PanelHarness& h, const Case& c)
{
    return c.result ? h.text(QString::fromLatin1(c.result)) : h.text(QStringLiteral("edAnt2Results"));
}

TEST(AnalysePanels, ShowsTheFeedAndGain)
{
    for (const Case& c : kCases) {
        PanelHarness h(QString::fromLatin1(c.entry));
        compute(h, c);
        if (c.result) {
            ASSERT_EQ(h.text(QString::fromLatin1(c.result)), c.shown) << c.name;
        }
        h.step("click:btnAnalyse");
        EXPECT_TRUE(h.messages().empty()) << c.name;
        const QString feed = h.text(QStringLiteral("lblNecFeed"));
        EXPECT_TRUE(feed.startsWith(QStringLiteral("Feed impedance at "))) << c.name << ": " << feed.toStdString();
        EXPECT_TRUE(feed.endsWith(QStringLiteral(" against %1 ohms").arg(QLatin1String(c.feedOhms))))
            << c.name << ": " << feed.toStdString();
        EXPECT_TRUE(h.text(QStringLiteral("lblNecGain")).startsWith(QStringLiteral("Forward gain "))) << c.name;
    }
}

// A half-wave dipole cut by 468/f resonates above f in free space, a
// quarter-wave vertical 234/f over perfect ground likewise; both near the
// textbook gains, 2.15 dBi and 5.15 dBi.
TEST(AnalysePanels, TextbookAntennasOfAntenna2)
{
    struct Row {
        const char* type;
        const char* gain;
    };
    const Row rows[] = {{"1/2 Wave Dipole", "Forward gain 2.1"}, {"1/4 Wave Vertival", "Forward gain 5.1"}};
    for (const Row& r : rows) {
        PanelHarness h(QStringLiteral("Antenna 2"));
        h.step(QStringLiteral("pick:rgAnt2Type=%1").arg(QLatin1String(r.type)));
        h.steps({"pick:gbAnt2UOM=Feet", "set:edAnt2Lower=7", "set:edAnt2Upper=7.3", "set:edAnt2Increment=0.1",
                 "click:btnAnt2Compute", "click:btnAnalyse"});
        EXPECT_TRUE(h.text(QStringLiteral("lblNecGain")).startsWith(QLatin1String(r.gain))) << r.type;
        const QString resonance = h.text(QStringLiteral("lblNecResonance"));
        EXPECT_TRUE(resonance.startsWith(QStringLiteral("Resonant at 7."))) << resonance.toStdString();
    }
}

TEST(AnalysePanels, EveryTypeOfAntenna2IsModelled)
{
    // The free-space half wave (492/f) is a whole half wavelength, longer
    // than resonance, so it resonates below the band; a 90 degree inverted
    // vee gives a little less than a dipole's 2.15 dBi in free space.
    struct Row {
        const char* type;
        double minGain, maxGain;
    };
    const Row rows[] = {{"1/2 Wave in free space", 1.9, 2.4},
                        {"1/4 wave in free space", 4.8, 5.4},
                        {"1/2 Wave Inverted Vee", 0.5, 2.15}};
    for (const Row& r : rows) {
        PanelHarness h(QStringLiteral("Antenna 2"));
        h.step(QStringLiteral("pick:rgAnt2Type=%1").arg(QLatin1String(r.type)));
        h.steps({"pick:gbAnt2UOM=Feet", "set:edAnt2Lower=7", "set:edAnt2Upper=7.3", "set:edAnt2Increment=0.1",
                 "click:btnAnt2Compute", "click:btnAnalyse"});
        EXPECT_TRUE(h.messages().empty()) << r.type;
        EXPECT_FALSE(h.text(QStringLiteral("lblNecFeed")).isEmpty()) << r.type;
        const double gain = h.text(QStringLiteral("lblNecGain")).section(u' ', 2, 2).toDouble();
        EXPECT_GT(gain, r.minGain) << r.type;
        EXPECT_LT(gain, r.maxGain) << r.type;
    }
}

TEST(AnalysePanels, WithoutNec2cTheDesignStays)
{
    const QByteArray old = qgetenv("RIGBENCH_NEC2C");
    QTemporaryDir empty;
    qputenv("RIGBENCH_NEC2C", (empty.path() + QStringLiteral("/no-nec2c")).toLocal8Bit());
    for (const Case& c : kCases) {
        PanelHarness h(QString::fromLatin1(c.entry));
        compute(h, c);
        const QString before = resultText(h, c);
        h.step("click:btnAnalyse");
        ASSERT_EQ(h.messages().size(), 1u) << c.name;
        EXPECT_TRUE(h.messages()[0].contains(QStringLiteral("nec2c"))) << h.messages()[0].toStdString();
        EXPECT_EQ(resultText(h, c), before) << c.name;
        EXPECT_FALSE(before.trimmed().isEmpty()) << c.name;
        EXPECT_TRUE(h.text(QStringLiteral("lblNecFeed")).isEmpty()) << c.name;
        EXPECT_TRUE(h.errors().empty()) << c.name;
    }
    if (old.isEmpty())
        qunsetenv("RIGBENCH_NEC2C");
    else
        qputenv("RIGBENCH_NEC2C", old);
}

TEST(AnalysePanels, ExportedDeckRunsInNec2c)
{
    for (const Case& c : kCases) {
        SimulatorFolder documents;
        PanelHarness h(QString::fromLatin1(c.entry));
        compute(h, c);
        h.steps({"answer:design", "click:btnExportNec"});
        EXPECT_TRUE(h.messages().empty()) << c.name;
        const QString deck = QDir::cleanPath(documents.folder() + QStringLiteral("../../design.nec"));
        ASSERT_TRUE(QFile::exists(deck)) << c.name;
        QTemporaryDir run;
        QProcess nec2c;
        nec2c.start(QStringLiteral("nec2c"), {QStringLiteral("-i") + deck, QStringLiteral("-o") + run.filePath("out")});
        ASSERT_TRUE(nec2c.waitForFinished(30000)) << c.name;
        EXPECT_EQ(nec2c.exitStatus(), QProcess::NormalExit) << c.name;
        EXPECT_EQ(nec2c.exitCode(), 0) << c.name << ": " << nec2c.readAllStandardError().toStdString();
        QFile out(run.filePath("out"));
        ASSERT_TRUE(out.open(QIODevice::ReadOnly)) << c.name;
        EXPECT_TRUE(out.readAll().contains("ANTENNA INPUT PARAMETERS")) << c.name;
    }
}

} // namespace
