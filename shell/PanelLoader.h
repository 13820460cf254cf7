#pragma once
// Loads the panel library: after the window's first frame, or at once when
// something needs a panel sooner (a pick in the catalogue, the automation
// mode). A library that cannot be loaded raises RbError with the reason.
class PanelModule;

namespace panelloader {

PanelModule& module();
bool loaded();

} // namespace panelloader
