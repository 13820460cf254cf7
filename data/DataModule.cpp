/*
 * Opens and closes named, read-only SQLite connections and checks that a countries file has the
 * tables and columns needed. Qt keeps the connections in its own registry under their names, so no
 * handle is stored here; countries() and calculator() look theirs up on each call. A connection
 * may be removed only after the queries and handles that use it are gone, which sets the order of
 * the steps in the functions below.
 */
#include "DataModule.h"

#include "Folders.h"

#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>

namespace datamodule {

QString countriesDatabasePath()
{
    // No separator is added, so the folder text must already end in one.
    return folders::dataFolder() + QStringLiteral("countries.db");
}

QString calculatorDatabasePath()
{
    return folders::resourceFolder() + QStringLiteral("Fieldkit.db");
}

QString openReadOnly(const char* connectionName, const QString& path)
{
    // Done before the file is checked, so a failed call leaves no connection under this name.
    close(connectionName);
    // SQLite would create an empty database for a missing file; the readers
    // would then fail later with "no such table" instead of naming the file.
    if (!QFileInfo(path).isFile())
        return QStringLiteral("The database %1 does not exist").arg(path);
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QString::fromLatin1(connectionName));
    db.setDatabaseName(path);
    // Connect options count only when set before open().
    db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
    if (!db.open()) {
        // The message must be read before the handle is reset, and the handle reset before the
        // connection is removed.
        const QString message = db.lastError().text();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(QString::fromLatin1(connectionName));
        return message;
    }
    return {};
}

// Does nothing for an unknown name, so it may be called repeatedly.
void close(const char* connectionName)
{
    const QString name = QString::fromLatin1(connectionName);
    if (!QSqlDatabase::contains(name))
        return;
    {
        // The inner scope destroys this handle before removeDatabase runs; false keeps the lookup
        // from opening a closed connection.
        QSqlDatabase db = QSqlDatabase::database(name, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
}

QString countriesProblem(const QString& path)
{
    static constexpr const char* kCheck = "countries-check";
    // A separate name leaves an open countries connection undisturbed.
    QString problem = openReadOnly(kCheck, path);
    if (problem.isEmpty()) {
        // The columns the program's queries name, one query a table.
        static const char* const kQueries[] = {
            "SELECT name, region FROM iso3166 LIMIT 1",
            "SELECT country, name, region FROM iso3166_2 LIMIT 1",
            "SELECT country, name, region FROM fips_104 LIMIT 1",
            "SELECT country, region, accentcity, latitude, longitude FROM locations LIMIT 1",
        };
        QSqlQuery q(QSqlDatabase::database(QString::fromLatin1(kCheck), false));
        for (const char* sql : kQueries) {
            if (!q.exec(QString::fromLatin1(sql))) {
                problem = q.lastError().text();
                break;
            }
            // Comparing pointers picks out the first query: only iso3166 must hold a row, the
            // other tables may be empty.
            if (sql == kQueries[0] && !q.next()) {
                problem = QStringLiteral("it lists no countries");
                break;
            }
        }
        // Releases the query's hold on the connection before it is closed.
        q = QSqlQuery();
    }
    close(kCheck);
    return problem;
}

QSqlDatabase countries()
{
    return QSqlDatabase::database(QString::fromLatin1(kCountriesConnection), false);
}

// Before the connection exists this returns an invalid handle whose isOpen() is false, which tells
// the table reader to open it.
QSqlDatabase calculator()
{
    return QSqlDatabase::database(QString::fromLatin1(kCalculatorConnection), false);
}

} // namespace datamodule
