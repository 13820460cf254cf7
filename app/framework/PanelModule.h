#pragma once
// The calculator panels and everything they need beyond Qt Widgets (charts,
// pictures, databases, the network, printing) live in a library the window
// loads after its first frame. This is what that library offers the window.
#include <QString>
#include <QStringList>

class QWidget;
struct Calculator;
struct FirstShow;

class PanelModule {
public:
    virtual ~PanelModule() = default;

    // The panel maker for a catalogue entry, or nullptr.
    virtual const Calculator* calculator(const QString& text) const = 0;
    // Every subsystem's work once a window is up.
    virtual void firstShow(const FirstShow& context) const = 0;
    // The About box of a window, built the first time it is asked for.
    virtual void showAbout(QWidget* window) = 0;
    // Work for idle time after loading, one small piece a call, so that the
    // first opening of a calculator costs what a later one does. Returns
    // false when nothing is left.
    virtual bool warmUpStep() = 0;
    // The automation mode (see Automation.h); returns the exit code.
    virtual int runAutomation(const QStringList& arguments) = 0;
};

// The library's one exported function.
extern "C" PanelModule* rigbench_panel_module();
using PanelModuleEntry = PanelModule* (*)();
inline constexpr const char* kPanelModuleEntry = "rigbench_panel_module";
