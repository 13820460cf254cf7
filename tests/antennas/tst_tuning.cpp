// "Tune" and "Use tuned" on the antenna panels, driven as the automation
// mode drives them: the tuned dimensions beside the designed ones, the
// figures before and after, and a design that takes the tuned dimensions
// into its results and its exported deck, which nec2c then runs to the
// tuned figures shown.
#include "Nec2cFeed.h"
#include "PanelHarness.h"
#include "SimulatorFolder.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The cells of one row of a results table, by its first cell's text.
QStringList row(const QString& table, const QString& name)
{
    static const QRegularExpression rows(QStringLiteral("<tr>(.*?)</tr>"));
    static const QRegularExpression cells(QStringLiteral("<t[dh][^>]*>(.*?)</t[dh]>"));
    for (auto r = rows.globalMatch(table); r.hasNext();) {
        QStringList found;
        for (auto c = cells.globalMatch(r.next().captured(1)); c.hasNext();)
            found << c.next().captured(1);
        if (!found.isEmpty() && found[0] == name)
            return found;
    }
    return {};
}

TEST(Tuning, TheYagiTunedIsTheYagiExportedAndNec2cAgrees)
{
    SimulatorFolder documents;
    PanelHarness h(QStringLiteral("Yagi Antenna"));
    h.steps({"set:edFreq=14.2", "click:Button1", "click:btnTune"});
    ASSERT_TRUE(h.messages().empty()) << h.messages()[0].toStdString();
    EXPECT_TRUE(h.text(QStringLiteral("lblTuneProgress")).startsWith(QStringLiteral("Tuned in "))) << h.text("lblTuneProgress").toStdString();
    const QStringList driven = row(h.text(QStringLiteral("lblTuneDimensions")), QStringLiteral("Driven element"));
    ASSERT_EQ(driven.size(), 5);
    EXPECT_EQ(driven[1], QStringLiteral("33.4452 ft"));
    // Searched within 15 % of the design either way.
    EXPECT_EQ(driven[4], QStringLiteral("28.4284 ft to 38.4619 ft"));
    const QString figures = h.text(QStringLiteral("lblTuneFigures"));
    const QStringList swr = row(figures, QStringLiteral("SWR"));
    ASSERT_EQ(swr.size(), 3);
    EXPECT_NEAR(swr[1].toDouble(), 1.99, 0.011);
    EXPECT_LE(swr[2].toDouble(), 1.5);
    const QStringList feed = row(figures, QStringLiteral("Feed impedance (ohms)"));
    ASSERT_EQ(feed.size(), 3);

    // Use tuned: the driven element shown is the tuned one, and the deck
    // exported runs to the tuned feed impedance.
    h.steps({"click:btnUseTuned", "answer:tuned", "click:btnExportNec"});
    EXPECT_EQ(h.text(QStringLiteral("lblDri")), QString::number(driven[2].section(u' ', 0, 0).toDouble(), 'f', 3) + QStringLiteral(" ft"));
    EXPECT_TRUE(h.text(QStringLiteral("lblTuneFigures")).isEmpty()) << "the tuned design is now the design";
    EXPECT_EQ(lastFeedImpedance(QDir::cleanPath(documents.folder() + QStringLiteral("../../tuned.nec"))), feed[2]);
}

TEST(Tuning, TheWhipsCoilTunedMakesItResonateAtItsFrequency)
{
    PanelHarness h(QStringLiteral("Mobile Antenna"));
    h.steps({"set:edFreq=7.1", "set:edHeight=8", "set:edDiameter_R=0.25", "set:edDiameter_C=2", "set:edLength=4",
             "click:btnCompute"});
    const QString designed = h.text(QStringLiteral("lbll"));
    h.steps({"click:btnTune", "click:btnUseTuned"});
    EXPECT_NE(h.text(QStringLiteral("lbll")), designed);
    h.step("click:btnAnalyse");
    const QString resonance = h.text(QStringLiteral("lblNecResonance"));
    ASSERT_TRUE(resonance.startsWith(QStringLiteral("Resonant at "))) << resonance.toStdString();
    EXPECT_NEAR(resonance.section(u' ', 2, 2).toDouble(), 7.1, 7.1 * 0.002) << resonance.toStdString();
}

TEST(Tuning, Antenna2ScalesItsTableToTheTunedLength)
{
    PanelHarness h(QStringLiteral("Antenna 2"));
    h.steps({"pick:rgAnt2Type=1/2 Wave Dipole", "pick:gbAnt2UOM=Feet", "set:edAnt2Lower=7", "set:edAnt2Upper=7.3",
             "set:edAnt2Increment=0.1", "click:btnAnt2Compute", "click:btnTune"});
    const QStringList length = row(h.text(QStringLiteral("lblTuneDimensions")), QStringLiteral("Radiator length"));
    ASSERT_EQ(length.size(), 5);
    EXPECT_EQ(length[1], QStringLiteral("65.915 ft")); // 468 / 7.1
    h.step("click:btnUseTuned");
    // The 7.1 MHz row now reads the tuned length.
    const QString table = h.text(QStringLiteral("edAnt2Results"));
    const QString tuned = length[2].section(u' ', 0, 0);
    EXPECT_TRUE(table.contains(QRegularExpression(QStringLiteral("7\\.100\\s+%1").arg(QRegularExpression::escape(tuned)))))
        << table.toStdString() << " / " << tuned.toStdString();
}

} // namespace
