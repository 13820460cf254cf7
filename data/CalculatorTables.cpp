#include "CalculatorTables.h"

#include "AppContext.h"
#include "DataModule.h"
#include "Errors.h"
#include "NumberText.h"

#include <QSqlError>
#include <QSqlQuery>

#include <variant>

namespace calculatordb {

namespace {

// One column of a table and the record field it fills.
template <class Record>
struct Column {
    const char* name;
    std::variant<QString Record::*, Figure Record::*> field;
};

// Each table's name and the columns its record reads, the key first.
template <class Record>
struct Layout;

template <>
struct Layout<CoaxCable> {
    static constexpr const char* name = "CoaxTables";
    static constexpr Column<CoaxCable> columns[] = {
        {"Type", &CoaxCable::type},
        {"Impedance", &CoaxCable::impedance},
        {"Dielectric", &CoaxCable::dielectric},
        {"Capacitance", &CoaxCable::capacitance},
        {"OD", &CoaxCable::outsideDiameter},
        {"db_150", &CoaxCable::loss150MHz},
        {"db_400", &CoaxCable::loss400MHz},
        {"Vmax", &CoaxCable::maximumVoltage},
        {"Shoeld", &CoaxCable::shield},
        {"VF", &CoaxCable::velocityFactor},
        {"VF_Source", &CoaxCable::velocityFactorSource},
    };
};

template <>
struct Layout<WireGauge> {
    static constexpr const char* name = "WireTables";
    static constexpr Column<WireGauge> columns[] = {
        {"AWG", &WireGauge::awg},
        {"Diameter_Inches", &WireGauge::diameterInches},
        {"Diameter_mm", &WireGauge::diameterMm},
        {"mm2", &WireGauge::crossSectionMm2},
        {"ohms_1000", &WireGauge::ohmsPer1000ft},
        {"ohms_km", &WireGauge::ohmsPerKm},
        {"amps_wiring", &WireGauge::ampsChassisWiring},
        {"amps_power", &WireGauge::ampsPowerTransmission},
        {"max_freq", &WireGauge::skinDepthFrequency},
        {"break_force", &WireGauge::breakingForce},
    };
};

template <>
struct Layout<ToroidCore> {
    static constexpr const char* name = "Cores";
    static constexpr Column<ToroidCore> columns[] = {
        {"PartNumber", &ToroidCore::partNumber},
        {"AL", &ToroidCore::al},
        {"OD_IN", &ToroidCore::outsideInches},
        {"OD_MM", &ToroidCore::outsideMm},
        {"ID_IN", &ToroidCore::insideInches},
        {"ID_MM", &ToroidCore::insideMm},
        {"HT_IN", &ToroidCore::heightInches},
        {"HT_MM", &ToroidCore::heightMm},
        {"FREQ", &ToroidCore::frequencyRange},
    };
};

template <class Record>
QLatin1String tableName()
{
    return QLatin1String(Layout<Record>::name);
}

template <class Record>
QLatin1String keyColumn()
{
    return QLatin1String(Layout<Record>::columns[0].name);
}

template <class Record>
QString columnList()
{
    QStringList names;
    for (const Column<Record>& c : Layout<Record>::columns)
        names << QLatin1String(c.name);
    return names.join(QStringLiteral(", "));
}

// Calls f with a value of the record type the table holds.
template <class F>
auto forTable(Table table, F f)
{
    switch (table) {
    case Table::Coax:
        return f(CoaxCable{});
    case Table::Wire:
        return f(WireGauge{});
    case Table::Cores:
        return f(ToroidCore{});
    }
    return f(CoaxCable{});
}

Figure figure(const QString& text)
{
    Figure f{text, std::nullopt};
    // The tables ship their numbers with a decimal point, whatever the locale.
    if (long double v = 0; numtext::tryToExtendedPoint(text, v))
        f.value = v;
    return f;
}

// The file the first use opens; empty: the shipped database.
QString& chosenPath()
{
    static QString path;
    return path;
}

// Set when the database could not be opened: the tables read as empty, and
// nothing is reported again, until close().
bool unreadable = false;

// The window that first needed the database closes it when it goes, so the
// next window opens it afresh (and tries again after a failure).
struct CalculatorDatabaseSession : SubsystemSession {
    ~CalculatorDatabaseSession() override { close(); }
};

// Whether the tables can be read, opening the database at the first use.
bool ready()
{
    if (datamodule::calculator().isOpen())
        return true;
    if (unreadable)
        return false;
    if (windowContextCurrent())
        appContext().session<CalculatorDatabaseSession>();
    if (const QString problem = open(); !problem.isEmpty())
        throw RbError(problem.toStdString());
    return true;
}

// Runs a SELECT whose only variable part is the bound key; a failure is the
// database library's message in the standard error box.
QSqlQuery run(const QString& sql, const QString* key)
{
    QSqlQuery query(datamodule::calculator());
    query.setForwardOnly(true);
    if (!query.prepare(sql))
        throw RbError(query.lastError().text().toStdString());
    if (key)
        query.addBindValue(*key);
    if (!query.exec())
        throw RbError(query.lastError().text().toStdString());
    return query;
}

template <class Record>
std::optional<Record> record(const QString& key)
{
    if (!ready())
        return std::nullopt;
    QSqlQuery query = run(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ? ORDER BY rowid LIMIT 1")
                              .arg(columnList<Record>(), tableName<Record>(), keyColumn<Record>()),
                          &key);
    if (!query.next())
        return std::nullopt;
    Record r;
    int i = 0;
    for (const Column<Record>& c : Layout<Record>::columns) {
        const QString text = query.value(i++).toString();
        if (const auto* member = std::get_if<QString Record::*>(&c.field))
            r.*(*member) = text;
        else
            r.*std::get<Figure Record::*>(c.field) = figure(text);
    }
    return r;
}

} // namespace

QString open()
{
    return open(chosenPath().isEmpty() ? datamodule::calculatorDatabasePath() : chosenPath());
}

QString open(const QString& path)
{
    unreadable = true;
    if (QString problem = datamodule::openReadOnly(datamodule::kCalculatorConnection, path); !problem.isEmpty())
        return QStringLiteral("The calculator database cannot be read: %1").arg(problem);
    // SQLite opens any file; whether it is this database shows at the first
    // read. Every column the records read, so that a choice in a list never
    // meets a missing one.
    for (Table t : {Table::Coax, Table::Wire, Table::Cores}) {
        QSqlQuery probe(datamodule::calculator());
        const QString sql = forTable(t, []<class Record>(const Record&) {
            return QStringLiteral("SELECT %1 FROM %2 LIMIT 1").arg(columnList<Record>(), tableName<Record>());
        });
        if (!probe.exec(sql)) {
            const QString problem = probe.lastError().text();
            probe = QSqlQuery();
            datamodule::close(datamodule::kCalculatorConnection);
            return QStringLiteral("The calculator database %1 cannot be read: %2").arg(path, problem);
        }
    }
    unreadable = false;
    return {};
}

void close()
{
    datamodule::close(datamodule::kCalculatorConnection);
    unreadable = false;
}

void setDatabasePath(const QString& path)
{
    chosenPath() = path;
}

QStringList keys(Table table)
{
    QStringList list;
    if (!ready())
        return list;
    // Storage order: without the rowid order SQLite may walk the key's index instead.
    const QString sql = forTable(table, []<class Record>(const Record&) {
        return QStringLiteral("SELECT %1 FROM %2 ORDER BY rowid").arg(keyColumn<Record>(), tableName<Record>());
    });
    QSqlQuery query = run(sql, nullptr);
    while (query.next())
        list << query.value(0).toString();
    return list;
}

std::optional<CoaxCable> coaxCable(const QString& type)
{
    return record<CoaxCable>(type);
}

std::optional<WireGauge> wireGauge(const QString& awg)
{
    return record<WireGauge>(awg);
}

std::optional<ToroidCore> toroidCore(const QString& partNumber)
{
    return record<ToroidCore>(partNumber);
}

} // namespace calculatordb
