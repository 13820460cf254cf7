#pragma once
// A countries database for tests: the tables and columns the program reads.
#include <QByteArray>
#include <QStringList>

// The bytes of a countries database with an iso3166 table of these names,
// in this storage order, and the other tables the program reads, empty,
// except those named in without.
QByteArray makeCountriesDb(const QStringList& names, const QStringList& without = {});
