// The shipped calculator database against the physics it stands for: wire
// gauges from the AWG definition and copper's resistivity, core factors from
// the core's geometry and permeability, cable data that hold together (the
// velocity factor with the impedance and capacitance). And a
// database that is missing or not one: one message, empty lists, no crash.
#include "CalculatorTables.h"
#include "DataModule.h"
#include "PanelHarness.h"

#include <QFile>
#include <QJsonArray>
#include <QSet>

#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

namespace {

using calculatordb::Table;

double number(const calculatordb::Row& row, const char* column)
{
    bool ok = false;
    const double v = row.text(column).toDouble(&ok);
    EXPECT_TRUE(ok) << column << " '" << row.text(column).toStdString() << "'";
    return v;
}

// The database as the program opens it at its first show.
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
        const calculatordb::Row row = calculatordb::row(Table::Wire, gauges[i]);
        SCOPED_TRACE(gauges[i].toStdString());
        EXPECT_EQ(gauges[i], n < 1 ? QString(1 - n, u'0') : QString::number(n));
        // ASTM B258: d = 0.005 in x 92^((36 - n) / 39).
        const double inches = 0.005 * std::pow(92.0, (36.0 - n) / 39.0);
        const double mm = inches * 25.4;
        EXPECT_NEAR(number(row, "Diameter_Inches") / inches, 1, 5e-4);
        EXPECT_NEAR(number(row, "Diameter_mm") / mm, 1, 5e-4);
        EXPECT_NEAR(number(row, "mm2") / (std::numbers::pi / 4 * mm * mm), 1, 5e-4);
        // Annealed copper, 1.7241e-8 ohm m at 20 degC.
        const double ohmsPerMetre = 1.7241e-8 / (std::numbers::pi / 4 * mm * mm * 1e-6);
        EXPECT_NEAR(number(row, "ohms_km") / (ohmsPerMetre * 1000), 1, 1e-3);
        EXPECT_NEAR(number(row, "ohms_1000") / (ohmsPerMetre * 304.8), 1, 1e-3);
        // 700 circular mils per ampere for power transmission.
        EXPECT_NEAR(number(row, "amps_power") / (inches * inches * 1e6 / 700), 1, 5e-3);
        EXPECT_GT(number(row, "amps_wiring"), number(row, "amps_power"));
        EXPECT_TRUE(row.text("max_freq").endsWith(QStringLiteral("Hz")));
        EXPECT_TRUE(row.text("break_force").contains(QStringLiteral("lbf")));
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
        const calculatordb::Row row = calculatordb::row(Table::Cores, part);
        const QString mix = part.section(u'-', -1);
        ASSERT_TRUE(mu.contains(mix));
        mixes << mix;
        // A rectangular-section toroid: AL = mu mu0 h ln(OD / ID) / (2 pi). The
        // published figures (rounded edges, permeability tolerances) stay within
        // 40 % of it; a figure in the wrong unit is ten times off.
        const double h = number(row, "HT_MM") * 1e-3;
        const double al = mu[mix] * 4e-7 * std::numbers::pi * h * std::log(number(row, "OD_IN") / number(row, "ID_IN"))
            / (2 * std::numbers::pi) / 1e-9;
        EXPECT_NEAR(number(row, "AL") / al, 1, 0.4);
        EXPECT_NEAR(number(row, "OD_MM"), number(row, "OD_IN") * 25.4, 0.006);
        EXPECT_NEAR(number(row, "ID_MM"), number(row, "ID_IN") * 25.4, 0.006);
        EXPECT_FALSE(row.text("FREQ").isEmpty());
    }
    for (const char* m : {"1", "2", "3", "6", "7", "10", "12", "17", "43", "61", "77"})
        EXPECT_TRUE(mixes.contains(QLatin1String(m))) << m;
    // Published as 49 uH per 100 turns and 420 mH per 1000 turns.
    EXPECT_EQ(calculatordb::row(Table::Cores, QStringLiteral("T-50-2")).text("AL"), "4.9");
    EXPECT_EQ(calculatordb::row(Table::Cores, QStringLiteral("FT-37-43")).text("AL"), "420");
}

