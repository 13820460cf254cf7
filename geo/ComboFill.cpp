#include "ComboFill.h"

#include <QComboBox>
#include <QListView>
#include <QStringListModel>

namespace combofill {

void prepare(QComboBox* combo, int minimumCharacters)
{
    combo->setModel(new QStringListModel(combo));
    auto* view = new QListView(combo);
    view->setUniformItemSizes(true);
    combo->setView(view);
    combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    combo->setMinimumContentsLength(minimumCharacters);
    combo->setMaxVisibleItems(20);
}

void fill(QComboBox* combo, const QStringList& items)
{
    auto* model = qobject_cast<QStringListModel*>(combo->model());
    if (!model) {
        prepare(combo, 20);
        model = qobject_cast<QStringListModel*>(combo->model());
    }
    model->setStringList(items);
    combo->setCurrentIndex(-1);
}

void clear(QComboBox* combo)
{
    fill(combo, {});
}

} // namespace combofill
