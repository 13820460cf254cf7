#include "RadioGroup.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QRadioButton>

RadioGroup::RadioGroup(const QString& name, const QString& caption, const QStringList& items, QWidget* parent,
                       int columns)
    : QGroupBox(caption, parent)
    , items_(items)
    , buttons_(new QButtonGroup(this))
{
    setObjectName(name);
    auto* grid = new QGridLayout(this);
    const int rows = (int(items.size()) + columns - 1) / columns;
    for (int i = 0; i < items.size(); ++i) {
        auto* b = new QRadioButton(items[i], this);
        buttons_->addButton(b, i);
        grid->addWidget(b, i % rows, i / rows);
    }
    connect(buttons_, &QButtonGroup::idClicked, this, &RadioGroup::clicked);
    // The style sheet draws the title in the frame's margin, where the
    // layout does not count it: a group of short items would clip its own
    // caption ("Bnndpass Rippl").
    setMinimumWidth(fontMetrics().horizontalAdvance(caption) + 28);
}

int RadioGroup::itemIndex() const
{
    return buttons_->checkedId();
}

QString RadioGroup::currentText() const
{
    const int i = itemIndex();
    return i < 0 ? QString() : items_[i];
}

void RadioGroup::setItemIndex(int index)
{
    if (index < 0 || index >= items_.size()) {
        // Exclusive groups refuse to uncheck their last button.
        buttons_->setExclusive(false);
        for (auto* b : buttons_->buttons())
            b->setChecked(false);
        buttons_->setExclusive(true);
        return;
    }
    buttons_->button(index)->setChecked(true);
}

void RadioGroup::clickItem(int index)
{
    if (auto* b = buttons_->button(index)) {
        b->setFocus(Qt::MouseFocusReason);
        b->click();
    }
}
