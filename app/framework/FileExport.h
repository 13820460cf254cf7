#pragma once
// The one way an export asks for the name of its files and writes them: a
// plain file name typed in the one-line input dialog, the files side by side
// in one folder under that name with their own extensions.
#include <QByteArray>
#include <QString>

#include <initializer_list>
#include <optional>

namespace fileexport {

// Asks for the name. Blanks around it are dropped, and so is one of the
// extensions given (".asc") typed with it, so no "x.asc.asc" is made.
// Nothing when the dialog is cancelled, when the name is blank ("The name is
// blank: enter a name for <what>" is said) or when it would reach outside the
// folder: a "/", "\" or ".." in it is said so.
std::optional<QString> askName(const QString& caption, const QString& prompt, const QString& what,
                               std::initializer_list<const char*> extensions);

// Writes the whole file or raises RbError "Cannot create file ..." with its path.
void writeFile(const QString& path, const QByteArray& bytes);

} // namespace fileexport
