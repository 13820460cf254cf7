// The matching panels' export as a user meets it: after a compute, the
// netlist run in ngspice sees the input impedance the Touchstone file holds
// over the band the Smith chart shows, and the design matches at its
// frequency; the title line names the network with points in a comma
// locale. Before a compute, and after one that failed, there is nothing to
// export.
#include "PanelHarness.h"
#include "ScopedEnv.h"
#include "Touchstone.h"
#include "math/InputImpedance.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <complex>
#include <vector>

namespace {

struct PanelCase {
    const char* entry;
    std::vector<const char*> steps; // entries with a decimal comma, then the compute
    double designHz;
    double reference; // the source resistance: R2 for the L, pi and T forms, ZO for the line
    const char* title; // after "<name>: "
    const char* firstEntry; // also the name of the files
};

const PanelCase kPanels[] = {
    {"L Network",
     {"set:edln_r1=50", "set:edln_r2=200", "set:edln_freq=14,2", "click:btnln_compute"},
     14.2e6, 200, "L network, R1 50 ohms to R2 200 ohms at 14.2 MHz", "edln_r1"},
    {"Reverse L Network",
     {"set:edrln_r1=50", "set:edrln_r2=200", "set:edrln_freq=14,2", "click:btnrln_compute"},
     14.2e6, 200, "Reverse L network, R1 50 ohms to R2 200 ohms at 14.2 MHz", "edrln_r1"},
    {"Inverted L Network",
     {"set:ediln_r1=200", "set:ediln_r2=50", "set:ediln_freq=14,2", "click:btnils_compute"},
     14.2e6, 50, "Inverted L network, R1 200 ohms to R2 50 ohms at 14.2 MHz", "ediln_r1"},
    {"Pi Network",
     {"set:edpi_r1=2000", "set:edpi_r2=50", "set:edpi_q=12", "set:edpi_freq=7,1", "click:btnswr_compute"},
     7.1e6, 50, "Pi network, R1 2000 ohms to R2 50 ohms at 7.1 MHz, Q 12", "edpi_r1"},
    {"Split Capicator",
     {"set:edscn_r1=50", "set:edscn_r2=600", "set:edscn_q=10", "set:edscn_freq=3,6", "click:btnscn_compute"},
     3.6e6, 600, "Split-capacitor network, R1 50 ohms to R2 600 ohms at 3.6 MHz, Q 10", "edscn_r1"},
    {"Three Element Network",
     {"set:edR1=50", "set:edR2=500", "set:edQ=2,5", "set:EdFreq=7", "click:btnCompute"},
     7e6, 500, "Three-element network, R1 50 ohms to R2 500 ohms at 7 MHz, Q 2.5", "edR1"},
    {"Transmission Line Matching",
     {"set:edtlm_rl=100", "set:edtlm_zx=-25,5", "set:edtlm_zo=50", "set:edtlm_z1=75", "set:edtlm_freq=14,2",
      "pick:rgtlm_linetype=Regular polyethylene coaxial cable", "click:tlm_btnCalc"},
     14.2e6, 50, "Series-section transformer, load 100 - j25.5 ohms, ZO 50 ohms, Z1 75 ohms at 14.2 MHz",
     "edtlm_rl"},
};

void run(PanelHarness& h, const std::vector<const char*>& steps)
{
    for (const char* s : steps)
        h.step(QString::fromLatin1(s));
}

std::string readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : std::string();
}

TEST(MatchExport, EveryPanelExportsItsCircuitAsNgspiceSeesIt)
{
    QTemporaryDir documents;
    const ScopedEnv docs("FIELDKIT_DOCUMENTS_DIR", documents.path().toLocal8Bit());
    const ScopedLocale comma(QLocale(QLocale::German, QLocale::Germany));
    for (const PanelCase& c : kPanels) {
        SCOPED_TRACE(c.entry);
        PanelHarness h(QString::fromLatin1(c.entry));
        run(h, c.steps);
        const QString name = QString::fromLatin1(c.firstEntry);
        h.step(QStringLiteral("answer:") + name);
        h.step("click:btnExport");
        ASSERT_TRUE(h.errors().empty()) << h.errors().front().toStdString();
        const QString base = documents.path() + u'/' + name;
        ASSERT_EQ(h.messages().size(), 1u);
        EXPECT_EQ(h.messages().front(), QStringLiteral("Files Saved to: %1.cir and %2.s1p").arg(base, name));

        const std::string cir = readFile(base + QStringLiteral(".cir"));
        const std::string title = name.toStdString() + ": " + c.title;
        EXPECT_EQ(cir.substr(0, cir.find('\n')), "* " + title);
        const std::string s1pText = readFile(base + QStringLiteral(".s1p"));
        EXPECT_EQ(s1pText.substr(0, s1pText.find('\n')), "! " + title);
        const rf::OnePortFile s1p = rf::readTouchstone1Port(s1pText);
        ASSERT_TRUE(s1p.error.empty()) << s1p.error;
        EXPECT_EQ(s1p.impedance, c.reference);

        // The band the chart shows: the design frequency ± 20 % in 201 points.
        const auto simulated = simulatedInputImpedance(cir);
        ASSERT_EQ(simulated.size(), 201u) << cir;
        ASSERT_EQ(s1p.points.size(), 201u);
        EXPECT_NEAR(s1p.points.front().hz, 0.8 * c.designHz, 1e-3);
        EXPECT_NEAR(s1p.points.back().hz, 1.2 * c.designHz, 1e-3);
        for (std::size_t k = 0; k < simulated.size(); k += 10) {
            const std::complex<double> s = s1p.points[k].s11;
            const std::complex<double> z = c.reference * (1.0 + s) / (1.0 - s);
            EXPECT_NEAR(simulated[k].first, s1p.points[k].hz, 1e-6 * c.designHz) << k;
            EXPECT_LT(std::abs(simulated[k].second - z), 1e-4 * std::abs(z)) << k << ": " << simulated[k].second;
        }
        EXPECT_NEAR(s1p.points[100].hz, c.designHz, 1e-3);
        EXPECT_LT(std::abs(s1p.points[100].s11), 1e-6) << "matched at the design frequency";
    }
}

// Nothing older than the entries is exported: not before a compute, and not
// after a compute that failed.
TEST(MatchExport, NothingToExportBeforeACompute)
{
    QTemporaryDir documents;
    const ScopedEnv docs("FIELDKIT_DOCUMENTS_DIR", documents.path().toLocal8Bit());
    const ScopedLocale comma(QLocale(QLocale::German, QLocale::Germany));
    const QString refusal = QStringLiteral("There is no network to export yet: press Compute first");
    for (const PanelCase& c : kPanels) {
        SCOPED_TRACE(c.entry);
        PanelHarness h(QString::fromLatin1(c.entry));
        h.step("click:btnExport");
        EXPECT_EQ(h.messages(), std::vector<QString>{refusal});

        run(h, c.steps);
        ASSERT_EQ(h.messages().size(), 1u) << "the compute succeeds";
        h.step(QStringLiteral("set:%1=x").arg(QString::fromLatin1(c.firstEntry)));
        h.step(QString::fromLatin1(c.steps.back()));
        h.ui().clear();
        h.step("click:btnExport");
        EXPECT_EQ(h.messages(), std::vector<QString>{refusal});
        EXPECT_TRUE(h.ui().texts(QStringLiteral("dialog")).empty()) << "no name is asked";
    }
    EXPECT_TRUE(QDir(documents.path()).isEmpty());
}

} // namespace
