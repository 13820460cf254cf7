#include "CountriesQueries.h"

#include "DataModule.h"
#include "Errors.h"

#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <initializer_list>

namespace countries {

namespace {

QSqlQuery run(const QString& sql, std::initializer_list<QString> values)
{
    QSqlDatabase db = datamodule::countries();
    if (!db.isOpen())
        throw RbError("The countries database is not open");
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.prepare(sql))
        throw RbError(q.lastError().text().toStdString());
    for (const QString& v : values)
        q.addBindValue(v);
    if (!q.exec())
        throw RbError(q.lastError().text().toStdString());
    return q;
}

QStringList column(QSqlQuery q)
{
    QStringList list;
    while (q.next())
        list << q.value(0).toString();
    return list;
}

QString first(QSqlQuery q)
{
    return q.next() ? q.value(0).toString() : QString();
}

bool isUs(const QString& code)
{
    return code == u"US";
}

} // namespace

bool ensureOpen()
{
    if (datamodule::countries().isOpen())
        return true;
    const QString path = datamodule::countriesDatabasePath();
    if (!QFileInfo(path).isFile())
        return false;
    const QString problem = datamodule::openReadOnly(datamodule::kCountriesConnection, path);
    if (!problem.isEmpty())
        throw RbError(problem.toStdString());
    return true;
}

QStringList countryNames()
{
    return column(run(QStringLiteral("SELECT name FROM iso3166 ORDER BY name"), {}));
}

QString countryCode(const QString& countryName)
{
    return first(run(QStringLiteral("SELECT region FROM iso3166 WHERE name = ?"), {countryName}));
}

QStringList regionNames(const QString& countryCode)
{
    return column(run(isUs(countryCode) ? QStringLiteral("SELECT name FROM iso3166_2 WHERE country = ?")
                                        : QStringLiteral("SELECT name FROM fips_104 WHERE country = ?"),
                      {countryCode}));
}

QString regionCode(const QString& countryCode, const QString& regionName)
{
    // Within the chosen country: region names such as "Central" recur in
    // many countries.
    return first(run(isUs(countryCode) ? QStringLiteral("SELECT region FROM iso3166_2 WHERE country = ? AND name = ?")
                                       : QStringLiteral("SELECT region FROM fips_104 WHERE country = ? AND name = ?"),
                     {countryCode, regionName}));
}

QStringList cities(const QString& countryCode)
{
    return column(run(QStringLiteral("SELECT accentcity FROM locations WHERE country = ?"), {countryCode.toLower()}));
}

QStringList cities(const QString& countryCode, const QString& regionCode)
{
    return column(run(QStringLiteral("SELECT accentcity FROM locations WHERE country = ? AND region = ?"),
                      {countryCode.toLower(), regionCode}));
}

std::optional<City> city(const QString& countryCode, const QString& regionCode, const QString& name)
{
    QSqlQuery q = regionCode.isEmpty()
        ? run(QStringLiteral("SELECT accentcity, latitude, longitude FROM locations WHERE country = ? AND accentcity = ?"),
              {countryCode.toLower(), name})
        : run(QStringLiteral("SELECT accentcity, latitude, longitude FROM locations "
                             "WHERE country = ? AND region = ? AND accentcity = ?"),
              {countryCode.toLower(), regionCode, name});
    if (!q.next())
        return std::nullopt;
    return City{q.value(0).toString(), q.value(1).toDouble(), q.value(2).toDouble()};
}

} // namespace countries
