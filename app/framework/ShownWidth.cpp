#include "ShownWidth.h"

#include "NumberText.h"
#include "ShownRange.h"

#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>
#include <cmath>

namespace shownwidth {

QString widest(int decimals, const QString& unit)
{
    // Digits are equally wide in the fonts used, and '8' is among the widest
    // where they are not.
    const int integerDigits = int(std::lround(std::log10(shownrange::kLargest)));
    QString text = QStringLiteral("-") + QString(integerDigits, u'8');
    if (decimals > 0)
        text += numtext::decimalSeparator() + QString(decimals, u'8');
    return text + unit;
}

int needed(const QWidget* control, const QString& text)
{
    const int advance = control->fontMetrics().horizontalAdvance(text);
    if (const auto* edit = qobject_cast<const QLineEdit*>(control)) {
        // QLineEdit keeps two pixels either side of its text, inside the text
        // margins, the style's padding and the frame; the cursor takes one.
        constexpr int kEditMargin = 2;
        QStyleOptionFrame opt;
        opt.initFrom(edit);
        opt.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, edit) : 0;
        const QMargins tm = edit->textMargins();
        const QSize contents(advance + 2 * kEditMargin + tm.left() + tm.right() + 1, edit->fontMetrics().height());
        return edit->style()->sizeFromContents(QStyle::CT_LineEdit, &opt, contents, edit).width();
    }
    if (const auto* label = qobject_cast<const QLabel*>(control)) {
        const QMargins cm = label->contentsMargins();
        return advance + cm.left() + cm.right() + 2 * label->margin();
    }
    return advance;
}

void reserve(QWidget* control, const QString& text)
{
    const int width = needed(control, text);
    control->setMinimumWidth(width);
    control->setMaximumWidth(std::max(control->maximumWidth(), width));
}

} // namespace shownwidth
