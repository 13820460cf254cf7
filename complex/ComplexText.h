#pragma once
// The text form of a complex number, "3 - 4i": written with the user's
// decimal separator and read back with it or with a point.
#include "ComplexMath.h"

#include <QString>

// How the imaginary unit is written: its symbol, and whether it precedes the
// imaginary number ("3 + i4") instead of following it ("3 + 4i").
struct ComplexTextForm {
    QString imaginarySymbol = QStringLiteral("i");
    bool symbolBeforeNumber = false;
};

// Each part in the general number format (up to 15 significant digits).
QString ToText(const TComplex& value, const ComplexTextForm& form = {});

// "re", "re + im i", "re - im i", and a pure imaginary "im i" (a missing
// number before the symbol is 1: "i", "-i", "3 + i"). Blanks may surround
// the parts; the symbol is matched without regard to case. Raises
// ConvertError "<what> [<consumed><?><rest>]" on text that is not one.
TComplex Parse(const QString& text, const ComplexTextForm& form = {});
