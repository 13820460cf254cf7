#pragma once
// A monospaced text box holding a table the user can save as a rich-text
// file in the Documents folder or print, with the columns where they stand.
#include "UiServices.h"

#include <QString>
#include <QStringList>

class QTextEdit;
class QWidget;

namespace reportbox {

QTextEdit* make(const QString& name, QWidget* parent);

// Replaces the content by the lines and shows their start.
void setLines(QTextEdit* box, const QStringList& lines);

// Writes the content to the Documents folder + "/" + fileName as RTF,
// replacing an earlier file only once the new one is complete, and says
// where. A file that cannot be written is an error with the reason. An
// empty box is not saved: a message says there is no table yet, and an
// earlier file stays.
void save(const QTextEdit* box, const QString& fileName, PrintOrientation page);

// Prints the content as one job on the default printer; an empty box is
// not printed, a message says so.
void print(const QTextEdit* box, const QString& title, PrintOrientation page);

} // namespace reportbox
