#pragma once
// Extraction of a ZIP archive into a folder (libzip underneath).
#include <QString>

namespace ziparchive {

// Whether an entry name stays beneath the folder it is extracted into: not
// empty, not absolute (no leading separator, no drive letter) and without a
// ".." step. Backslashes count as separators, as archives made on Windows use them.
bool staysInside(const QString& entryName);

// Extracts every entry beneath folder, keeping the stored relative paths and
// replacing files that exist. All names are checked before anything is
// written, so an archive with one unsafe name writes nothing. Each file is
// written under a temporary name and renamed when complete: a damaged
// archive never leaves a half-written file under the real name. Raises
// RbError with the reason.
void extractAll(const QString& zipFile, const QString& folder);

} // namespace ziparchive
