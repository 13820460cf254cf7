#pragma once
// A component value typed by hand into a designer's box: read in the unit the
// box shows, checked, and on refusal the box shows the value in use again.
#include <QString>

#include <optional>

class QLineEdit;

enum class ComponentKind { Capacitor, Inductor };

// The value in SI units, or nothing once the refusal is shown and the box
// holds keptText again. A bare number is in the unit the box shows
// (picofarads, microhenries). Text that is no number, a value of the other
// kind ("1.5uH" for a capacitor), a value not above zero or one outside what
// the designer can show is refused naming the part ("C1") and what it takes.
std::optional<double> readComponentBox(QLineEdit* box, ComponentKind kind, const QString& part, const QString& keptText);

// The text for a value of `kind` in this box: in the box's own unit (pF or
// uH) with at least `decimals` decimals as long as that fits the box's width;
// a value that would need more room there ("0.0000520 uH") is written in the
// nearest scale that fits ("0.0520 nH"). Every scale written has its letter,
// so readComponentBox reads the text back as the value shown.
QString fittedComponentText(const QLineEdit* box, double value, ComponentKind kind, int decimals);

// Shows a value's text in its box whole: a box too narrow for this text
// grows to its width (it never shrinks below the width it was given), and
// the text is shown from its first digit.
void showComponentText(QLineEdit* box, const QString& text);

// The width a component box is given: room for the longest value a designer
// ordinarily shows, six integer digits and two decimals with its unit.
int componentBoxWidth(const QLineEdit* box, const QString& unit);
