// The Yagi's NEC-2 analysis as a user gets it, against nec2c run by the
// test itself on the deck the panel exports: the deck carries the element
// lengths and spacings the panel shows, the feed impedance shown is the one
// in nec2c's own output, and without nec2c the message names the package.
#include "PanelHarness.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Gw {
    double x1, y1, x2, y2;
};

std::vector<Gw> wiresOf(const QString& deck)
{
    std::vector<Gw> wires;
    for (const QString& line : deck.split(u'\n')) {
        if (!line.startsWith(QStringLiteral("GW ")))
            continue;
        const QStringList f = line.split(u' ', Qt::SkipEmptyParts);
        wires.push_back({f[3].toDouble(), f[4].toDouble(), f[6].toDouble(), f[7].toDouble()});
    }
    return wires;
}

// The feed impedance as nec2c prints it under "ANTENNA INPUT PARAMETERS":
// the seventh and eighth numbers of the row after the two heading lines, of
// the last frequency solved (the deck sweeps the band, then solves the
// design frequency for the patterns).
std::pair<double, double> feedImpedance(const QString& output)
{
    const QStringList lines = output.split(u'\n');
    std::pair<double, double> last{NAN, NAN};
    for (qsizetype i = 0; i + 3 < lines.size(); ++i)
        if (lines[i].contains(QStringLiteral("ANTENNA INPUT PARAMETERS"))) {
            const QStringList f = lines[i + 3].split(u' ', Qt::SkipEmptyParts);
            last = {f[6].toDouble(), f[7].toDouble()};
        }
    return last;
}

double feet(const QString& shown)
{
    return shown.section(u' ', 0, 0).toDouble() * 0.3048;
}

TEST(NecYagi, DeckGeometryAndFeedImpedanceAgreeWithNec2c)
{
    QTemporaryDir documents;
    qputenv("FIELDKIT_DOCUMENTS_DIR", documents.path().toLocal8Bit());
    PanelHarness h(QStringLiteral("Yagi Antenna"));
    h.steps({"set:edFreq=14.2", "click:Button1", "answer:yagi", "click:btnExportNec"});
    QFile deckFile(documents.filePath(QStringLiteral("yagi.nec")));
    ASSERT_TRUE(deckFile.open(QIODevice::ReadOnly));
    const QString deck = QString::fromUtf8(deckFile.readAll());

    // Reflector, driven element, directors: lengths across y, spacings along x.
    const std::vector<Gw> w = wiresOf(deck);
    ASSERT_EQ(w.size(), 4u);
    const char* lengths[] = {"lblRef", "lblDri", "lblDir1", "lblDir2"};
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(w[size_t(i)].y2 - w[size_t(i)].y1, feet(h.text(lengths[i])), 0.001 * 0.3048) << lengths[i];
    const char* spacings[] = {"LBLd1", "LBLd2", "lblD3"};
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(w[size_t(i + 1)].x1 - w[size_t(i)].x1, feet(h.text(spacings[i])), 0.001 * 0.3048) << spacings[i];

    QProcess nec2c;
    nec2c.setWorkingDirectory(documents.path());
    nec2c.start(QStringLiteral("nec2c"), {QStringLiteral("-iyagi.nec"), QStringLiteral("-oyagi.out")});
    ASSERT_TRUE(nec2c.waitForFinished(30000));
    ASSERT_EQ(nec2c.exitCode(), 0);
    QFile out(documents.filePath(QStringLiteral("yagi.out")));
    ASSERT_TRUE(out.open(QIODevice::ReadOnly));
    const auto [r, x] = feedImpedance(QString::fromUtf8(out.readAll()));

    h.step("click:btnAnalyse");
    EXPECT_TRUE(h.messages().empty());
    // "Feed impedance at 14.200 MHz: 41.1 + j29.9 ohms, SWR ... against 50 ohms"
    const QStringList feed = h.text("lblNecFeed").split(u' ');
    ASSERT_GE(feed.size(), 11) << h.text("lblNecFeed").toStdString();
    EXPECT_NEAR(feed[5].toDouble(), r, 0.051);
    EXPECT_NEAR(feed[7].mid(1).toDouble() * (feed[6] == u"-" ? -1 : 1), x, 0.051);
    const double rho = std::hypot(r - 50, x) / std::hypot(r + 50, x);
    EXPECT_NEAR(feed[10].toDouble(), (1 + rho) / (1 - rho), 0.006);
    EXPECT_TRUE(h.text("lblNecGain").startsWith(QStringLiteral("Forward gain ")));
    qunsetenv("FIELDKIT_DOCUMENTS_DIR");
}

TEST(NecYagi, WithoutNec2cTheMessageNamesThePackageAndTheDesignStays)
{
    qputenv("RIGBENCH_NEC2C", "/nonexistent/nec2c");
    PanelHarness h(QStringLiteral("Yagi Antenna"));
    h.steps({"set:edFreq=14.2", "click:Button1"});
    const QString reflector = h.text("lblRef");
    h.step("click:btnAnalyse");
    qunsetenv("RIGBENCH_NEC2C");
    ASSERT_EQ(h.messages().size(), 1u);
    EXPECT_TRUE(h.messages()[0].contains(QStringLiteral("\"nec2c\""))) << h.messages()[0].toStdString();
    EXPECT_EQ(h.text("lblRef"), reflector);
    EXPECT_TRUE(h.control("btnAnalyse").value("enabled").toBool()) << "Analyse can be clicked again";
}

TEST(NecYagi, AHeightOverGroundThatIsNoHeightIsRefused)
{
    for (const char* typed : {"abc", "", "0", "-5", "1e300"}) {
        PanelHarness h(QStringLiteral("Yagi Antenna"));
        h.steps({"set:edFreq=14.2", "click:Button1", "check:chkAverageGround"});
        h.step(QStringLiteral("set:edGroundHeight=%1").arg(QString::fromLatin1(typed)));
        h.step("click:btnAnalyse");
        EXPECT_EQ(h.messages(),
                  std::vector<QString>{QStringLiteral(
                      "The height over ground must be a number of metres above 0 and at most 10000, try again")})
            << typed;
        EXPECT_TRUE(h.text("lblNecFeed").isEmpty()) << typed;
    }
}

TEST(NecYagi, NoDesignNoAnalysis)
{
    PanelHarness h(QStringLiteral("Yagi Antenna"));
    h.step("click:btnAnalyse");
    EXPECT_EQ(h.messages(), std::vector<QString>{QStringLiteral("There is no design to analyse yet, compute one first")});
}

} // namespace
