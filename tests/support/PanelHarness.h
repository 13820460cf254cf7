#pragma once
// Drives one calculator panel in-process exactly as the automation mode does:
// a main window over a temporary data folder, the recording UI services, and
// the automation steps ("set:NAME=TEXT", "click:NAME", ...).
#include "Automation.h"
#include "Main.h"
#include "RecordingUi.h"

#include <QJsonObject>
#include <QTemporaryDir>

#include <initializer_list>
#include <memory>
#include <vector>

class PanelHarness {
public:
    explicit PanelHarness(const QString& entry);
    ~PanelHarness();

    // Applies the steps in order; an unknown control or item fails the test.
    void steps(std::initializer_list<const char*> steps);
    void step(const QString& step);

    QString text(const QString& control) const;
    QJsonObject control(const QString& control) const;
    QJsonObject document() const;
    // The texts of every message box shown so far; error boxes apart.
    std::vector<QString> messages() const { return ui_->texts(QStringLiteral("message")); }
    std::vector<QString> errors() const { return ui_->texts(QStringLiteral("error")); }
    // The name of the control with the keyboard focus ("" when none).
    QString focus() const;
    TMainForm& form() { return *form_; }
    RecordingUi& ui() { return *ui_; }

private:
    QTemporaryDir dataDir_;
    QByteArray oldDataDir_;
    RecordingUi* ui_;
    std::unique_ptr<UiServices> previousUi_;
    std::unique_ptr<TMainForm> form_;
    std::unique_ptr<AutomationDriver> driver_;
    QString entry_;
};

// Switches the number-text locale for one scope (e.g. a comma locale).
class ScopedLocale {
public:
    explicit ScopedLocale(const QLocale& locale);
    ~ScopedLocale();
};
