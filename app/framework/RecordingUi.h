#pragma once
// UiServices that record what the program asks of the user instead of
// showing it: used by the automation mode and the tests.
#include "UiServices.h"

#include <QJsonObject>
#include <QString>

#include <deque>
#include <vector>

struct UiEvent {
    QString kind;     // "message", "error", "dialog", "open", "print", "skipped", "window"
    QString text;     // message or error text, open target, print title, skipped step
    QString caption;  // dialogs; prints: "portrait" or "landscape"
    QString prompt;   // dialogs
    std::optional<QString> answer; // dialogs: the answer given, nothing when cancelled
    QJsonObject controls; // windows: their named controls

    QJsonObject toJson() const;
};

class RecordingUi : public UiServices {
public:
    void message(const QString& text) override;
    void error(const QString& text) override;
    DlgButton messageDlg(QWidget* form, const QString& text, DlgKind kind, int buttons) override;
    std::optional<QString> inputQuery(const QString& caption, const QString& prompt, const QString& value) override;
    // Answered from the same queue as the input dialog: the file's path.
    std::optional<QString> openFileName(const QString& caption, const QString& filter) override;
    void shellOpen(const QString& target) override;
    void print(QTextDocument& document, const QString& title, PrintOrientation orientation) override;
    // Records the window with its named controls instead of waiting for it.
    int showModal(QDialog& dialog) override;

    // The answer to the next one-line input or open-file dialog; nothing
    // means Cancel. A dialog with no queued answer is cancelled.
    void queueAnswer(std::optional<QString> answer) { answers_.push_back(std::move(answer)); }
    // The button that closes the next message dialog; with none queued it is
    // the first the dialog offers (Yes before No, OK before Cancel).
    void queueButton(DlgButton button) { buttons_.push_back(button); }
    void skipped(const QString& step) { events_.push_back({QStringLiteral("skipped"), step, {}, {}, {}, {}}); }

    const std::vector<UiEvent>& events() const { return events_; }
    std::vector<QString> texts(const QString& kind) const;
    void clear() { events_.clear(); }

private:
    std::vector<UiEvent> events_;
    std::deque<std::optional<QString>> answers_;
    std::deque<DlgButton> buttons_;
};
