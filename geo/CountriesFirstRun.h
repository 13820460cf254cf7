#pragma once
// The countries database in the data folder: checked once a window is up,
// fetched from the maker's server when it is missing (the first run) or was
// found damaged and moved aside.
class QWidget;

namespace countries {

// True when a sound countries.db is in place afterwards. Tells the user before
// a download; raises RbError when the archive that arrived is unusable.
bool ensureDatabase(QWidget* window, bool networkAllowed);

} // namespace countries
