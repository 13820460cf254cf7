#pragma once
// Whether a control shows its whole text in the room it was laid out with,
// measured as the widget paints it: for the tests that look at panels as a
// user would.
#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

#include <climits>
#include <string>

// What the control lacks to show its text whole, or "" when it shows it.
// The room is measured from the control's geometry after layout and the
// text from its font, both as the widget paints them.
inline std::string shortfall(const QWidget* w)
{
    const QFontMetrics fm = w->fontMetrics();
    const auto lacks = [](int need, int have, const char* what) {
        return need > have ? std::string(what) + " needs " + std::to_string(need) + " px, has " + std::to_string(have)
                           : std::string();
    };
    if (const auto* label = qobject_cast<const QLabel*>(w)) {
        if (label->text().isEmpty() || label->textFormat() == Qt::RichText)
            return {};
        const QRect room = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(),
                                                          -label->margin());
        // A wrapped label breaks between words; a word longer than the width
        // still overflows it, and the lines must fit its height.
        const QRect text = label->wordWrap()
            ? fm.boundingRect(QRect(0, 0, room.width(), INT_MAX), Qt::TextWordWrap, label->text())
            : fm.boundingRect(QRect(0, 0, INT_MAX, INT_MAX), 0, label->text());
        std::string s = lacks(text.width(), room.width(), "width");
        if (s.empty())
            s = lacks(text.height(), room.height(), "height");
        // Lines the text breaks itself each stay one line.
        if (s.empty() && label->wordWrap() && label->text().contains(u'\n'))
            for (const QString& line : label->text().split(u'\n'))
                if (s.empty())
                    s = lacks(fm.horizontalAdvance(line), room.width(), "a line");
        return s;
    }
    if (const auto* edit = qobject_cast<const QLineEdit*>(w)) {
        if (edit->text().isEmpty())
            return {};
        QStyleOptionFrame opt;
        opt.initFrom(edit);
        opt.rect = edit->rect();
        opt.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, edit) : 0;
        const QRect contents = edit->style()->subElementRect(QStyle::SE_LineEditContents, &opt, edit);
        const QMargins tm = edit->textMargins();
        // QLineEdit keeps two pixels either side of the text inside that.
        return lacks(fm.horizontalAdvance(edit->text()), contents.width() - tm.left() - tm.right() - 4, "text");
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(w))
        return lacks(button->sizeHint().width(), button->width(), "width");
    if (const auto* group = qobject_cast<const QGroupBox*>(w))
        return lacks(fm.horizontalAdvance(group->title()), group->contentsRect().width(), "title");
    return {};
}

