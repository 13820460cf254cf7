#pragma once
// A component value typed by hand into a designer's box: read in the unit the
// box shows, checked, and on refusal the box shows the value in use again.
#include <QString>

#include <optional>

class QLineEdit;

// The value in SI units, or nothing once the refusal is shown and the box
// holds keptText again. A bare number is in `unit` (picofarads, microhenries);
// a value not above zero, or one outside what the designer can show, is
// refused naming `subject` ("C1", "Capacitance"). Text that is no number
// raises the conversion error after the box is restored.
std::optional<double> readComponentBox(QLineEdit* box, double unit, const QString& subject, const QString& keptText);

// Shows a value's text in its box whole: a box too narrow for this text
// grows to its width (it never shrinks below the width it was given), and
// the text is shown from its first digit.
void showComponentText(QLineEdit* box, const QString& text);

// The width a component box is given: room for the longest value a designer
// ordinarily shows, six integer digits and two decimals with its unit.
int componentBoxWidth(const QLineEdit* box, const QString& unit);
