#pragma once
// Every message box, input dialog, error box, shell open and print request of
// the program goes through one replaceable service, so that tests and the
// automation mode can record them instead of blocking or launching anything.
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class QDialog;
class QWidget;
class QTextDocument;

enum class PrintOrientation { Portrait, Landscape };

enum class DlgKind { Warning, Error, Information, Confirmation, Custom };

enum DlgButton : int {
    mbYes = 0x1, mbNo = 0x2, mbOK = 0x4, mbCancel = 0x8, mbAbort = 0x10, mbRetry = 0x20, mbIgnore = 0x40,
};

class UiServices {
public:
    virtual ~UiServices() = default;

    // Plain modal message box with an OK button, centred on the screen.
    virtual void message(const QString& text) = 0;
    // The standard error box for errors no handler catches.
    virtual void error(const QString& text) = 0;
    // A message dialog of the given kind centred over form; returns the closing button.
    virtual DlgButton messageDlg(QWidget* form, const QString& text, DlgKind kind, int buttons) = 0;
    // One-line input dialog; nothing when cancelled.
    virtual std::optional<QString> inputQuery(const QString& caption, const QString& prompt, const QString& value) = 0;
    // The open-file dialog: the chosen file's path, nothing when cancelled.
    // filter as the dialog takes it ("Touchstone files (*.s1p)").
    virtual std::optional<QString> openFileName(const QString& caption, const QString& filter) = 0;
    // The shell's "open" for a URL or file.
    virtual void shellOpen(const QString& target) = 0;
    // Prints the document on the default printer as a job with the given
    // title; with no printer installed the user is told so.
    virtual void print(QTextDocument& document, const QString& title, PrintOrientation orientation) = 0;
    // Shows a window of the program's own (the About box) modally; returns its result.
    virtual int showModal(QDialog& dialog) = 0;
};

UiServices& ui();
// Replaces the service; returns the one it replaces.
std::unique_ptr<UiServices> installUiServices(std::unique_ptr<UiServices> services);

// Runs a handler; an error it raises ends it and goes to the standard error
// box with its message. No exception ever crosses the event loop.
void guarded(const std::function<void()>& handler) noexcept;
