#pragma once
// The two reference databases the program reads and never writes: the
// countries database in the data folder and the calculator database beside
// the executable. One read-only connection each, opened at the main window's
// first show and closed when it closes. Readers take the connection by name
// and run their own SELECTs with bound parameters.
#include <QSqlDatabase>
#include <QString>

namespace datamodule {

inline constexpr const char* kCountriesConnection = "countries";
inline constexpr const char* kCalculatorConnection = "calculator";

QString countriesDatabasePath(); // data folder + "countries.db"
QString calculatorDatabasePath(); // resource folder + "Fieldkit.db"

// Opens the file read-only under the connection name, replacing a
// connection of that name. Returns the database library's message, empty on
// success. A missing file is an error, never an empty new database.
QString openReadOnly(const char* connectionName, const QString& path);

void close(const char* connectionName);

// What is wrong with the countries database at path, or empty when it holds
// every table and column the program reads and at least one country. An
// empty file, a file that is no SQLite database and a missing table or
// column each give the database library's message. Uses a connection of its
// own, closed again before it returns.
QString countriesProblem(const QString& path);

QSqlDatabase countries();
QSqlDatabase calculator();

} // namespace datamodule
