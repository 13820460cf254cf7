#pragma once
// The shipped calculator database for tests: a writable copy altered by SQL
// statements (a table dropped, the rows replaced), and a guard that makes
// the shipped file the one the next use opens again.
#include "CalculatorTables.h"
#include "DataModule.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

#include <gtest/gtest.h>

// Copies the shipped database to path and runs the statements on the copy in
// order; a statement that fails fails the test.
inline void copyShippedCalculatorDb(const QString& path, const QStringList& statements)
{
    EXPECT_TRUE(QFile::copy(datamodule::calculatorDatabasePath(), path));
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    const QString connection = QStringLiteral("calculator-copy");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(path);
        EXPECT_TRUE(db.open());
        QSqlQuery q(db);
        for (const QString& sql : statements)
            EXPECT_TRUE(q.exec(sql)) << sql.toStdString() << ": " << q.lastError().text().toStdString();
    }
    QSqlDatabase::removeDatabase(connection);
}

// On leaving the scope, however the test ends: the shipped database is the
// file the first use opens, and the connection is closed.
struct ShippedCalculatorDbAfterwards {
    ShippedCalculatorDbAfterwards() = default;
    ShippedCalculatorDbAfterwards(const ShippedCalculatorDbAfterwards&) = delete;
    ShippedCalculatorDbAfterwards& operator=(const ShippedCalculatorDbAfterwards&) = delete;
    ~ShippedCalculatorDbAfterwards()
    {
        calculatordb::setDatabasePath({});
        calculatordb::close();
    }
};
