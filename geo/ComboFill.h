#pragma once
// Long lists (the 17,000 cities of the United States) go into a combo box
// through its model in one step, and the box never measures every item for
// its width: one reset signal instead of one insertion a city, and no text
// layout of 17,000 names.
#include <QStringList>

class QComboBox;

namespace combofill {

// Gives the combo box a list model and settings that keep long lists fast
// (uniform rows, no width measured over every item).
void prepare(QComboBox* combo, int minimumCharacters);
// Replaces the items, leaving nothing chosen and no text.
void fill(QComboBox* combo, const QStringList& items);
void clear(QComboBox* combo);

} // namespace combofill
