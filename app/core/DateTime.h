#pragma once
// The program's one date-time type: days since 30 December 1899, the
// fraction being the time of day.
#include <QDateTime>
#include <QString>

using TDateTime = double;

namespace datetime {

TDateTime fromQDateTime(const QDateTime& dt); // wall-clock fields, zone ignored
QDateTime toQDateTime(TDateTime value, Qt::TimeSpec zone = Qt::LocalTime);
TDateTime encode(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int msec = 0);

// "dd" day, "mm" month (minutes after "hh"), "mmmm" month name in the
// locale's language, "yyyy" year, "hh" hour, "nn" minutes, "ss" seconds;
// "/" and ":" become the locale's date and time separators.
QString format(const QString& pattern, TDateTime value);

// The current instant; FIELDKIT_NOW (ISO 8601 UTC) fixes it for tests.
QDateTime currentUtc();
TDateTime nowUtc();
TDateTime nowLocal();

// The same instant in the computer's zone, with that date's daylight saving.
TDateTime utcToLocal(TDateTime utc);

} // namespace datetime
