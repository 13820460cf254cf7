#pragma once
#include "UiServices.h"

// The services as the user sees them: real modal dialogs and the desktop's opener.
class QtUiServices : public UiServices {
public:
    void message(const QString& text) override;
    void error(const QString& text) override;
    DlgButton messageDlg(QWidget* form, const QString& text, DlgKind kind, int buttons) override;
    std::optional<QString> inputQuery(const QString& caption, const QString& prompt, const QString& value) override;
    std::optional<QString> openFileName(const QString& caption, const QString& filter) override;
    void shellOpen(const QString& target) override;
    void print(QTextDocument& document, const QString& title, PrintOrientation orientation) override;
    int showModal(QDialog& dialog) override;
};
