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
