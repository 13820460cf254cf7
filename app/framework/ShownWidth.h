#pragma once
// Room for values. A label or line edit that shows computed values is sized
// for the longest text it can be given, so that no value is cut at the
// window's size, whatever the value.
#include <QString>

class QWidget;

namespace shownwidth {

// The widest text a value shown with `decimals` fixed decimals and this unit
// can have within the shown range (ShownRange.h): a sign, twelve integer
// digits, the locale's decimal separator, the decimals and the unit.
QString widest(int decimals, const QString& unit);

// The width a control needs to show `text` whole in its own font: a label's
// text with its margins and frame, or a line edit's text with the frame,
// padding and margins the style puts around it.
int needed(const QWidget* control, const QString& text);

// Keeps the control at least as wide as needed() for `text`.
void reserve(QWidget* control, const QString& text);

} // namespace shownwidth
