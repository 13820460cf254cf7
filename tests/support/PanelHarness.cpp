/*
 * Builds a main window around a recording UI and passes test steps to an AutomationDriver, whose
 * JSON document answers the queries about controls. Automation errors become non-fatal test
 * failures, so a test runs on after a bad step. The environment variable and UI services replaced
 * during construction are put back by the destructor.
 */
#include "PanelHarness.h"

#include "NumberText.h"

#include <QApplication>
#include <QJsonDocument>

#include <gtest/gtest.h>

PanelHarness::PanelHarness(const QString& entry)
    : oldDataDir_(qgetenv("FIELDKIT_DATA_DIR"))
    , entry_(entry)
{
    qputenv("FIELDKIT_DATA_DIR", dataDir_.path().toLocal8Bit());
    auto recorder = std::make_unique<RecordingUi>();
    // Keeps a plain pointer for queries, since ownership moves to installUiServices() on the next
    // line.
    ui_ = recorder.get();
    previousUi_ = installUiServices(std::move(recorder));
    form_ = std::make_unique<TMainForm>(false);
    form_->setStoreOnClose(false);
    form_->show();
    form_->activateWindow();
    QApplication::setActiveWindow(form_.get());
    QCoreApplication::processEvents();
    driver_ = std::make_unique<AutomationDriver>(*form_, *ui_, false);
    try {
        driver_->open(entry);
    } catch (const AutomationError& e) {
        ADD_FAILURE() << e.what();
    }
}

PanelHarness::~PanelHarness()
{
    // The driver was built on references to the form and the recorder, so it goes first, and the
    // form goes before the services are swapped back.
    driver_.reset();
    form_.reset();
    installUiServices(std::move(previousUi_));
    qputenv("FIELDKIT_DATA_DIR", oldDataDir_);
}

void PanelHarness::steps(std::initializer_list<const char*> list)
{
    for (const char* s : list)
        step(QString::fromUtf8(s));
}

void PanelHarness::step(const QString& s)
{
    try {
        driver_->step(s);
    } catch (const AutomationError& e) {
        ADD_FAILURE() << "step " << s.toStdString() << ": " << e.what();
    }
}

QJsonObject PanelHarness::document() const
{
    return driver_->document(entry_);
}

QJsonObject PanelHarness::control(const QString& name) const
{
    const QJsonObject doc = document();
    const QJsonObject controls = doc.value(QStringLiteral("controls")).toObject();
    // An entry under "controls" wins over one of the same name under "window"; a name in neither
    // records a failure and yields an empty object.
    if (controls.contains(name))
        return controls.value(name).toObject();
    const QJsonObject window = doc.value(QStringLiteral("window")).toObject();
    if (!window.contains(name))
        ADD_FAILURE() << "no control named " << name.toStdString();
    return window.value(name).toObject();
}

QString PanelHarness::text(const QString& name) const
{
    return control(name).value(QStringLiteral("text")).toString();
}

QString PanelHarness::focus() const
{
    const QWidget* f = QApplication::focusWidget();
    return f ? f->objectName() : QString();
}

ScopedLocale::ScopedLocale(const QLocale& locale)
{
    numtext::setLocale(locale);
}

ScopedLocale::~ScopedLocale()
{
    // Sets US English whatever locale was active before the scope.
    numtext::setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
}
