#pragma once
// Component values as the filter designers show, read back and export them.
#include <QString>

namespace componenttext {

// value / scale with at least `decimals` decimals, rounded to `precision`
// significant digits, then unit ("281.02 pF"). A value that would keep fewer
// than three significant digits gets the decimals that keep three
// (0.0251 uH is "0.0251 uH", not "0.03 uH").
QString shown(double value, double scale, int precision, int decimals, const QString& unit);

// The export's text: at least `decimals` decimals and at least four
// significant digits, then the letter ("26.28p", "0.02451u").
QString exported(double value, double scale, int decimals, const QString& letter);

// A value typed with an optional scale letter: the first of M, K (or k), m,
// u (or the micro sign), n and p in the text decides, and the number is the
// text before it ("4.7n" is 4.7e-9, "120.50 pF" is 1.205e-10, "1.5µH" is
// 1.5e-6); a bare number is in `unit`, the unit its box shows ("750" in a
// box of picofarads is 750e-12). Raises ConvertError "'%s' is not a valid
// floating point value".
long double StrToValue(const QString& text, long double unit);

} // namespace componenttext
