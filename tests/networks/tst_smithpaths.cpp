// The seven matching panels draw their result on the Smith chart as a user
// and the automation mode see it: a labelled arc for each element from R1
// (or the line's load) that ends at the chart's centre, the reflection over
// the band around the design frequency, and the 2:1 SWR bandwidth; a refused
// entry leaves no path behind.
#include "PanelHarness.h"
#include "SmithChart.h"
#include "UserPanel.h"

#include <QApplication>
#include <QImage>
#include <QJsonArray>

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <vector>

namespace {

struct Case {
    const char* entry;
    std::vector<const char*> steps;
    std::vector<const char*> arcs; // the element labels, from R1 or the load
};

const Case kCases[] = {
    {"L Network", {"set:edln_r1=50", "set:edln_r2=200", "set:edln_freq=14", "click:btnln_compute"}, {"L", "C1"}},
    {"Reverse L Network", {"set:edrln_r1=12.5", "set:edrln_r2=50", "set:edrln_freq=7", "click:btnrln_compute"},
     {"C1", "L"}},
    {"Inverted L Network", {"set:ediln_r1=300", "set:ediln_r2=50", "set:ediln_freq=3.6", "click:btnils_compute"},
     {"C1", "L"}},
    {"Pi Network",
     {"set:edpi_r1=2000", "set:edpi_r2=50", "set:edpi_q=12", "set:edpi_freq=7", "click:btnswr_compute"},
     {"C1", "L", "C2"}},
    {"Split Capicator",
     {"set:edscn_r1=50", "set:edscn_r2=1000", "set:edscn_q=10", "set:edscn_freq=7", "click:btnscn_compute"},
     {"C2", "C1", "L"}},
    {"Three Element Network", {"set:edR1=50", "set:edR2=450", "set:edQ=5", "set:EdFreq=7", "click:btnCompute"},
     {"C1", "L", "C2"}},
    // Two short arcs by the centre, one over the other.
    {"L Network", {"set:edln_r1=50", "set:edln_r2=51", "set:edln_freq=1296", "click:btnln_compute"}, {"L", "C1"}},
    // R1 a quarter of R2: the path starts by the value of the 0.2 circle.
    {"L Network", {"set:edln_r1=50", "set:edln_r2=200", "set:edln_freq=1296", "click:btnln_compute"}, {"L", "C1"}},
    // The worked examples, whose names sit close to the rim's values.
    {"Pi Network",
     {"set:edpi_r1=2000", "set:edpi_r2=50", "set:edpi_q=12", "set:edpi_freq=7.1", "click:btnswr_compute"},
     {"C1", "L", "C2"}},
    {"Split Capicator",
     {"set:edscn_r1=50", "set:edscn_r2=600", "set:edscn_q=10", "set:edscn_freq=3.6", "click:btnscn_compute"},
     {"C2", "C1", "L"}},
    {"Transmission Line Matching",
     {"set:edtlm_rl=100", "set:edtlm_zx=0", "set:edtlm_zo=50", "set:edtlm_z1=75", "set:edtlm_freq=14.2",
      "pick:rgtlm_linetype=Regular polyethylene coaxial cable", "click:tlm_btnCalc"},
     {"L1", "L2"}},
};

QJsonArray tracesOf(const PanelHarness& h)
{
    return h.control(QStringLiteral("smithChart")).value(QStringLiteral("traces")).toArray();
}

TEST(SmithPaths, EachMatchingPanelDrawsItsPathToTheCentre)
{
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.entry);
        PanelHarness h(QString::fromLatin1(c.entry));
        for (const char* s : c.steps)
            h.step(QString::fromLatin1(s));
        ASSERT_TRUE(h.messages().empty()) << h.messages().front().toStdString();
        const QJsonArray traces = tracesOf(h);
        ASSERT_EQ(traces.size(), qsizetype(c.arcs.size() + 1)) << "an arc an element and the band";
        for (size_t i = 0; i < c.arcs.size(); ++i)
            EXPECT_EQ(traces[qsizetype(i)].toObject().value("name").toString(), QString::fromLatin1(c.arcs[i]));
        // Consecutive arcs join, and the last one ends at z = 1.
        for (qsizetype i = 1; i < qsizetype(c.arcs.size()); ++i) {
            const QJsonArray end = traces[i - 1].toObject().value("last").toArray();
            const QJsonArray start = traces[i].toObject().value("first").toArray();
            EXPECT_NEAR(end[0].toDouble(), start[0].toDouble(), 1e-9);
            EXPECT_NEAR(end[1].toDouble(), start[1].toDouble(), 1e-9);
        }
        const QJsonArray last = traces[qsizetype(c.arcs.size()) - 1].toObject().value("last").toArray();
        EXPECT_NEAR(last[0].toDouble(), 1, 1e-6);
        EXPECT_NEAR(last[1].toDouble(), 0, 1e-6);
        const QJsonObject band = traces.last().toObject();
        EXPECT_EQ(band.value("name").toString(), "Band");
        EXPECT_EQ(band.value("count").toInt(), 201);
        EXPECT_TRUE(h.text("lblBandwidth").startsWith("2:1 SWR bandwidth: ")) << h.text("lblBandwidth").toStdString();
    }
}

