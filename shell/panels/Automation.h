#pragma once
// The automation mode: drives one calculator without showing a window,
// exactly as a user at the window would, and prints one JSON document.
//
//   rigbench [--points] [--network] --run "ENTRY" [STEP]...
#include <QJsonObject>
#include <QStringList>

#include <optional>
#include <stdexcept>

class QWidget;
class RecordingUi;
class TMainForm;

struct AutomationOptions {
    bool points = false;  // list every point of every chart series
    bool network = false; // make the window's start-up requests
    QString entry;
    QStringList steps;
};

// A script that names something that does not exist: reported, exit code 2.
class AutomationError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The options when the arguments ask for the automation mode; raises
// AutomationError for an argument before "--run" that it does not know.
std::optional<AutomationOptions> parseAutomationArgs(const QStringList& args);

// Runs the script against a started main window; raises AutomationError.
class AutomationDriver {
public:
    AutomationDriver(TMainForm& form, RecordingUi& ui, bool points);

    void open(const QString& entry);
    void step(const QString& step);
    QJsonObject document(const QString& entry) const;

private:
    QWidget* control(const QString& name) const;
    bool usable(QWidget* w, const QString& step);
    void focus(QWidget* w);
    void doSet(const QString& name, const QString& text, bool typed, const QString& step);
    void doClick(const QString& name, const QString& step);
    void doPick(const QString& name, const QString& item, const QString& step);
    void doCheck(const QString& name, bool checked, const QString& step);
    void doSlide(const QString& name, const QString& position, const QString& step);
    void doMenu(const QString& name, const QString& step);

    TMainForm& form_;
    RecordingUi& ui_;
    bool points_;
};

// The whole mode: start-up, steps, document on standard output. Returns the exit code.
int runAutomation(const AutomationOptions& options);