TEST_F(CalculatorDatabase, CablesHoldTogether)
{
    const QStringList types = calculatordb::keys(Table::Coax);
    EXPECT_GE(types.size(), 40);
    EXPECT_EQ(QSet<QString>(types.begin(), types.end()).size(), types.size());
    const QHash<QString, double> velocity = {{"PE", 0.659}, {"FE", 0.80}, {"ASP", 0.86}, {"ST", 0.694}};
    for (const QString& type : types) {
        SCOPED_TRACE(type.toStdString());
        const calculatordb::Row row = calculatordb::row(Table::Coax, type);
        const QString code = row.text("Dielectric");
        ASSERT_TRUE(velocity.contains(code));
        // C = 1 / (v Z): the capacitance agrees with impedance and dielectric (foams vary most).
        const double expected = 1e12 * 0.3048 / (velocity[code] * 299792458.0 * number(row, "Impedance"));
        EXPECT_NEAR(number(row, "Capacitance") / expected, 1, code == u"FE" ? 0.15 : 0.08);
        // Each cable's published velocity factor agrees with the one its
        // impedance and capacitance give, VF = 1 / (c Z0 C): within 4 %.
        const double implied = 0.3048 / (299792458.0 * number(row, "Impedance") * number(row, "Capacitance") * 1e-12);
        EXPECT_NEAR(number(row, "VF") / implied, 1, 0.04);
        EXPECT_FALSE(row.text("VF_Source").isEmpty());
        // Loss grows with frequency, less than in proportion to it.
        const double db150 = number(row, "db_150");
        const double db400 = number(row, "db_400");
        EXPECT_GT(db400, db150);
        EXPECT_LT(db400, db150 * 400 / 150);
        EXPECT_GT(number(row, "OD"), 0.05);
        EXPECT_FALSE(row.text("Vmax").isEmpty());
        EXPECT_FALSE(row.text("Shoeld").isEmpty());
    }
}

TEST(CalculatorDatabaseMissing, OneMessageAndEmptyLists)
{
    PanelHarness h(QStringLiteral("Wire AWG"));
    const QTemporaryDir dir;
    const QString missing = dir.filePath(QStringLiteral("Fieldkit.db"));
    const QString notADatabase = dir.filePath(QStringLiteral("text.db"));
    QFile text(notADatabase);
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("AWG,Diameter\n10,0.1019\n");
    text.close();
    for (const QString& path : {missing, notADatabase}) {
        const QString problem = calculatordb::open(path);
        EXPECT_TRUE(problem.startsWith(QStringLiteral("The calculator database"))) << problem.toStdString();
        EXPECT_TRUE(problem.contains(QStringLiteral("cannot be read"))) << problem.toStdString();
        EXPECT_FALSE(datamodule::calculator().isOpen());
        for (const char* entry : {"Coaxial Cable", "Wire AWG", "RF Toroids"}) {
            h.step(QStringLiteral("open:%1").arg(QLatin1String(entry)));
            const QJsonObject controls = h.document().value(QStringLiteral("controls")).toObject();
            for (const char* list : {"cboCoaxType", "cboCores", "cboWireAWG"}) {
                if (controls.contains(QLatin1String(list))) {
                    EXPECT_TRUE(
                        controls.value(QLatin1String(list)).toObject().value(QStringLiteral("items")).toArray().isEmpty());
                }
            }
        }
        // The calculators that need no row still answer.
        h.steps({"set:edf1_lc=14", "set:edz1_lc=50", "set:edz2_lc=200", "click:btnCalc_LC"});
    }
    EXPECT_TRUE(h.errors().empty());
    EXPECT_EQ(calculatordb::open(), QString());
}

} // namespace
