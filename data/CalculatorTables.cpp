#include "CalculatorTables.h"

#include "DataModule.h"
#include "Errors.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace calculatordb {

namespace {

struct TableName {
    const char* table;
    const char* key;
};

TableName nameOf(Table table)
{
    switch (table) {
    case Table::Coax:
        return {"CoaxTables", "Type"};
    case Table::Wire:
        return {"WireTables", "AWG"};
    case Table::Cores:
        return {"Cores", "PartNumber"};
    }
    return {"", ""};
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

bool isOpen()
{
    return datamodule::calculator().isOpen();
}

} // namespace

QString open(const QString& path)
{
    if (QString problem = datamodule::openReadOnly(datamodule::kCalculatorConnection, path); !problem.isEmpty())
        return QStringLiteral("The calculator database cannot be read: %1").arg(problem);
    // SQLite opens any file; whether it is this database shows at the first read.
    for (Table t : {Table::Coax, Table::Wire, Table::Cores}) {
        QSqlQuery probe(datamodule::calculator());
        const TableName n = nameOf(t);
        if (!probe.exec(QStringLiteral("SELECT %1 FROM %2 LIMIT 1").arg(QLatin1String(n.key), QLatin1String(n.table)))) {
            const QString problem = probe.lastError().text();
            probe = QSqlQuery();
            datamodule::close(datamodule::kCalculatorConnection);
            return QStringLiteral("The calculator database %1 cannot be read: %2").arg(path, problem);
        }
    }
    return {};
}

QStringList keys(Table table)
{
    QStringList list;
    if (!isOpen())
        return list;
    const TableName n = nameOf(table);
    // Storage order: without the rowid order SQLite may walk the key's index instead.
    QSqlQuery query =
        run(QStringLiteral("SELECT %1 FROM %2 ORDER BY rowid").arg(QLatin1String(n.key), QLatin1String(n.table)),
            nullptr);
    while (query.next())
        list << query.value(0).toString();
    return list;
}

Row row(Table table, const QString& key)
{
    Row result;
    if (!isOpen())
        return result;
    const TableName n = nameOf(table);
    QSqlQuery query = run(QStringLiteral("SELECT * FROM %1 WHERE %2 = ? ORDER BY rowid LIMIT 1")
                              .arg(QLatin1String(n.table), QLatin1String(n.key)),
                          &key);
    if (!query.next())
        return result;
    const QSqlRecord record = query.record();
    for (int i = 0; i < record.count(); ++i)
        result.columns_.insert(record.fieldName(i), query.value(i).toString());
    return result;
}

} // namespace calculatordb
