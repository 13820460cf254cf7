#pragma once
// The countries database as the Countries calculator reads it: countries by
// name, their regions (the US states in iso3166_2, every other country's in
// fips_104), and the cities of a country or region. Every value the user or
// the database gives goes in as a bound parameter. A failed query raises
// RbError with the database library's message.
#include <QString>
#include <QStringList>

#include <optional>

namespace countries {

struct City {
    QString accentcity;
    double latitude = 0;
    double longitude = 0;
};

// The countries connection, opened from the data folder if nobody has yet
// (a countries.db placed there by hand); false when there is none.
bool ensureOpen();

// Names of every country, in the database's order of names.
QStringList countryNames();
// Upper-case two-letter code of the named country; empty when unknown.
QString countryCode(const QString& countryName);
// Region names of a country in storage order; empty when it has none.
QStringList regionNames(const QString& countryCode);
// Code of the named region within the country; empty when unknown.
QString regionCode(const QString& countryCode, const QString& regionName);
// Cities of a country, or of one region of it.
QStringList cities(const QString& countryCode);
QStringList cities(const QString& countryCode, const QString& regionCode);
// The city with exactly this name in the country (and region, when one is
// given); the first in storage order.
std::optional<City> city(const QString& countryCode, const QString& regionCode, const QString& name);

} // namespace countries
