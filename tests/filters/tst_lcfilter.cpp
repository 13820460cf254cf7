// The LC Filter Designer as a user meets it: a design from the mask shows
// its order, its drawing, both curves and the readouts of the response
// chosen; its export is one circuit in the schematic and the netlist; an
// entry that makes no filter is refused at that entry.
#include "Chart.h"
#include "PanelHarness.h"
#include "SimulatorFolder.h"
#include "UserPanel.h"

#include <QJsonArray>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <cmath>
#include <map>

namespace {

// name -> value of every part line of a netlist, or of a schematic's
// "SYMATTR InstName" / "SYMATTR Value" pairs (the suffixes p, n, u read).
std::map<QString, double> netlistParts(const QString& cir)
{
    std::map<QString, double> parts;
    static const QRegularExpression line(QStringLiteral("^([CL]\\d+) \\S+ \\S+ (\\S+)$"),
                                         QRegularExpression::MultilineOption);
    for (auto m = line.globalMatch(cir); m.hasNext();) {
        const auto match = m.next();
        parts[match.captured(1)] = match.captured(2).toDouble();
    }
    return parts;
}

std::map<QString, double> schematicParts(const QString& asc)
{
    std::map<QString, double> parts;
    static const QRegularExpression pair(QStringLiteral("SYMATTR InstName ([CL]\\d+)\\nSYMATTR Value ([0-9.]+)([pnu])"));
    for (auto m = pair.globalMatch(asc); m.hasNext();) {
        const auto match = m.next();
        const double scale = match.captured(3) == u"p" ? 1e-12 : match.captured(3) == u"n" ? 1e-9 : 1e-6;
        parts[match.captured(1)] = match.captured(2).toDouble() * scale;
    }
    return parts;
}

TEST(LcFilterPanel, AChebyshevFromTheMaskShowsItsOrderDrawingAndResponse)
{
    PanelHarness h(QStringLiteral("LC Filter Designer"));
    h.steps({"pick:cbResponse=Low pass", "pick:cbFamily=Chebyshev", "set:edRipple=0.1", "set:edPassEdge=7.3",
             "set:edStopEdge=14", "set:edStopAtten=50", "click:btnDesign"});
    ASSERT_TRUE(h.messages().empty()) << h.messages().front().toStdString();
    // A Chebyshev of order n is down A dB at w where cosh(n acosh w) = sqrt((10^(A/10) - 1) / eps^2):
    // 0.1 dB ripple, 14 / 7.3: order 6 gives 47.2 dB, order 7 gives 54.8 dB.
    EXPECT_TRUE(h.text("lblOrder").startsWith(QStringLiteral("Order 7, the least for the mask: 54.8 dB"))) << h.text("lblOrder").toStdString();
    const QJsonArray parts = h.control("imgSchematic").value(QStringLiteral("parts")).toArray();
    EXPECT_EQ(parts.size(), 7);
    // 3 dB down where eps^2 T7(w)^2 = 10^0.3 - 1, T7(w) = cosh(7 acosh w).
    const double eps = std::sqrt(std::pow(10.0, 0.01) - 1);
    const double cutoff = 7.3 * std::cosh(std::acosh(std::sqrt(std::pow(10.0, 0.3) - 1) / eps) / 7);
    EXPECT_NEAR(h.text("lblIdealCutoff").section(u' ', 0, 0).toDouble(), cutoff, 1e-4);
    EXPECT_EQ(h.text("lblIdealRipple"), QStringLiteral("0.10 dB"));
    const Chart* chart = h.form().currentPanel()->findChild<Chart*>(QStringLiteral("Chart1"));
    ASSERT_TRUE(chart);
    // Drawn from each pixel column's lowest and highest of the 2,901 points.
    EXPECT_GT(chart->series(0)->count(), 100);
    EXPECT_LE(chart->series(0)->count(), 2901);
}

TEST(LcFilterPanel, OpenedAgainItCarriesOnWithItsDesign)
{
    PanelHarness h(QStringLiteral("LC Filter Designer"));
    h.steps({"pick:cbResponse=Band pass", "pick:cbFamily=Butterworth", "set:edCentre=14.2", "set:edBandwidth=0.5",
             "set:edStopEdge=", "set:edOrder=4", "click:btnDesign"});
    const QString order = h.text("lblOrder");
    const QJsonArray parts = h.control("imgSchematic").value(QStringLiteral("parts")).toArray();
    ASSERT_EQ(parts.size(), 8);
    h.steps({"open:SWR", "open:LC Filter Designer"});
    EXPECT_TRUE(h.messages().empty());
    EXPECT_EQ(h.text("lblOrder"), order);
    EXPECT_EQ(h.control("imgSchematic").value(QStringLiteral("parts")).toArray(), parts);
    EXPECT_EQ(h.control("cbResponse").value(QStringLiteral("current")).toString(), QStringLiteral("Band pass"));
    EXPECT_EQ(h.text("edOrder"), QStringLiteral("4"));
    EXPECT_EQ(h.text("edStopEdge"), QString());
}

TEST(LcFilterPanel, EveryResponseExportsOneCircuitInTheSchematicAndTheNetlist)
{
    SimulatorFolder sim;
    struct Case {
        const char* name;
        std::vector<const char*> steps;
        const char* firstReadout;
    };
    const Case cases[] = {
        {"hp", {"pick:cbResponse=High pass", "pick:cbFamily=Elliptic", "set:edPassEdge=3.5", "set:edOrder=5"},
         "lblIdealCutoff"},
        {"bs", {"pick:cbResponse=Band stop", "pick:cbFamily=Butterworth", "set:edCentre=7.1", "set:edBandwidth=1",
                "set:edOrder=5"},
         "lblIdealLowerEdge"},
        {"bp", {"pick:cbResponse=Band pass", "pick:cbBandPassForm=Lumped", "pick:cbFamily=Bessel",
                "set:edCentre=14.2", "set:edBandwidth=1", "set:edOrder=4", "pick:cbForm=Minimum C"},
         "lblIdealUpperEdge"},
        {"ebp", {"pick:cbResponse=Band pass", "pick:cbBandPassForm=Lumped", "pick:cbFamily=Elliptic",
                 "pick:cbForm=Minimum L", "set:edCentre=14.2", "set:edBandwidth=0.5", "set:edOrder=5"},
         "lblIdealLowerEdge"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PanelHarness h(QStringLiteral("LC Filter Designer"));
        for (const char* s : c.steps)
            h.step(QString::fromLatin1(s));
        // No mask: the order is typed.
        h.steps({"set:edStopEdge=", "click:btnDesign", "pick:cbCapSeries=Exact"});
        h.step(QStringLiteral("answer:%1").arg(QString::fromLatin1(c.name)));
        h.step("click:btnExport");
        ASSERT_TRUE(h.messages().empty()) << h.messages().front().toStdString();
        EXPECT_NE(h.text(QString::fromLatin1(c.firstReadout)), QStringLiteral("-"));
        const QString asc = sim.read(QString::fromLatin1(c.name) + QStringLiteral(".asc"));
        const QString cir = sim.read(QString::fromLatin1(c.name) + QStringLiteral(".cir"));
        EXPECT_FALSE(asc.contains(QRegularExpression(QStringLiteral("%[A-Z0-9]+%")))) << asc.toStdString();
        const auto drawn = schematicParts(asc), listed = netlistParts(cir);
        ASSERT_FALSE(listed.empty()) << cir.toStdString();
        ASSERT_EQ(drawn.size(), listed.size()) << asc.toStdString();
        for (const auto& [name, value] : listed)
            EXPECT_NEAR(drawn.at(name) / value, 1, 5.1e-4) << name.toStdString();
        EXPECT_EQ(h.control("imgSchematic").value(QStringLiteral("parts")).toArray().size(), int(listed.size()));
        EXPECT_FALSE(sim.read(QString::fromLatin1(c.name) + QStringLiteral(".s2p")).isEmpty());
    }
}

TEST(LcFilterPanel, AnEntryThatMakesNoFilterIsRefusedThere)
{
    struct Row {
        std::vector<const char*> steps;
        const char* message;
        const char* focus;
    };
    const Row rows[] = {
        {{"set:edOrder=31"}, "The order of a Chebyshev filter must be a whole number from 1 to 30, try again", "edOrder"},
        {{"set:edOrder=2.5"}, "The order must be a whole number, try again", "edOrder"},
        {{"set:edStopEdge=5"}, "The stop-band edge must lie in the stop band, beyond the pass band's edge, try again",
         "edStopEdge"},
        {{"set:edPassEdge=abc"}, "The pass-band edge is not a numerical value, try again", "edPassEdge"},
        {{"pick:cbFamily=Elliptic", "pick:cbResponse=Band pass", "pick:cbForm=Minimum C", "set:edOrder=5"},
         "An elliptic band pass or band stop in the minimum-C form would need a tank in series with a resonator to "
         "ground in each arm: choose the minimum-L form",
         nullptr},
        {{"pick:cbFamily=Elliptic", "pick:cbResponse=Band pass", "pick:cbBandPassForm=Top-C coupled",
          "set:edOrder=5"},
         "A coupled-resonator band pass is made from an all-pole family: choose another family or the lumped form",
         nullptr},
    };
    for (const Row& r : rows) {
        PanelHarness h(QStringLiteral("LC Filter Designer"));
        for (const char* s : r.steps)
            h.step(QString::fromLatin1(s));
        h.step("click:btnDesign");
        ASSERT_EQ(h.messages().size(), 1u) << r.message;
        EXPECT_EQ(h.messages().front(), QString::fromLatin1(r.message));
        if (r.focus) {
            EXPECT_EQ(h.focus(), QString::fromLatin1(r.focus));
        }
        EXPECT_EQ(h.control("imgSchematic").value(QStringLiteral("parts")).toArray().size(), 0);
    }
}

} // namespace
