#pragma once
// Every conversion between numbers and text goes through here, so that the
// user's decimal separator is honoured everywhere and nowhere else.
#include <QByteArray>
#include <QLocale>
#include <QString>

namespace numtext {

// The locale all conversions use: the user's, unless a test installs another.
QLocale locale();
void setLocale(const QLocale& locale);
QChar decimalSeparator();

// General number format: shortest text with at most 15 significant digits,
// fixed notation for 1E-5 <= |v| < 1E15, otherwise scientific ("1.5E-7", "2E20").
QString general(double value);

// Fixed decimals, as "%.2f" gives them, with the locale's separator.
// A non-finite value raises the floating-point error it stands for, so no
// result ever shows inf or nan.
QString fixed(double value, int decimals);

// A value with its unit, as results show them: fixed decimals, then the
// unit text as given (" ohms", " pf", ":1").
QString withUnit(double value, int decimals, const QString& unit);

// Fixed decimals, but at least `digits` significant digits: 1.5e-7 with 6
// decimals is "0.000000150", not "0.000000"; 0.0040 keeps its three digits
// as "0.00400". Zero is shown with `decimals` decimals.
QString significant(double value, int decimals, int digits = 3);
// The general format of value rounded to `digits` significant digits: a
// cut-off found to many digits shows as "8.1035" with 5, 1234567.89 as
// "1234570" with 6.
QString rounded(double value, int digits);
// The number of decimals that keeps `digits` significant digits of value
// (0 for zero and non-finite values; negative for large values).
int decimalsForDigits(double value, int digits);

// Texts for files other programs read (SPICE netlists, schematics, CSV):
// always a point, whatever the user's locale. The general format and fixed
// decimals, as above.
QString generalPoint(double value);
// generalPoint's text appended to bytes without a QString between: for files
// of tens of thousands of numbers.
void appendGeneralPoint(QByteArray& out, double value);
QString fixedPoint(double value, int decimals);

// Locale number conversion, checking form: blanks around, an optional sign,
// digits with at most one locale decimal separator and an optional exponent.
// Values outside the double range are not numbers; values below it read as 0.
bool tryToDouble(const QString& text, double& value);
bool tryToExtended(const QString& text, long double& value);

// The same grammar with '.' as the separator, whatever the locale: for data
// files that ship with the program.
bool tryToExtendedPoint(const QString& text, long double& value);

// Strict form: raises ConvertError "'%s' is not a valid floating point value".
double toDouble(const QString& text);

} // namespace numtext
