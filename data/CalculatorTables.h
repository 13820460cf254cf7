#pragma once
// The calculator database's three tables as the Coaxial Cable, Wire AWG and
// RF Toroids panels read them: the keys for a panel's list, and one row by
// its key. Values are the stored texts.
//
// A database that could not be opened was reported once, at start-up; from
// then on its tables read as empty, so the panels open with empty lists
// instead of one error box each.
#include "DataModule.h"

#include <QHash>
#include <QString>
#include <QStringList>

namespace calculatordb {

enum class Table { Coax, Wire, Cores };

// Opens the calculator database read-only and checks that it holds the three
// tables. Returns the problem to report, empty on success; on a problem the
// connection stays closed.
QString open(const QString& path = datamodule::calculatorDatabasePath());

// The key column of every row, in storage order.
QStringList keys(Table table);

// The first row whose key equals key (compared exactly); every column reads
// as empty text when there is none.
class Row {
public:
    QString text(const char* column) const { return columns_.value(QString::fromLatin1(column)); }
    // The stored text followed by its unit as results show it (" pF/ft");
    // empty when nothing is stored.
    QString text(const char* column, const char* unit) const
    {
        const QString stored = text(column);
        return stored.isEmpty() ? stored : stored + QString::fromUtf8(unit);
    }
    bool found() const { return !columns_.isEmpty(); }

private:
    friend Row row(Table table, const QString& key);
    QHash<QString, QString> columns_;
};
Row row(Table table, const QString& key);

} // namespace calculatordb
