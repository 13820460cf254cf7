// The shipped calculator database against the physics it stands for: wire
// gauges from the AWG definition and copper's resistivity, core factors from
// the core's geometry and permeability, cable data that hold together (the
// velocity factor with the impedance and capacitance). The database opens at
// its first use; one that is missing or not one gives one message and empty
// lists, and is tried again once closed.
#include "CalculatorDbCopy.h"
#include "CalculatorTables.h"
#include "DataModule.h"
#include "Errors.h"
#include "PanelHarness.h"

#include <QFile>
#include <QJsonArray>
#include <QSet>

#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

namespace {

using calculatordb::Table;

// A stored figure's value; a text that is no number fails the test.
double number(const calculatordb::Figure& figure)
{
    EXPECT_TRUE(figure.value) << "'" << figure.text.toStdString() << "'";
    return double(figure.value.value_or(0));
}

// The shipped database, opened at its first use.
class CalculatorDatabase : public ::testing::Test {
protected:
    PanelHarness h{QStringLiteral("Wire AWG")};
};

TEST_F(CalculatorDatabase, WireGaugesFollowTheAwgDefinition)
{
    const QStringList gauges = calculatordb::keys(Table::Wire);
    ASSERT_EQ(gauges.size(), 44);
    for (int i = 0; i < gauges.size(); ++i) {
        const int n = i - 3; // 0000 is gauge -3
        SCOPED_TRACE(gauges[i].toStdString());
        const auto found = calculatordb::wireGauge(gauges[i]);
        ASSERT_TRUE(found);
        const calculatordb::WireGauge& row = *found;
        EXPECT_EQ(row.awg, gauges[i]);
        EXPECT_EQ(gauges[i], n < 1 ? QString(1 - n, u'0') : QString::number(n));
        // ASTM B258: d = 0.005 in x 92^((36 - n) / 39).
        const double inches = 0.005 * std::pow(92.0, (36.0 - n) / 39.0);
        const double mm = inches * 25.4;
        EXPECT_NEAR(number(row.diameterInches) / inches, 1, 5e-4);
        EXPECT_NEAR(number(row.diameterMm) / mm, 1, 5e-4);
        EXPECT_NEAR(number(row.crossSectionMm2) / (std::numbers::pi / 4 * mm * mm), 1, 5e-4);
        // Annealed copper, 1.7241e-8 ohm m at 20 degC.
        const double ohmsPerMetre = 1.7241e-8 / (std::numbers::pi / 4 * mm * mm * 1e-6);
        EXPECT_NEAR(number(row.ohmsPerKm) / (ohmsPerMetre * 1000), 1, 1e-3);
        EXPECT_NEAR(number(row.ohmsPer1000ft) / (ohmsPerMetre * 304.8), 1, 1e-3);
        // 700 circular mils per ampere for power transmission.
        EXPECT_NEAR(number(row.ampsPowerTransmission) / (inches * inches * 1e6 / 700), 1, 5e-3);
        EXPECT_GT(number(row.ampsChassisWiring), number(row.ampsPowerTransmission));
        EXPECT_TRUE(row.skinDepthFrequency.endsWith(QStringLiteral("Hz")));
        EXPECT_TRUE(row.breakingForce.contains(QStringLiteral("lbf")));
    }
}

TEST_F(CalculatorDatabase, CoreFactorsMatchTheirGeometry)
{
    const QStringList parts = calculatordb::keys(Table::Cores);
    EXPECT_GE(parts.size(), 100);
    // Initial permeability of each mix, from the makers' material tables.
    const QHash<QString, double> mu = {{"1", 20}, {"2", 10}, {"3", 35},  {"6", 8.5}, {"7", 9},    {"10", 6},
                                       {"12", 4}, {"17", 4}, {"43", 850}, {"61", 125}, {"67", 40}, {"77", 2000}};
    QSet<QString> mixes;
    for (const QString& part : parts) {
        SCOPED_TRACE(part.toStdString());
        const auto found = calculatordb::toroidCore(part);
        ASSERT_TRUE(found);
        const calculatordb::ToroidCore& row = *found;
        EXPECT_EQ(row.partNumber, part);
        const QString mix = part.section(u'-', -1);
        ASSERT_TRUE(mu.contains(mix));
        mixes << mix;
        // A rectangular-section toroid: AL = mu mu0 h ln(OD / ID) / (2 pi). The
        // published figures (rounded edges, permeability tolerances) stay within
        // 40 % of it; a figure in the wrong unit is ten times off.
        const double h = number(row.heightMm) * 1e-3;
        const double al = mu[mix] * 4e-7 * std::numbers::pi * h * std::log(number(row.outsideInches) / number(row.insideInches))
            / (2 * std::numbers::pi) / 1e-9;
        EXPECT_NEAR(number(row.al) / al, 1, 0.4);
        EXPECT_NEAR(number(row.outsideMm), number(row.outsideInches) * 25.4, 0.006);
        EXPECT_NEAR(number(row.insideMm), number(row.insideInches) * 25.4, 0.006);
        EXPECT_FALSE(row.frequencyRange.isEmpty());
    }
    for (const char* m : {"1", "2", "3", "6", "7", "10", "12", "17", "43", "61", "77"})
        EXPECT_TRUE(mixes.contains(QLatin1String(m))) << m;
    // Published as 49 uH per 100 turns and 420 mH per 1000 turns.
    EXPECT_EQ(calculatordb::toroidCore(QStringLiteral("T-50-2"))->al.text, "4.9");
    EXPECT_EQ(calculatordb::toroidCore(QStringLiteral("FT-37-43"))->al.text, "420");
}

TEST_F(CalculatorDatabase, CablesHoldTogether)
{
    const QStringList types = calculatordb::keys(Table::Coax);
    EXPECT_GE(types.size(), 40);
    EXPECT_EQ(QSet<QString>(types.begin(), types.end()).size(), types.size());
    const QHash<QString, double> velocity = {{"PE", 0.659}, {"FE", 0.80}, {"ASP", 0.86}, {"ST", 0.694}};
    for (const QString& type : types) {
        SCOPED_TRACE(type.toStdString());
        const auto found = calculatordb::coaxCable(type);
        ASSERT_TRUE(found);
        const calculatordb::CoaxCable& row = *found;
        EXPECT_EQ(row.type, type);
        const QString code = row.dielectric;
        ASSERT_TRUE(velocity.contains(code));
        // C = 1 / (v Z): the capacitance agrees with impedance and dielectric (foams vary most).
        const double expected = 1e12 * 0.3048 / (velocity[code] * 299792458.0 * number(row.impedance));
        EXPECT_NEAR(number(row.capacitance) / expected, 1, code == u"FE" ? 0.15 : 0.08);
        // Each cable's published velocity factor agrees with the one its
        // impedance and capacitance give, VF = 1 / (c Z0 C): within 4 %.
        const double implied = 0.3048 / (299792458.0 * number(row.impedance) * number(row.capacitance) * 1e-12);
        EXPECT_NEAR(number(row.velocityFactor) / implied, 1, 0.04);
        EXPECT_FALSE(row.velocityFactorSource.isEmpty());
        // Loss grows with frequency, less than in proportion to it.
        const double db150 = number(row.loss150MHz);
        const double db400 = number(row.loss400MHz);
        EXPECT_GT(db400, db150);
        EXPECT_LT(db400, db150 * 400 / 150);
        EXPECT_GT(number(row.outsideDiameter), 0.05);
        EXPECT_FALSE(row.maximumVoltage.isEmpty());
        EXPECT_FALSE(row.shield.isEmpty());
    }
}

// A copy of the shipped database in dir with one statement run on it.
QString alteredCopy(const QTemporaryDir& dir, const char* sql)
{
    const QString path = dir.filePath(QStringLiteral("altered.db"));
    copyShippedCalculatorDb(path, {QString::fromLatin1(sql)});
    return path;
}

QString writtenFile(const QTemporaryDir& dir, const char* name, const QByteArray& content)
{
    const QString path = dir.filePath(QLatin1String(name));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
    return path;
}

QJsonArray items(const PanelHarness& h, const char* list)
{
    return h.control(QLatin1String(list)).value(QStringLiteral("items")).toArray();
}

const char* const kEntries[][2] = {
    {"Coaxial Cable", "cboCoaxType"}, {"Wire AWG", "cboWireAWG"}, {"RF Toroids", "cboCores"}};

TEST(CalculatorDatabaseFirstUse, OpensWhenAPanelFirstNeedsIt)
{
    ShippedCalculatorDbAfterwards restore;
    PanelHarness h(QStringLiteral("L Network"));
    calculatordb::close();
    EXPECT_FALSE(datamodule::calculator().isOpen());
    h.step(QStringLiteral("open:RF Toroids"));
    EXPECT_TRUE(datamodule::calculator().isOpen());
    EXPECT_GE(items(h, "cboCores").size(), 100);
    EXPECT_TRUE(h.errors().empty());
}

TEST(CalculatorDatabaseFirstUse, ARecordCallOpensItToo)
{
    ShippedCalculatorDbAfterwards restore;
    calculatordb::close();
    EXPECT_FALSE(datamodule::calculator().isOpen());
    const auto gauge = calculatordb::wireGauge(QStringLiteral("10"));
    ASSERT_TRUE(gauge);
    EXPECT_TRUE(datamodule::calculator().isOpen());
    // AWG 10 by its definition: 0.1019 in.
    EXPECT_EQ(gauge->diameterInches.text, "0.1019");
    EXPECT_FALSE(calculatordb::wireGauge(QStringLiteral("10.5")));
    EXPECT_FALSE(calculatordb::coaxCable(QStringLiteral("RG-999")));
    EXPECT_FALSE(calculatordb::toroidCore(QStringLiteral("t-50-2")));
}

// A database that cannot be read: one error box with SQLite's (or the
// file system's) reason across all three panels, empty lists, and a new
// try once the database is closed.
TEST(CalculatorDatabaseFirstUse, AnUnreadableDatabaseIsReportedOnce)
{
    ShippedCalculatorDbAfterwards restore;
    const QTemporaryDir dir;
    const struct {
        const char* name;
        QString path;
        const char* reason;
    } cases[] = {
        {"missing", dir.filePath(QStringLiteral("Fieldkit.db")), "does not exist"},
        {"not a database", writtenFile(dir, "text.db", "AWG,Diameter\n10,0.1019\n"), "file is not a database"},
        {"empty file", writtenFile(dir, "empty.db", {}), "no such table: CoaxTables"},
        {"no core table", alteredCopy(dir, "DROP TABLE Cores"), "no such table: Cores"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        calculatordb::setDatabasePath(c.path);
        calculatordb::close();
        PanelHarness h(QStringLiteral("L Network"));
        for (const auto& [entry, list] : kEntries) {
            h.step(QStringLiteral("open:%1").arg(QLatin1String(entry)));
            EXPECT_TRUE(items(h, list).isEmpty()) << entry;
        }
        h.step(QStringLiteral("open:Coaxial Cable"));
        ASSERT_EQ(h.errors().size(), 1u);
        const QString problem = h.errors().front();
        EXPECT_TRUE(problem.startsWith(QStringLiteral("The calculator database "))) << problem.toStdString();
        EXPECT_TRUE(problem.contains(c.path)) << problem.toStdString();
        EXPECT_TRUE(problem.contains(QLatin1String(c.reason))) << problem.toStdString();
        // The calculators that need no row still answer.
        h.steps({"open:RF Toroids", "set:edf1_lc=14", "set:edz1_lc=50", "set:edz2_lc=200", "click:btnCalc_LC"});
        EXPECT_EQ(h.errors().size(), 1u);
        // Closed, as when the main window closes: the next use tries again.
        calculatordb::close();
        h.step(QStringLiteral("open:Wire AWG"));
        EXPECT_EQ(h.errors().size(), 2u);
    }
}

TEST(CalculatorDatabaseFirstUse, AMissingFileIsNamed)
{
    ShippedCalculatorDbAfterwards restore;
    const QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Fieldkit.db"));
    calculatordb::setDatabasePath(path);
    calculatordb::close();
    EXPECT_THROW(calculatordb::keys(Table::Wire), RbError);
    EXPECT_TRUE(calculatordb::keys(Table::Wire).isEmpty());
    EXPECT_FALSE(calculatordb::wireGauge(QStringLiteral("10")));
    calculatordb::close();
    try {
        calculatordb::wireGauge(QStringLiteral("10"));
        ADD_FAILURE() << "no problem reported";
    } catch (const RbError& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()),
                  QStringLiteral("The calculator database cannot be read: The database %1 does not exist").arg(path));
    }
}

