// The antenna analysis as a user meets it on the panels: the deck exported
// is the deck analysed, over ground as set; a row of the table is what is
// analysed; what a height means is said, and a model in the ground is
// refused with the height that works; no stale figures after a refused
// entry; the choices stay when a design is made again.
#include "Nec2cFeed.h"
#include "PanelHarness.h"
#include "SimulatorFolder.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <cmath>

#include <gtest/gtest.h>

namespace {

TEST(AnalysisPlaces, TheExportedDeckIsTheDeckAnalysedOverGround)
{
    SimulatorFolder documents;
    PanelHarness h(QStringLiteral("Yagi Antenna"));
    h.steps({"set:edFreq=14.2", "click:Button1", "click:chkAverageGround", "set:edGroundHeight=10", "click:btnAnalyse",
             "answer:yagi", "click:btnExportNec"});
    ASSERT_TRUE(h.messages().empty()) << h.messages()[0].toStdString();
    const QString deck = QDir::cleanPath(documents.folder() + QStringLiteral("../../yagi.nec"));
    QFile file(deck);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromLatin1(file.readAll());
    EXPECT_TRUE(text.contains(QStringLiteral("\nGN 2 "))) << "average ground";
    EXPECT_TRUE(text.contains(QStringLiteral("\nXQ\n"))) << "the sweep";
    // nec2c on the file gives what the analysis showed.
    const QString z = lastFeedImpedance(deck);
    ASSERT_FALSE(z.isEmpty());
    EXPECT_TRUE(h.text(QStringLiteral("lblNecFeed")).contains(QStringLiteral(": %1 ohms").arg(z)))
        << h.text(QStringLiteral("lblNecFeed")).toStdString() << " against " << z.toStdString();
    // Over ground the azimuth cut is taken up at the main lobe, and says so.
    const QJsonObject azimuth = h.control(QStringLiteral("polarAzimuth"));
    const QString name = azimuth.value("traces").toArray().at(0).toObject().value("name").toString();
    EXPECT_TRUE(name.startsWith(QStringLiteral("Azimuth at "))) << name.toStdString();
    EXPECT_TRUE(h.text(QStringLiteral("lblNecResonance")).contains(QStringLiteral("10 m over average ground")));
}

TEST(AnalysisPlaces, Antenna2AnalysesARowOfItsTable)
{
    // 7.0 to 7.3 MHz by 0.1: the middle, 7.15 MHz, is no row; 7.1 MHz is.
    PanelHarness h(QStringLiteral("Antenna 2"));
    h.steps({"pick:rgAnt2Type=1/2 Wave Dipole", "pick:gbAnt2UOM=Feet", "set:edAnt2Lower=7", "set:edAnt2Upper=7.3",
             "set:edAnt2Increment=0.1", "click:btnAnt2Compute", "click:btnAnalyse"});
    EXPECT_TRUE(h.text(QStringLiteral("lblNecFeed")).startsWith(QStringLiteral("Feed impedance at 7.1000 MHz")))
        << h.text(QStringLiteral("lblNecFeed")).toStdString();
    EXPECT_TRUE(h.text(QStringLiteral("edAnt2Results")).contains(QStringLiteral("7.1")));
}

TEST(AnalysisPlaces, AHeightIntoTheGroundIsRefusedWithTheHeightThatWorks)
{
    // The inverted vee at 3.6 MHz droops 10 m from its apex.
    PanelHarness h(QStringLiteral("Antenna 2"));
    h.steps({"pick:rgAnt2Type=1/2 Wave Inverted Vee", "pick:gbAnt2UOM=Meters", "set:edAnt2Lower=3.5",
             "set:edAnt2Upper=3.7", "set:edAnt2Increment=0.1", "click:btnAnt2Compute"});
    EXPECT_EQ(h.text(QStringLiteral("chkAverageGround")), QStringLiteral("Over average ground, height of the apex (m)"));
    h.steps({"click:chkAverageGround", "set:edGroundHeight=10", "click:btnAnalyse"});
    ASSERT_EQ(h.messages().size(), 1u);
    const QString message = h.messages()[0];
    EXPECT_TRUE(message.contains(QStringLiteral("the least height that works is "))) << message.toStdString();
    EXPECT_TRUE(h.text(QStringLiteral("lblNecFeed")).isEmpty());
    const QString least = message.section(QStringLiteral("the least height that works is "), 1).section(u' ', 0, 0);
    h.step(QStringLiteral("set:edGroundHeight=%1").arg(least));
    h.step("click:btnAnalyse");
    EXPECT_EQ(h.messages().size(), 1u) << h.messages().back().toStdString();
    EXPECT_FALSE(h.text(QStringLiteral("lblNecFeed")).isEmpty());
}

TEST(AnalysisPlaces, ARefusedEntryTakesTheOldFiguresAway)
{
    PanelHarness h(QStringLiteral("Yagi Antenna"));
    h.steps({"set:edFreq=14.2", "click:Button1", "click:btnAnalyse"});
    ASSERT_FALSE(h.text(QStringLiteral("lblNecFeed")).isEmpty());
    h.steps({"set:edFreq=0", "click:Button1"});
    EXPECT_TRUE(h.text(QStringLiteral("lblNecFeed")).isEmpty());
    EXPECT_TRUE(h.text(QStringLiteral("lblNecGain")).isEmpty());
    EXPECT_FALSE(h.control(QStringLiteral("wndAnalysis")).value("visible").toBool());
}

TEST(AnalysisPlaces, TheMobileWhipOffersNoHeightAndTheLpdaKeepsItsGround)
{
    PanelHarness whip(QStringLiteral("Mobile Antenna"));
    EXPECT_FALSE(whip.control(QStringLiteral("chkAverageGround")).value("visible").toBool());

    PanelHarness lpda(QStringLiteral("LPDA Design"));
    lpda.steps({"set:edF1=14", "set:edFN=30", "set:edZO=50", "click:btnMake", "click:chkAverageGround",
                "set:edGroundHeight=12", "set:edZO=75", "click:btnMake"});
    EXPECT_TRUE(lpda.control(QStringLiteral("chkAverageGround")).value("checked").toBool());
    EXPECT_EQ(lpda.text(QStringLiteral("edGroundHeight")), QStringLiteral("12"));
    lpda.step("click:btnAnalyse");
    EXPECT_TRUE(lpda.text(QStringLiteral("lblNecFeed")).endsWith(QStringLiteral("against 75 ohms")))
        << lpda.text(QStringLiteral("lblNecFeed")).toStdString();
}

} // namespace
