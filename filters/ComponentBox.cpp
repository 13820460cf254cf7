#include "ComponentBox.h"

#include "ComponentText.h"
#include "Errors.h"
#include "ShownRange.h"
#include "ShownWidth.h"
#include "NumberText.h"
#include "UiServices.h"
#include "Units.h"

#include <QLineEdit>
#include <QRegularExpression>

std::optional<double> readComponentBox(QLineEdit* box, ComponentKind kind, const QString& part, const QString& keptText)
{
    const bool capacitor = kind == ComponentKind::Capacitor;
    const auto refuse = [&](const QString& why) -> std::optional<double> {
        ui().message(part + why);
        box->setText(keptText);
        return std::nullopt;
    };
    const QString wanted = capacitor ? QStringLiteral(": type its value in pF, or with a scale letter such as 4.7n, try again")
                                     : QStringLiteral(": type its value in uH, or with a scale letter such as 470n, try again");
    const QString text = box->text();
    // Farads and henries are told apart by the unit letter a value ends
    // with, which no scale letter shares ("inf" is no value in farads).
    const QString trimmed = text.trimmed();
    const QChar last = trimmed.isEmpty() ? QChar() : trimmed.back().toUpper();
    const bool valued = trimmed.contains(QRegularExpression(QStringLiteral("^[+-]?[0-9.,]")));
    const bool henries = valued && last == u'H';
    const bool farads = valued && last == u'F';
    if (capacitor ? henries : farads)
        return refuse(capacitor ? QStringLiteral(" is a capacitor, not an inductor") + wanted
                                : QStringLiteral(" is an inductor, not a capacitor") + wanted);
    const double unit = capacitor ? units::kPicofarad : units::kMicrohenry;
    double value = 0;
    try {
        value = double(componenttext::StrToValue(text, unit));
    } catch (const ConvertError&) {
        return refuse((capacitor ? QStringLiteral(" is not a capacitance") : QStringLiteral(" is not an inductance")) + wanted);
    }
    if (!(value > 0))
        return refuse(QStringLiteral(" must be greater than zero, try again"));
    switch (shownrange::fit(value / unit)) {
    case shownrange::Fit::TooLarge:
        return refuse(QStringLiteral(" is too large, try again"));
    case shownrange::Fit::TooSmall:
        return refuse(QStringLiteral(" is too small, try again"));
    case shownrange::Fit::Shown:
        break;
    }
    return value;
}

void showComponentText(QLineEdit* box, const QString& text)
{
    box->setText(text);
    const int width = shownwidth::needed(box, text);
    if (width > box->width()) {
        shownwidth::reserve(box, text);
        box->resize(width, box->height());
    }
    box->setCursorPosition(0);
}

int componentBoxWidth(const QLineEdit* box, const QString& unit)
{
    return shownwidth::needed(box, QStringLiteral("888888") + numtext::decimalSeparator() + QStringLiteral("88") + unit);
}