TEST(SmithPaths, TheLNetworkBandwidthIsWhereTheSwrReachesTwo)
{
    // 50 to 200 ohms at 14 MHz, Q = sqrt(3): the 2:1 band is read from the
    // ladder, and its edges lie either side of 14 MHz, roughly f0 / Q wide.
    PanelHarness h(QStringLiteral("L Network"));
    h.steps({"set:edln_r1=50", "set:edln_r2=200", "set:edln_freq=14", "click:btnln_compute"});
    const QString text = h.text("lblBandwidth").replace(QChar(0xa0), u' ');
    const QStringList words = text.split(u' ');
    ASSERT_GE(words.size(), 6) << text.toStdString();
    const double lower = words[3].toDouble(), upper = words[5].toDouble();
    EXPECT_LT(lower, 14);
    EXPECT_GT(upper, 14);
    EXPECT_NEAR((upper - lower) / (14 / std::sqrt(3.0)), 1, 0.5) << text.toStdString();
}

// The chart of each panel at the window's size and as saved: no label over
// another (a circle's value, an element's name), each inside the picture,
// and every arc of the path showing in its colour, also where a later arc
// walks the same circle (the three-element network's C1 under its L) or the
// band runs along it (the split capacitor's L).
TEST(SmithPaths, EveryArcAndLabelShows)
{
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.entry);
        PanelHarness h(QString::fromLatin1(c.entry));
        for (const char* s : c.steps)
            h.step(QString::fromLatin1(s));
        QApplication::processEvents();
        const auto* shown = h.form().currentPanel()->findChild<SmithChart*>(QStringLiteral("smithChart"));
        ASSERT_TRUE(shown);
        SmithChart chart(QStringLiteral("copy"));
        chart.setReference(shown->reference());
        for (const SmithChart::Trace& t : shown->traces())
            chart.setTrace(t);
        // As the panel shows it, as saved, and as small as the default window
        // makes it.
        for (const QSize size : {shown->size(), QSize(800, 800), QSize(340, 340), QSize(300, 300)}) {
            SCOPED_TRACE(size.width());
            ASSERT_GE(size.width(), 300) << "the chart has room to be read";
            chart.resize(size);
            const auto labels = chart.labelLayout(QSizeF(size));
            // No label over the ends of an arc (a resistive R1 sits by a circle's value).
            for (size_t a = 0; a < c.arcs.size(); ++a)
                for (const auto& z : {chart.traces()[a].z.front(), chart.traces()[a].z.back()}) {
                    const QRectF dot = QRectF(0, 0, 6, 6).translated(chart.pointOf(SmithChart::gammaOf(z)) - QPointF(3, 3));
                    for (const auto& label : labels)
                        EXPECT_FALSE(label.box.intersects(dot)) << label.text.toStdString() << " over an end of "
                                                                << c.arcs[a];
                }
            ASSERT_EQ(labels.size(), 15 + c.arcs.size()) << "five circle values, ten reactances, one name an arc";
            for (size_t i = 0; i < labels.size(); ++i) {
                if (labels[i].trace >= 0) {
                    EXPECT_TRUE(QRectF(QPointF(0, 0), QSizeF(size)).contains(labels[i].box))
                        << labels[i].text.toStdString();
                }
                for (size_t j = 0; j < i; ++j)
                    EXPECT_FALSE(labels[i].box.intersects(labels[j].box))
                        << labels[i].text.toStdString() << " over " << labels[j].text.toStdString();
            }
        }

        // Each arc's colour along at least half its length in pixels.
        chart.resize(800, 800);
        const QImage image = chart.grab().toImage();
        for (size_t a = 0; a < c.arcs.size(); ++a) {
            const SmithChart::Trace& arc = chart.traces()[a];
            double length = 0;
            for (size_t k = 1; k < arc.z.size(); ++k) {
                const QPointF d = chart.pointOf(SmithChart::gammaOf(arc.z[k])) - chart.pointOf(SmithChart::gammaOf(arc.z[k - 1]));
                length += std::hypot(d.x(), d.y());
            }
            int coloured = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    coloured += image.pixelColor(x, y).rgb() == arc.color.rgb() ? 1 : 0;
            EXPECT_GE(coloured, length / 2) << c.arcs[a] << " of " << length << " px";
        }
    }
}

