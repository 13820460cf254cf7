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

#include <span>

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

QString fittedComponentText(const QLineEdit* box, double value, ComponentKind kind, int decimals)
{
    struct Scale {
        double unit;
        const char* text;
    };
    // The box's own unit first, then the nearer scales before the farther;
    // capacitors go no lower than pF, as no scale letter a box reads is below
    // it.
    static const Scale kCapacitor[] = {{units::kPicofarad, " pF"}, {units::kNanofarad, " nF"}, {units::kMicrofarad, " uF"}};
    static const Scale kInductor[] = {{units::kMicrohenry, " uH"}, {units::kNanohenry, " nH"},
                                      {units::kMicrohenry * 1000, " mH"}, {units::kNanohenry / 1000, " pH"}};
    const std::span<const Scale> scales = kind == ComponentKind::Capacitor ? std::span<const Scale>(kCapacitor)
                                                                           : std::span<const Scale>(kInductor);
    // The first that fits; where none does, the narrowest.
    QString best;
    int bestWidth = 0;
    for (const Scale& s : scales) {
        const QString text = componenttext::shown(value, s.unit, 6, decimals, QString::fromLatin1(s.text));
        const int width = shownwidth::needed(box, text);
        if (width <= box->width())
            return text;
        if (best.isEmpty() || width < bestWidth) {
            best = text;
            bestWidth = width;
        }
    }
    return best;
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
