// The coaxial cable panel: the stored row under the right captions with its
// units, every dielectric code spelled out, each cable's published velocity
// factor (the dielectric's figure only where none is stored), and a code the
// table does not know.
#include "CalculatorDbCopy.h"
#include "CalculatorTables.h"
#include "CoaxDielectric.h"
#include "DataModule.h"
#include "PanelHarness.h"

#include <QJsonArray>
#include <QLabel>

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

TEST(CoaxDielectric, PublishedVelocityFactorFirst)
{
    struct Row {
        const char* name;
        const char* published;
        const char* code;
        const char* shown;
    };
    const Row rows[] = {
        {"published foam figure", "0.85", "FE", "0.85"},
        {"published, unknown code", "0.82", "XLPE", "0.82"},
        {"none stored: the dielectric's", "", "FE", "0.800"},
        {"none stored, a range", "", "ASP", "0.84 - 0.88"},
        {"none stored, unknown code", "", "pe", ""},
    };
    for (const Row& r : rows)
        EXPECT_EQ(coax::velocityFactorShown(r.published, r.code), r.shown) << r.name;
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
        const char* vf; // the maker's datasheet
    };
    const Row rows[] = {{"RG-213/U (Belden 8267)", "Solid Polyethylene", "0.66"},
                        {"LMR-400", "Foam  Polyethylene", "0.85"},
                        {"RG-8X (Belden 9258)", "Foam  Polyethylene", "0.82"},
                        {"1/2in Heliax (LDF4-50A)", "Foam  Polyethylene", "0.88"},
                        {"RG-8/U (Belden 9913)", "Air Space Polyethylene", "0.84"},
                        {"RG-316/U", "Solid Teflon", "0.695"}};
    for (const Row& r : rows) {
        h.step(QStringLiteral("pick:cboCoaxType=%1").arg(QLatin1String(r.type)));
        const auto stored = calculatordb::coaxCable(QLatin1String(r.type));
        ASSERT_TRUE(stored) << r.type;
        EXPECT_EQ(h.text("lblcoax_ohms"), stored->impedance.text + " ohms");
        EXPECT_EQ(h.text("lblcoax_diel"), r.dielectric);
        EXPECT_EQ(h.text("lblcoax_vf"), r.vf) << r.type;
        EXPECT_EQ(h.text("lblcoax_pf"), stored->capacitance.text + " pF/ft");
        EXPECT_EQ(h.text("lblcoax_od"), stored->outsideDiameter.text + " in");
        EXPECT_EQ(h.text("lblcoax_db150"), stored->loss150MHz.text + " dB");
        EXPECT_EQ(h.text("lblcoax_db400"), stored->loss400MHz.text + " dB");
        EXPECT_TRUE(h.text("lblcoax_volts").endsWith(QStringLiteral(" V")));
        EXPECT_EQ(h.text("lblcoax_volts"), stored->maximumVoltage);
        EXPECT_EQ(h.text("lblcoax_shield"), stored->shield);
        // The maker's datasheet named in the velocity factor's tooltip.
        const auto* vf = h.form().findChild<QLabel*>(QStringLiteral("lblcoax_vf"));
        ASSERT_TRUE(vf);
        EXPECT_EQ(vf->toolTip(), stored->velocityFactorSource);
    }
    // The last one, RG-316: 50 ohms, 29.4 pF per foot (MIL-C-17).
    EXPECT_EQ(h.text("lblcoax_ohms"), "50 ohms");
    EXPECT_EQ(h.text("lblcoax_pf"), "29.4 pF/ft");
    EXPECT_TRUE(h.messages().empty());
    EXPECT_TRUE(h.errors().empty());
}

// The shipped calculator database with its cables replaced by three, one
// with a lower-case code and one with a code the program does not know, and
// none with a published velocity factor.
class FixtureDatabase {
public:
    FixtureDatabase()
    {
        const QString path = dir_.filePath(QStringLiteral("Fieldkit.db"));
        QStringList statements{QStringLiteral("DELETE FROM CoaxTables")};
        for (const char* row : {"('A', '50', 'PE', '30.8', '0.405', '2.7', '4.7', '3700 V', 'Braid')",
                                "('B', '52', 'pe', '29.6', '0.405', '2.4', '4.2', '3700 V', 'Braid')",
                                "('C', '75', 'XLPE', '16.2', '0.275', '2.2', '3.7', '300 V', 'Foil')"})
            statements << QStringLiteral("INSERT INTO CoaxTables (Type, Impedance, Dielectric, Capacitance, OD, db_150, "
                                         "db_400, Vmax, Shoeld) VALUES %1")
                              .arg(QLatin1String(row));
        copyShippedCalculatorDb(path, statements);
        EXPECT_EQ(calculatordb::open(path), QString());
    }

private:
    QTemporaryDir dir_;
    ShippedCalculatorDbAfterwards restore_;
};

TEST(CoaxPanel, AnUnknownDielectricCodeShowsNoDielectric)
{
    PanelHarness h(QStringLiteral("Coaxial Cable"));
    FixtureDatabase fixture;
    h.step(QStringLiteral("open:Coaxial Cable"));
    for (const char* next : {"B", "C"}) {
        h.step(QStringLiteral("pick:cboCoaxType=A"));
        EXPECT_EQ(h.text("lblcoax_diel"), "Solid Polyethylene");
        // No velocity factor stored for the cable: the dielectric's.
        EXPECT_EQ(h.text("lblcoax_vf"), "0.659");
        h.step(QStringLiteral("pick:cboCoaxType=%1").arg(QLatin1String(next)));
        // Never the previous cable's dielectric: nothing, the rest of the row as stored.
        EXPECT_EQ(h.text("lblcoax_diel"), "") << next;
        EXPECT_EQ(h.text("lblcoax_vf"), "") << next;
        EXPECT_EQ(h.text("lblcoax_ohms"), next == QLatin1String("B") ? "52 ohms" : "75 ohms");
    }
    EXPECT_TRUE(h.errors().empty());
}

} // namespace