// A band too narrow for five digits shows enough of them to tell its edges
// apart: an L network from 1 ohm to 1 Gohm at 14 MHz has a loaded Q of
// 31623. Its input, jXL + (R2 || -jXC1) with XL = Q R1 and XC1 = R2 / Q at
// 14 MHz, has an SWR of 2 at the edges shown.
TEST(SmithPaths, ANarrowBandShowsEdgesThatDiffer)
{
    PanelHarness h(QStringLiteral("L Network"));
    h.steps({"set:edln_r1=1", "set:edln_r2=1e9", "set:edln_freq=14", "click:btnln_compute"});
    // A wrapped line never parts a figure from its unit.
    EXPECT_FALSE(h.text("lblBandwidth").contains(QStringLiteral(" MHz"))) << h.text("lblBandwidth").toStdString();
    const QString text = h.text("lblBandwidth").replace(QChar(0xa0), u' ');
    const QStringList words = text.split(u' ');
    ASSERT_GE(words.size(), 8) << text.toStdString();
    EXPECT_NE(words[3], words[5]) << text.toStdString();
    const double q = std::sqrt(1e9 - 1), xl = q, xc = 1e9 / q, w0 = 2 * M_PI * 14e6;
    const auto swr = [&](double mhz) {
        const double w = 2 * M_PI * mhz * 1e6;
        const std::complex<double> shunt = 1.0 / (1.0 / 1e9 + std::complex<double>(0, w / w0 / xc));
        const std::complex<double> z = std::complex<double>(0, xl * w / w0) + shunt;
        const double g = std::abs((z - 1.0) / (z + 1.0));
        return (1 + g) / (1 - g);
    };
    EXPECT_NEAR(swr(words[3].toDouble()), 2, 0.05) << text.toStdString();
    EXPECT_NEAR(swr(words[5].toDouble()), 2, 0.05) << text.toStdString();
    EXPECT_LT(words[3].toDouble(), 14);
    EXPECT_GT(words[5].toDouble(), 14);
}

TEST(SmithPaths, ARefusedEntryClearsThePath)
{
    PanelHarness h(QStringLiteral("L Network"));
    h.steps({"set:edln_r1=50", "set:edln_r2=200", "set:edln_freq=14", "click:btnln_compute"});
    ASSERT_FALSE(tracesOf(h).isEmpty());
    h.steps({"set:edln_freq=1e300", "click:btnln_compute"});
    EXPECT_EQ(h.messages().size(), 1u);
    EXPECT_TRUE(tracesOf(h).isEmpty());
    EXPECT_TRUE(h.text("lblBandwidth").isEmpty());
}

} // namespace
