#include "CountriesDb.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUuid>

#include <utility>

QByteArray makeCountriesDb(const QStringList& names, const QStringList& without)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("countries.db"));
    const QString connection = QUuid::createUuid().toString();
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(path);
        if (db.open()) {
            QSqlQuery q(db);
            const std::pair<const char*, const char*> tables[] = {
                {"iso3166_2", "CREATE TABLE iso3166_2 (country TEXT, name TEXT, region TEXT)"},
                {"fips_104", "CREATE TABLE fips_104 (country TEXT, name TEXT, region TEXT)"},
                {"locations", "CREATE TABLE locations (country TEXT, region TEXT, city TEXT, accentcity TEXT, "
                              "latitude REAL, longitude REAL)"},
            };
            for (const auto& [name, sql] : tables)
                if (!without.contains(QString::fromLatin1(name)))
                    q.exec(QString::fromLatin1(sql));
            q.exec(QStringLiteral("CREATE TABLE iso3166 (name TEXT, region TEXT)"));
            q.prepare(QStringLiteral("INSERT INTO iso3166 (name, region) VALUES (?, 'XX')"));
            for (const QString& n : names) {
                q.addBindValue(n);
                q.exec();
            }
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(connection);
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

