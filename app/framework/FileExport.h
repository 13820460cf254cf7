#pragma once
// The one way an export asks for the name of its files and writes them: a
// plain file name typed in the one-line input dialog, the files side by side
// in one folder under that name with their own extensions, written as a
// whole or not at all.
#include <QByteArray>
#include <QString>

#include <initializer_list>
#include <optional>
#include <vector>

namespace fileexport {

// Asks for the name. Blanks around it are dropped, and so is one of the
// extensions given (".asc") typed with it, so no "x.asc.asc" is made.
// Nothing when the dialog is cancelled, when the name is blank ("The name is
// blank: enter a name for <what>" is said) or when it would reach outside the
// folder: a "/", "\" or ".." in it is said so.
std::optional<QString> askName(const QString& caption, const QString& prompt, const QString& what,
                               std::initializer_list<const char*> extensions);

// One file of an export: where it goes and what it holds.
struct File {
    QString path;
    QByteArray bytes;
};

// Writes the files of one export together. When any of them exists already
// the user is asked whether to replace it; answered No, nothing is written
// and false comes back. Each file is written to a temporary file beside it,
// and only when all of them are complete are they renamed to their names,
// so a failure (a full disk, a folder in the way, no permission) leaves
// every file that was there as it was and removes the temporaries; it
// raises RbError "Cannot create file "<path>". <the system's reason>. No
// file was changed."
bool writeAll(const std::vector<File>& files);

// writeAll of one file.
bool writeFile(const QString& path, const QByteArray& bytes);

} // namespace fileexport
