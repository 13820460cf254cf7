#include "ComponentBox.h"

#include "ComponentText.h"
#include "ShownRange.h"
#include "ShownWidth.h"
#include "NumberText.h"
#include "UiServices.h"

#include <QLineEdit>

std::optional<double> readComponentBox(QLineEdit* box, double unit, const QString& subject, const QString& keptText)
{
    const auto refuse = [&](const QString& why) -> std::optional<double> {
        ui().message(subject + why);
        box->setText(keptText);
        return std::nullopt;
    };
    double value = 0;
    try {
        value = double(componenttext::StrToValue(box->text(), unit));
    } catch (...) {
        box->setText(keptText);
        throw;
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
