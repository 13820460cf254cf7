#pragma once
// Where the program finds and keeps its files. Paths end in a separator.
#include <QString>

namespace folders {

// Writable data: FIELDKIT_DATA_DIR, else $XDG_DATA_HOME/FieldkitData/.
QString dataFolder();
QString configFile(); // dataFolder() + "config.ini"
QString documentsFolder(); // FIELDKIT_DOCUMENTS_DIR, else the user's Documents, no trailing separator
QString downloadsFolder(); // FIELDKIT_DOWNLOADS_DIR, else the user's Downloads, no trailing separator
QString appFolder(); // folder of the running executable

// The data files that ship with the program: share/rigbench beside the
// executable in a build tree, ../share/rigbench when installed.
QString resourceFolder();

// A file "read from the current folder": the current folder first, then the
// resource folder. Returns the bare name when neither has it, so that the
// caller's open fails with the name the user knows.
QString locateDataFile(const QString& name);

} // namespace folders