// A column a record reads is checked at the opening, not at the first
// choice in a list.
TEST(CalculatorDatabaseFirstUse, AMissingColumnIsFoundAtTheOpening)
{
    ShippedCalculatorDbAfterwards restore;
    const QTemporaryDir dir;
    const QString path = alteredCopy(dir, "ALTER TABLE CoaxTables DROP COLUMN VF");
    const QString problem = calculatordb::open(path);
    EXPECT_TRUE(problem.contains(QStringLiteral("no such column: VF"))) << problem.toStdString();
    EXPECT_FALSE(datamodule::calculator().isOpen());
    EXPECT_TRUE(calculatordb::keys(Table::Coax).isEmpty());
}

// Opened by hand (as tests do), the problem comes back to the caller: no
// box, and the panels open with empty lists.
TEST(CalculatorDatabaseMissing, OpenReturnsTheProblemAndTheListsAreEmpty)
{
    ShippedCalculatorDbAfterwards restore;
    PanelHarness h(QStringLiteral("Wire AWG"));
    const QTemporaryDir dir;
    const QString missing = dir.filePath(QStringLiteral("Fieldkit.db"));
    const QString notADatabase = writtenFile(dir, "text.db", "AWG,Diameter\n10,0.1019\n");
    for (const QString& path : {missing, notADatabase}) {
        const QString problem = calculatordb::open(path);
        EXPECT_TRUE(problem.startsWith(QStringLiteral("The calculator database"))) << problem.toStdString();
        EXPECT_TRUE(problem.contains(QStringLiteral("cannot be read"))) << problem.toStdString();
        EXPECT_FALSE(datamodule::calculator().isOpen());
        for (const auto& [entry, list] : kEntries) {
            h.step(QStringLiteral("open:%1").arg(QLatin1String(entry)));
            EXPECT_TRUE(items(h, list).isEmpty()) << entry;
        }
    }
    EXPECT_TRUE(h.errors().empty());
    EXPECT_EQ(calculatordb::open(), QString());
    EXPECT_EQ(calculatordb::keys(Table::Wire).size(), 44);
}

} // namespace
