// "Smith Chart Matching" as a user meets it: every network of a complex load
// drawn on the chart from the load to the source (series parts on circles of
// constant resistance, shunt parts on circles of constant conductance),
// exported as a netlist that ngspice finds matched and a Touchstone file that
// reads back as the chart's band; loads from a one-port file; the loads no
// network can match, refused with their messages.
#include "PanelHarness.h"
#include "ScopedEnv.h"
#include "SmithChart.h"
#include "Touchstone.h"
#include "UserPanel.h"
#include "WholeText.h"
#include "math/InputImpedance.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QListWidget>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <map>

namespace {

using Complex = std::complex<double>;

// A load in two forms: r and x are the texts typed into the panel, ohms and reactance the same
// values for the arithmetic here, so each pair must agree. For 25 - j40 the conductance is 25 /
// (625 + 1600) = 0.0112, below 1/50, and R is below 50, so both orders work with two networks
// each: four. For 50 + j50 solutions coincide, since a series -j50 matches alone, and two distinct
// networks remain.
struct LoadCase {
    const char* name;
    const char* r;
    const char* x;
    double ohms, reactance;
    int networks; // from the circle criteria: series first needs R <= 50, shunt first G <= 1/50
};

// At 14 MHz into 50 ohms.
const LoadCase kLoads[] = {
    {"capacitive-inside", "25", "-40", 25, -40, 4},
    {"inductive-high", "200", "100", 200, 100, 2},
    {"low-resistance", "10", "0", 10, 0, 2},
    {"on-the-1-circle", "50", "50", 50, 50, 2},
    {"nearly-reactive", "3", "-1000", 3, -1000, 4},
};

// Reflection coefficient of an impedance already divided by the reference. A match, z = 1, gives 0
// and a short circuit gives -1. Passing ohms instead of the normalised value would give a wrong
// result without any error.
Complex gammaOf(Complex z)
{
    return (z - 1.0) / (z + 1.0);
}

// Types the load as text, so the panel's own number reading is exercised, and fixes the source and
// frequency that the network counts in kLoads rely on. It can be called again on the same panel to
// replace the load.
void compute(PanelHarness& h, const LoadCase& c)
{
    h.step(QStringLiteral("set:edLoadR=%1").arg(QString::fromLatin1(c.r)));
    h.step(QStringLiteral("set:edLoadX=%1").arg(QString::fromLatin1(c.x)));
    h.steps({"set:edSourceR=50", "set:edFreq=14", "click:btnCompute"});
}

// Returns null when no trace has the name, so callers assert the pointer before using it.
const SmithChart::Trace* traceNamed(const SmithChart* chart, const QString& name)
{
    for (const SmithChart::Trace& t : chart->traces())
        if (t.name == name)
            return &t;
    return nullptr;
}

// A file that cannot be opened gives the same empty string as an empty file. Callers therefore
// assert that the text is not empty before comparing or simulating it.
QString readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

TEST(SmithMatchPanel, EveryNetworkIsDrawnFromTheLoadToTheSourceAndExportedMatched)
{
    QTemporaryDir documents;
    // Sends the export to a temporary folder, from which the files are read back below.
    const ScopedEnv docs("FIELDKIT_DOCUMENTS_DIR", documents.path().toLocal8Bit());
    for (const LoadCase& c : kLoads) {
        SCOPED_TRACE(c.name);
        PanelHarness h(QStringLiteral("Smith Chart Matching"));
        compute(h, c);
        ASSERT_TRUE(h.messages().empty()) << h.messages().front().toStdString();
        const auto* list = h.form().findChild<QListWidget*>(QStringLiteral("lbSolutions"));
        const auto* chart = h.form().findChild<SmithChart*>(QStringLiteral("smithChart"));
        ASSERT_TRUE(list && chart);
        // Asserted rather than expected, because the loop below walks the rows of this list.
        ASSERT_EQ(list->count(), c.networks);
        EXPECT_EQ(list->currentRow(), 0) << "the first network is picked";
        // The arithmetic below divides ohms by 50, which holds only while the chart is normalised
        // to the source resistance.
        EXPECT_DOUBLE_EQ(chart->reference(), 50);

        for (int row = 0; row < list->count(); ++row) {
            const QString item = list->item(row)->text();
            SCOPED_TRACE(item.toStdString());
            // Picking a row makes the chart show that network, so the traces have to be looked up
            // again after each pick.
            h.step(QStringLiteral("pick:lbSolutions=#%1").arg(row));
            EXPECT_TRUE(h.text("lblBandwidth").startsWith(QStringLiteral("2:1 SWR bandwidth: "))) << h.text("lblBandwidth").toStdString();
            EXPECT_TRUE(item.contains(QStringLiteral("2:1 bandwidth ")));

            // Each part's arc: "L1 series 0.739 uH" in the list, trace "L1" on the chart.
            Complex previousEnd(c.ohms / 50, c.reactance / 50);
            // Counts the parts walked. One is enough, because a load on the r = 1 circle can be
            // matched by a single series part.
            int arcs = 0;
            // The parts stand before the semicolon, separated by a comma and a space. Each is
            // split on spaces, so "L1 series 0.739 uH" gives the trace name in word 0 and the kind
            // of connection in word 1.
            for (const QString& part : item.section(u';', 0, 0).split(QStringLiteral(", "))) {
                const QStringList words = part.split(u' ');
                ASSERT_GE(words.size(), 3) << part.toStdString();
                const SmithChart::Trace* t = traceNamed(chart, words[0]);
                ASSERT_NE(t, nullptr) << words[0].toStdString();
                ASSERT_GE(t->z.size(), 2u);
                const bool series = words[1] == u"series";
                EXPECT_TRUE(series || words[1] == u"shunt");
                EXPECT_LT(std::abs(t->z.front() - previousEnd), 1e-9) << "the arc starts where the last ended";
                for (const Complex& z : t->z) {
                    if (series) {
                        // The tolerance grows with the resistance above 1 and stays at 1e-9 below
                        // it, so rounding on large values does not fail the check.
                        EXPECT_NEAR(z.real(), t->z.front().real(), 1e-9 * std::max(1.0, t->z.front().real()));
                    } else {
                        // Along a shunt part the impedance changes in both components, so the
                        // constant quantity is looked for in the admittance 1 / z.
                        EXPECT_NEAR((1.0 / z).real(), (1.0 / t->z.front()).real(), 1e-9);
                    }
                }
                previousEnd = t->z.back();
                ++arcs;
            }
            EXPECT_GE(arcs, 1);
            // A normalised impedance of 1 has a reflection of 0, so the distance from the chart's
            // centre measures the remaining mismatch.
            EXPECT_LT(std::abs(gammaOf(previousEnd)), 1e-9) << "the path ends at the source resistance";

            // Export: the netlist in ngspice sees 50 ohms at the design frequency.
            const QString name = QStringLiteral("%1-%2").arg(QString::fromLatin1(c.name)).arg(row);
            // The answer is queued before the click because the export asks for a name while the
            // click is being handled. Load name and row make each name unique, so the question
            // about replacing files does not come up here.
            h.step(QStringLiteral("answer:") + name);
            h.step("click:btnExport");
            // Only errors are checked, since a successful export itself posts a message saying
            // where the files were saved.
            ASSERT_TRUE(h.errors().empty()) << h.errors().front().toStdString();
            const QString base = documents.path() + u'/' + name;
            const QString cir = readFile(base + QStringLiteral(".cir"));
            ASSERT_FALSE(cir.isEmpty());
            const auto simulated = simulatedInputImpedance(cir.toStdString());
            ASSERT_EQ(simulated.size(), 201u) << cir.toStdString();
            // The middle of 201 points is index 100. The band runs from 0.8 to 1.2 times 14 MHz,
            // so the step is 5.6 / 200 = 0.028 MHz and point 100 falls on 11.2 + 2.8 = 14 MHz.
            const auto& centre = simulated[100];
            EXPECT_NEAR(centre.first, 14e6, 1);
            EXPECT_NEAR(centre.second.real(), 50, 0.05) << cir.toStdString();
            EXPECT_NEAR(centre.second.imag(), 0, 0.05) << cir.toStdString();

            // The Touchstone file reads back as the chart's band, point for point.
            const rf::OnePortFile s1p = rf::readTouchstone1Port(readFile(base + QStringLiteral(".s1p")).toStdString());
            ASSERT_TRUE(s1p.error.empty()) << s1p.error;
            EXPECT_DOUBLE_EQ(s1p.impedance, 50);
            const SmithChart::Trace* band = traceNamed(chart, QStringLiteral("Band"));
            ASSERT_NE(band, nullptr);
            // The sizes must agree before the loops below use one index for both lists.
            ASSERT_EQ(s1p.points.size(), band->z.size());
            EXPECT_NEAR(s1p.points.front().hz, 0.8 * 14e6, 1e-3);
            EXPECT_NEAR(s1p.points.back().hz, 1.2 * 14e6, 1e-3);
            // The file holds reflection coefficients and the trace holds normalised impedances, so
            // the trace is converted before the two are compared.
            for (size_t k = 0; k < band->z.size(); ++k)
                EXPECT_LT(std::abs(s1p.points[k].s11 - gammaOf(band->z[k])), 1e-12) << k;
            // And ngspice's impedance over the band is the chart's band.
            for (size_t k = 0; k < band->z.size(); k += 50)
                EXPECT_LT(std::abs(simulated[k].second / 50.0 - band->z[k]), 1e-3 * std::abs(band->z[k])) << k;
        }
    }
}

TEST(SmithMatchPanel, LoadsNoNetworkCanMatchAreRefusedWithTheFieldFocused)
{
    struct Row {
        const char* name;
        const char* r;
        const char* x;
        const char* source;
        const char* freq;
        const char* message;
        const char* focus;
    };
    // The rows also fix which check wins. R = 0 with X = -1e15 is reported as an open circuit with
    // the focus on X, not as a load without resistance, and R = 0 with X = 0 is a short. Empty
    // fields are refused as not numerical instead of being read as zero.
    const Row rows[] = {
        {"short", "0", "0", "50", "14", "The load is a short circuit: no network can match it", "edLoadR"},
        {"open", "1e300", "1e300", "50", "14", "The load is an open circuit: no network can match it", "edLoadR"},
        {"open on the rim", "0", "-1e15", "50", "14", "The load is an open circuit: no network can match it",
         "edLoadX"},
        // A lossless network before a lossless load takes no power: refused.
        {"rim", "0", "50", "50", "14",
         "The load has no resistance (R = 0): a pure reactance takes no power and no network can match it", "edLoadR"},
        {"negative R", "-1", "5", "50", "14", "Load R must not be negative, try again", "edLoadR"},
        {"source zero", "25", "-40", "0", "14", "Source R must be greater than zero, try again", "edSourceR"},
        {"frequency negative", "25", "-40", "50", "-14", "Frequency must be greater than zero, try again", "edFreq"},
        {"letters in X", "25", "abc", "50", "14", "Load X is not a numerical value, try again", "edLoadX"},
        {"empty R", "", "1", "50", "14", "Load R is not a numerical value, try again", "edLoadR"},
        {"empty frequency", "25", "1", "50", "", "Frequency is not a numerical value, try again", "edFreq"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        PanelHarness h(QStringLiteral("Smith Chart Matching"));
        // A good load is computed first, so the refusal is tested on a panel that already shows
        // four networks. The count of one message below also shows that this first compute was
        // silent.
        compute(h, kLoads[0]);
        ASSERT_EQ(h.control("lbSolutions").value(QStringLiteral("items")).toArray().size(), 4);
        h.step(QStringLiteral("set:edLoadR=%1").arg(QString::fromLatin1(row.r)));
        h.step(QStringLiteral("set:edLoadX=%1").arg(QString::fromLatin1(row.x)));
        h.step(QStringLiteral("set:edSourceR=%1").arg(QString::fromLatin1(row.source)));
        h.step(QStringLiteral("set:edFreq=%1").arg(QString::fromLatin1(row.freq)));
        h.step("click:btnCompute");
        ASSERT_EQ(h.messages().size(), 1u);
        EXPECT_EQ(h.messages().front().toStdString(), row.message);
        EXPECT_EQ(h.focus().toStdString(), row.focus);
        EXPECT_TRUE(h.errors().empty());
    }
}

TEST(SmithMatchPanel, ExportNamesAreCheckedAsTheFilterExportChecksThem)
{
    QTemporaryDir documents;
    const ScopedEnv docs("FIELDKIT_DOCUMENTS_DIR", documents.path().toLocal8Bit());
    PanelHarness h(QStringLiteral("Smith Chart Matching"));
    h.step("click:btnExport");
    ASSERT_EQ(h.messages().size(), 1u);
    EXPECT_EQ(h.messages().back(), QStringLiteral("There is no network to export yet: press Compute first"));
    EXPECT_TRUE(h.ui().texts(QStringLiteral("dialog")).empty()) << "no name is asked before there is a network";
    // One compute serves all the rows below, so a refused name must leave the network available
    // for the next export.
    compute(h, kLoads[1]);
    struct Row {
        const char* typed;
        const char* message; // none: written as "kept"
    };
    // The last row is accepted: the surrounding spaces and the extension, whatever its case, are
    // dropped, and the files become kept.cir and kept.s1p.
    for (const Row& row : {Row{"   ", "The name is blank: enter a name for the network's files"},
                           Row{"../up", "The name \"../up\" may not contain \"/\", \"\\\" or \"..\": enter a plain file name"},
                           Row{"a\\b", "The name \"a\\b\" may not contain \"/\", \"\\\" or \"..\": enter a plain file name"},
                           Row{" kept.CIR ", nullptr}}) {
        SCOPED_TRACE(row.typed);
        // Clears the messages of the previous round, so that the count of one applies to this name
        // alone. The accepted name also produces one message.
        h.ui().clear();
        h.step(QStringLiteral("answer:") + QString::fromLatin1(row.typed));
        h.step("click:btnExport");
        ASSERT_EQ(h.messages().size(), 1u);
        if (row.message) {
            EXPECT_EQ(h.messages().front().toStdString(), row.message);
        }
    }
    // QDir lists by name by default, so the joined text is stable. The exact list also shows that
    // the refused names left no file in the folder.
    EXPECT_EQ(QDir(documents.path()).entryList(QDir::Files).join(u' ').toStdString(), "kept.cir kept.s1p");
    h.ui().clear();
    h.steps({"cancel", "click:btnExport"});
    EXPECT_TRUE(h.messages().empty()) << "a cancelled name writes nothing and says nothing";
}

// The netlist and the Touchstone file are one export: asked about together
// before they are replaced, and kept together when the answer is No.
TEST(SmithMatchPanel, ExportAsksBeforeReplacingItsFiles)
{
    QTemporaryDir documents;
    const ScopedEnv docs("FIELDKIT_DOCUMENTS_DIR", documents.path().toLocal8Bit());
    PanelHarness h(QStringLiteral("Smith Chart Matching"));
    compute(h, kLoads[0]);
    h.steps({"answer:net", "click:btnExport"});
    const QString base = documents.path() + QStringLiteral("/net");
    const QString cir = readFile(base + QStringLiteral(".cir"));
    const QString s1p = readFile(base + QStringLiteral(".s1p"));
    ASSERT_FALSE(cir.isEmpty());
    ASSERT_FALSE(s1p.isEmpty());

    // A different load gives different file contents. Without it, the later comparisons could not
    // tell a kept file from a replaced one.
    compute(h, kLoads[1]);
    h.ui().clear();
    // The No has to be queued before the click, because the question is asked and answered while
    // the export runs.
    h.ui().queueButton(mbNo);
    h.steps({"answer:net", "click:btnExport"});
    // The list holds the question and nothing else, so no message about saved files follows a No.
    EXPECT_EQ(h.messages(), std::vector<QString>{QStringLiteral("\"net.cir\" and \"net.s1p\" already exist in %1. "
                                                                "Replace them?")
                                                     .arg(QDir::toNativeSeparators(documents.path()))});
    EXPECT_EQ(readFile(base + QStringLiteral(".cir")), cir);
    EXPECT_EQ(readFile(base + QStringLiteral(".s1p")), s1p);

    h.ui().clear();
    // No button is queued this time, and the replacement goes ahead: the question is followed by
    // the saved message, and both files change.
    h.steps({"answer:net", "click:btnExport"});
    ASSERT_EQ(h.messages().size(), 2u);
    EXPECT_TRUE(h.messages()[1].startsWith(QStringLiteral("Files Saved to: "))) << h.messages()[1].toStdString();
    EXPECT_NE(readFile(base + QStringLiteral(".cir")), cir);
    EXPECT_NE(readFile(base + QStringLiteral(".s1p")), s1p);
}

// A file as another program writes it: MHz, magnitude and angle, a 75-ohm
// reference. Its points are 25 - j40 at 14 MHz and 200 + j100 at 21 MHz,
// worked out here as S11 = (Z - 75) / (Z + 75).
TEST(SmithMatchPanel, APointOfAOnePortFileFillsTheLoadAndTheFrequency)
{
    QTemporaryDir dir;
    // Magnitude and angle in degrees, as the MA format has them. For 25 - j40 this is (-50 - j40)
    // / (100 - j40), about 0.594 at -119.5 degrees. Seventeen significant digits carry a double
    // through text without loss.
    const auto ma = [](Complex z) {
        const Complex s = (z - 75.0) / (z + 75.0);
        return QStringLiteral("%1 %2").arg(std::abs(s), 0, 'g', 17).arg(std::arg(s) * 180 / M_PI, 0, 'g', 17);
    };
    const QString path = dir.filePath(QStringLiteral("antenna.s1p"));
    {
        // The inner block closes the file at its end, which flushes the text to disk before the
        // panel opens it.
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QStringLiteral("! measured\n# MHz S MA R 75\n14 %1\n21 %2\n")
                    .arg(ma({25, -40}), ma({200, 100}))
                    .toUtf8());
    }
    PanelHarness h(QStringLiteral("Smith Chart Matching"));
    h.step(QStringLiteral("answer:") + path);
    h.step("click:btnOpenS1p");
    ASSERT_TRUE(h.messages().empty()) << h.messages().front().toStdString();
    EXPECT_EQ(h.control("cbS1pFreq").value(QStringLiteral("items")).toArray().size(), 2);
    // The first point is taken as soon as the file is opened. The load comes out right only if the
    // file's 75-ohm reference is used, not the 50 ohms of the other tests.
    EXPECT_NEAR(h.text("edLoadR").toDouble(), 25, 1e-9);
    EXPECT_NEAR(h.text("edLoadX").toDouble(), -40, 1e-9);
    EXPECT_EQ(h.text("edFreq"), QStringLiteral("14"));
    // Known to the file's seventeen digits: no arithmetic shows through.
    EXPECT_EQ(h.text("edLoadR"), QStringLiteral("25"));
    EXPECT_EQ(h.text("edLoadX"), QStringLiteral("-40"));
    // Choosing another point refills the load and the frequency together, so the three fields
    // describe the same line of the file.
    h.step("pick:cbS1pFreq=#1");
    EXPECT_NEAR(h.text("edLoadR").toDouble(), 200, 1e-9);
    EXPECT_NEAR(h.text("edLoadX").toDouble(), 100, 1e-9);
    EXPECT_EQ(h.text("edFreq"), QStringLiteral("21"));
    // Source R is not typed in this test, so the compute relies on the value the panel starts
    // with.
    h.step("click:btnCompute");
    EXPECT_EQ(h.control("lbSolutions").value(QStringLiteral("items")).toArray().size(), 2);

    // A file that is not one is said so, and the list of points stays.
    const QString bad = dir.filePath(QStringLiteral("bad.s1p"));
    {
        QFile f(bad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("# MHz S MA R 50\n14 abc 3\n");
    }
    h.step(QStringLiteral("answer:") + bad);
    h.step("click:btnOpenS1p");
    ASSERT_EQ(h.messages().size(), 1u);
    EXPECT_TRUE(h.messages().front().contains(QStringLiteral("is not a one-port Touchstone file"))) << h.messages().front().toStdString();
    // Both points of the first file are still listed after the refusal.
    EXPECT_EQ(h.control("cbS1pFreq").value(QStringLiteral("items")).toArray().size(), 2);
}

// Writes the file and opens it with "Open .s1p".
void openFile(PanelHarness& h, const QString& path, const QByteArray& text)
{
    QFile f(path);
    // A failed ASSERT leaves only this helper, not the test that called it, so the caller carries
    // on with its own checks. Truncating matters because the tests reuse one path for several
    // texts.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text);
    f.close();
    h.step(QStringLiteral("answer:") + path);
    h.step("click:btnOpenS1p");
}

// Files at the edges: an open, a load on the rim, negative resistances and
// the forms other programs write, each taken as it is written (the loads
// worked out here from Z = Z0 (1 + S)/(1 - S) and Z = Z0 / y), and files
// that are not one-port files of version 1, refused with a short reason.
TEST(SmithMatchPanel, OnePortFilesAtTheEdges)
{
    struct Row {
        const char* name;
        QByteArray text;
        const char* loaded;   // the message on loading, or none
        const char* r;        // the fields filled
        const char* x;
        const char* computed; // the message of Compute, or none
    };
    // Z and Y numbers are relative to the reference: -0.5 and 0.2 with R 50 are -25 and 10 ohms,
    // and y = -1 gives 50 / -1 = -50 ohms. Negative resistances are loaded as written and refused
    // only by Compute. With X at -1234.56789012, R is shown to the same eight decimals, as
    // 0.12345679.
    const Row rows[] = {
        {"an open given as Y", "# MHz Y RI R 50\n14 0 0\n", "The load is an open circuit: no network can match it",
         nullptr, nullptr, nullptr},
        // S = 1 at -60 degrees: Z = -j50 sqrt(3) = -j86.6 to the four digits kept at least.
        {"on the rim", "# MHz S MA R 50\n14 1 -60\n", nullptr, "0", "-86.6",
         "The load has no resistance (R = 0): a pure reactance takes no power and no network can match it"},
        {"a negative R given as Z", "# MHz Z RI R 50\n14 -0.5 0.2\n", nullptr, "-25", "10",
         "Load R must not be negative, try again"},
        {"minus the reference given as Y", "# MHz Y RI R 50\n14 -1 0\n", nullptr, "-50", "0",
         "Load R must not be negative, try again"},
        // (1.1 - j0.2)/(0.9 + j0.2) = (0.95 - j0.4)/0.85: 55.882 - j23.529 ohms.
        {"numbers with a plus sign", "# MHz S RI R 50\n+14.000 +0.1 -0.2\n", nullptr, "55.88", "-23.53", nullptr},
        // Twelve digits, the most a file's load keeps, shown whole with the sign.
        {"twelve digits", "# MHz Z RI R 1\n14 0.123456789012 -1234.56789012\n", nullptr, "0.12345679",
         "-1234.56789012", nullptr},
        {"twelve digits of a small load", "# MHz Z RI R 1\n14 1.23456789012e-5 -1.23456789012e-5\n", nullptr,
         "0.0000123456789012", "-0.0000123456789012", nullptr},
    };
    QTemporaryDir dir;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        PanelHarness h(QStringLiteral("Smith Chart Matching"));
        const QString path = dir.filePath(QStringLiteral("edge.s1p"));
        openFile(h, path, row.text);
        EXPECT_EQ(h.messages(), row.loaded ? std::vector<QString>{QString::fromLatin1(row.loaded)} : std::vector<QString>{});
        // A row without field values ends here: the open circuit has no finite load to show or
        // compute.
        if (row.r) {
            EXPECT_EQ(h.text("edLoadR").toStdString(), row.r);
            EXPECT_EQ(h.text("edLoadX").toStdString(), row.x);
            EXPECT_EQ(h.text("edFreq"), QStringLiteral("14"));
            // Lets pending layout events run before the two boxes are examined, so the check sees
            // them at their final size.
            QApplication::processEvents();
            for (const char* box : {"edLoadR", "edLoadX"})
                EXPECT_EQ(shortfall(h.form().currentPanel()->findChild<QLineEdit*>(QString::fromLatin1(box))), "")
                    << box;
            h.step("click:btnCompute");
            // The list can be compared without clearing it, because the rows that reach this point
            // had no message on loading.
            EXPECT_EQ(h.messages(),
                      row.computed ? std::vector<QString>{QString::fromLatin1(row.computed)} : std::vector<QString>{});
        }
        EXPECT_TRUE(h.errors().empty()) << h.errors().front().toStdString();
    }

    struct Refused {
        const char* name;
        QByteArray text;
        const char* reason;
    };
    const Refused refused[] = {
        {"empty", "", "the file is empty"},
        {"version 2", "[Version] 2.0\n# GHz S RI R 50\n[Number of Ports] 1\n[Network Data]\n1 0.1 0.2\n",
         "line 1: \"[Version] 2.0\" belongs to a Touchstone version 2 file: only version 1 files are read"},
        {"one line of 200,000 characters", "# MHz S RI R 50\n14 " + QByteArray(200000, '7') + " 0\n",
         "line 2: longer than 4096 characters, which no line of a one-port file is"},
    };
    for (const Refused& row : refused) {
        SCOPED_TRACE(row.name);
        PanelHarness h(QStringLiteral("Smith Chart Matching"));
        const QString path = dir.filePath(QStringLiteral("refused.s1p"));
        openFile(h, path, row.text);
        EXPECT_EQ(h.messages(), std::vector<QString>{QStringLiteral("\"%1\" is not a one-port Touchstone file: %2")
                                                         .arg(path, QString::fromLatin1(row.reason))});
        // No file has been loaded on this new panel, so the list of points must still be disabled.
        EXPECT_FALSE(h.control("cbS1pFreq").value(QStringLiteral("enabled")).toBool());
    }
}

TEST(SmithMatchPanel, CommaLocaleReadsTheLoad)
{
    // The locale is changed before the panel is created, and the object stays alive for the whole
    // test so that both reading and printing use the decimal comma.
    const ScopedLocale comma(QLocale(QLocale::German, QLocale::Germany));
    PanelHarness h(QStringLiteral("Smith Chart Matching"));
    h.steps({"set:edLoadR=12,5", "set:edLoadX=-3,5", "set:edSourceR=50", "set:edFreq=7,1", "click:btnCompute"});
    ASSERT_TRUE(h.messages().empty()) << h.messages().front().toStdString();
    // For 12.5 - j3.5 the conductance is 12.5 / 168.5 = 0.074, above 1/50, so only the networks
    // that begin with a series part exist: two.
    EXPECT_EQ(h.control("lbSolutions").value(QStringLiteral("items")).toArray().size(), 2);
    EXPECT_TRUE(h.text("lblBandwidth").contains(QStringLiteral(",")));
}

// The automation mode lists the chart's traces with their points.
TEST(SmithMatchPanel, AutomationListsTheChartsTraces)
{
    QTemporaryDir data;
    QProcess p;
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    // Drops the platform plugin chosen for the test process, so the program starts with its own
    // choice. The separate data folder keeps the run apart from settings already on the machine.
    e.remove(QStringLiteral("QT_QPA_PLATFORM"));
    e.insert(QStringLiteral("FIELDKIT_DATA_DIR"), data.path());
    p.setProcessEnvironment(e);
    p.start(QStringLiteral(RIGBENCH_EXE),
            {QStringLiteral("--points"), QStringLiteral("--run"), QStringLiteral("Smith Chart Matching"),
             QStringLiteral("set:edLoadR=10"), QStringLiteral("set:edLoadX=0"), QStringLiteral("set:edFreq=14"),
             QStringLiteral("click:btnCompute")});
    // False covers a program that did not start as well as one still running after a minute, so
    // the exit code is read only from a finished process.
    ASSERT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    // Output that is not JSON, or lacks one of these keys, turns into empty objects and an empty
    // array here, and the count of traces below then fails.
    const QJsonObject chart = QJsonDocument::fromJson(p.readAllStandardOutput())
                                  .object()
                                  .value(QStringLiteral("controls"))
                                  .toObject()
                                  .value(QStringLiteral("smithChart"))
                                  .toObject();
    const QJsonArray traces = chart.value(QStringLiteral("traces")).toArray();
    ASSERT_EQ(traces.size(), 3) << "two arcs and the band";
    std::map<QString, QJsonArray> points;
    for (const auto& t : traces)
        points[t.toObject().value(QStringLiteral("name")).toString()] = t.toObject().value(QStringLiteral("points")).toArray();
    // Checked before the lookup, because operator[] on the map would insert an empty entry for a
    // missing name.
    ASSERT_EQ(points.count(QStringLiteral("Band")), 1u);
    EXPECT_EQ(points[QStringLiteral("Band")].size(), 201);
    // The path starts at the load, 10 ohms normalised to 50.
    for (const auto& [name, pts] : points) {
        if (name == u"Band")
            continue;
        ASSERT_FALSE(pts.isEmpty());
        const QJsonArray first = pts.first().toArray();
        if (std::fabs(first[0].toDouble() - 0.2) < 1e-12 && std::fabs(first[1].toDouble()) < 1e-12)
            return;
    }
    ADD_FAILURE() << "no arc starts at the load";
}

} // namespace
