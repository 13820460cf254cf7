// The coaxial cable panel: the stored row under the right captions, every
// dielectric code spelled out, and a code the table does not know.
#include "CalculatorTables.h"
#include "CoaxDielectric.h"
#include "DataModule.h"
#include "PanelHarness.h"

#include <QJsonArray>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <gtest/gtest.h>

namespace {

const char* const kLabels[] = {"lblcoax_ohms", "lblcoax_diel",   "lblcoax_vf",    "lblcoax_pf",    "lblcoax_od",
                               "lblcoax_db150", "lblcoax_db400", "lblcoax_volts", "lblcoax_shield"};

TEST(CoaxDielectric, SpellsOutTheSixCodesExactly)
{
    struct Row {
        const char* code;
        const char* name;
        const char* vf;
    };
    const Row rows[] = {{"PE", "Solid Polyethylene", "0.659"},   {"FE", "Foam  Polyethylene", "0.800"},
                        {"FS", "Foam  Polystyrene", "0.91"},     {"ASP", "Air Space Polyethylene", "0.84 - 0.88"},
                        {"ST", "Solid Teflon", "0.694"},         {"AST", "Air Space Teflon", "0.85 - 0.90"}};
    for (const Row& r : rows) {
        const auto d = coax::dielectricOf(r.code);
        ASSERT_TRUE(d) << r.code;
        EXPECT_STREQ(d->name, r.name);
        EXPECT_STREQ(d->velocityFactor, r.vf);
    }
    for (const char* unknown : {"pe", "Pe", "PE ", "", "XLPE"})
        EXPECT_FALSE(coax::dielectricOf(unknown)) << unknown;
}

TEST(CoaxPanel, ShowsTheChosenCableAsStored)
{
    PanelHarness h(QStringLiteral("Coaxial Cable"));
    const QJsonObject list = h.control(QStringLiteral("cboCoaxType"));
    EXPECT_GE(list.value(QStringLiteral("items")).toArray().size(), 40);
    EXPECT_EQ(list.value(QStringLiteral("items")).toArray().first().toString(), calculatordb::keys(calculatordb::Table::Coax).first());
    for (const char* name : kLabels)
        EXPECT_EQ(h.text(name), "") << name;

    struct Row {
        const char* type;
        const char* dielectric;
        const char* vf;
    };
    const Row rows[] = {{"RG-213/U (Belden 8267)", "Solid Polyethylene", "0.659"},
                        {"LMR-400", "Foam  Polyethylene", "0.800"},
                        {"RG-8/U (Belden 9913)", "Air Space Polyethylene", "0.84 - 0.88"},
                        {"RG-316/U", "Solid Teflon", "0.694"}};
    for (const Row& r : rows) {
        h.step(QStringLiteral("pick:cboCoaxType=%1").arg(QLatin1String(r.type)));
        const calculatordb::Row stored = calculatordb::row(calculatordb::Table::Coax, QLatin1String(r.type));
        ASSERT_TRUE(stored.found()) << r.type;
        EXPECT_EQ(h.text("lblcoax_ohms"), stored.text("Impedance"));
        EXPECT_EQ(h.text("lblcoax_diel"), r.dielectric);
        EXPECT_EQ(h.text("lblcoax_vf"), r.vf);
        EXPECT_EQ(h.text("lblcoax_pf"), stored.text("Capacitance"));
        EXPECT_EQ(h.text("lblcoax_od"), stored.text("OD"));
        EXPECT_EQ(h.text("lblcoax_db150"), stored.text("db_150"));
        EXPECT_EQ(h.text("lblcoax_db400"), stored.text("db_400"));
        EXPECT_EQ(h.text("lblcoax_volts"), stored.text("Vmax"));
        EXPECT_EQ(h.text("lblcoax_shield"), stored.text("Shoeld"));
    }
    EXPECT_EQ(h.text("lblcoax_ohms"), "50");
    EXPECT_TRUE(h.messages().empty());
    EXPECT_TRUE(h.errors().empty());
}

// A calculator database of three cables, one with a lower-case code and one
// with a code the program does not know.
class FixtureDatabase {
public:
    FixtureDatabase()
    {
        const QString path = dir_.filePath(QStringLiteral("Fieldkit.db"));
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fixture"));
            db.setDatabaseName(path);
            EXPECT_TRUE(db.open());
            QSqlQuery q(db);
            EXPECT_TRUE(q.exec(QStringLiteral("CREATE TABLE CoaxTables (Type, Impedance, Dielectric, Capacitance, OD, "
                                              "db_150, db_400, Vmax, Shoeld)")));
            for (const char* row : {"('A', '50', 'PE', '30.8', '0.405', '2.7', '4.7', '3700 V', 'Braid')",
                                    "('B', '52', 'pe', '29.6', '0.405', '2.4', '4.2', '3700 V', 'Braid')",
                                    "('C', '75', 'XLPE', '16.2', '0.275', '2.2', '3.7', '300 V', 'Foil')"})
                EXPECT_TRUE(q.exec(QStringLiteral("INSERT INTO CoaxTables VALUES %1").arg(QLatin1String(row))));
            for (const char* table : {"WireTables (AWG)", "Cores (PartNumber)"})
                EXPECT_TRUE(q.exec(QStringLiteral("CREATE TABLE %1").arg(QLatin1String(table))));
        }
        QSqlDatabase::removeDatabase(QStringLiteral("fixture"));
        EXPECT_EQ(calculatordb::open(path), QString());
    }
    ~FixtureDatabase() { calculatordb::open(); }

private:
    QTemporaryDir dir_;
};

TEST(CoaxPanel, AnUnknownDielectricCodeShowsNoDielectric)
{
    PanelHarness h(QStringLiteral("Coaxial Cable"));
    FixtureDatabase fixture;
    h.step(QStringLiteral("open:Coaxial Cable"));
    for (const char* next : {"B", "C"}) {
        h.step(QStringLiteral("pick:cboCoaxType=A"));
        EXPECT_EQ(h.text("lblcoax_diel"), "Solid Polyethylene");
        h.step(QStringLiteral("pick:cboCoaxType=%1").arg(QLatin1String(next)));
        // Never the previous cable's dielectric: nothing, the rest of the row as stored.
        EXPECT_EQ(h.text("lblcoax_diel"), "") << next;
        EXPECT_EQ(h.text("lblcoax_vf"), "") << next;
        EXPECT_EQ(h.text("lblcoax_ohms"), next == QLatin1String("B") ? "52" : "75");
    }
    EXPECT_TRUE(h.errors().empty());
}

} // namespace
