/*
 * Plays a script of user actions against the real main window and prints the outcome as JSON.
 * runAutomation() installs a recording UI service, opens the window and the requested catalogue
 * entry, and passes each step to an AutomationDriver. step() splits the text into verb and
 * arguments, and the method for that verb finds the control by object name and acts on it much as
 * a user would. A hidden or disabled control is recorded as skipped and the script goes on. An
 * unknown name, item or verb throws AutomationError, which ends the run with exit code 2 and no
 * JSON.
 */
#include "Automation.h"

#include "BackgroundWork.h"

#include "ControlDescription.h"
#include "Chart.h"
#include "Main.h"
#include "NetworkService.h"
#include "Picture.h"
#include "RadioGroup.h"
#include "RecordingUi.h"
#include "UserPanel.h"

#include <QAbstractSlider>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QCheckBox>
#include <QComboBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSlider>
#include <QTextEdit>

#include <cstdio>
#include <iostream>

namespace {

std::string utf8(const QString& s)
{
    return s.toUtf8().toStdString();
}

[[noreturn]] void fail(const QString& message)
{
    throw AutomationError(utf8(message));
}

// Finds an item by its text or, after '#', by its zero-based position. With three items "#2" gives
// 2, while "#3" and "#x" give -1. An item whose own text starts with '#' can therefore be reached
// by position only.
int itemIndex(const QStringList& items, const QString& item)
{
    if (item.startsWith(u'#')) {
        bool ok = false;
        const int i = item.mid(1).toInt(&ok);
        return ok && i >= 0 && i < items.size() ? i : -1;
    }
    return int(items.indexOf(item));
}

} // namespace

// Keeps references, not copies, so the window and the recorder must outlive the driver.
AutomationDriver::AutomationDriver(TMainForm& form, RecordingUi& ui, bool points)
    : form_(form)
    , ui_(ui)
    , points_(points)
{
}

// Searches the current panel before the whole window, so a panel's control wins over one of the
// same name elsewhere in the window. It never returns null: fail() throws, and callers use the
// result unchecked.
QWidget* AutomationDriver::control(const QString& name) const
{
    if (TUserPanel* panel = form_.currentPanel())
        if (auto* w = panel->findChild<QWidget*>(name))
            return w;
    if (auto* w = form_.findChild<QWidget*>(name))
        return w;
    fail(QStringLiteral("unknown control: %1").arg(name));
}

// Tells whether a user could act on the control, and records the step as skipped if not. Callers
// just return on false; recording it again would list the step twice.
bool AutomationDriver::usable(QWidget* w, const QString& step)
{
    if (w->isVisibleTo(&form_) && w->isEnabled())
        return true;
    ui_.skipped(step);
    return false;
}

void AutomationDriver::focus(QWidget* w)
{
    // Asking again for a focus the control already has is avoided. Moving it makes the field being
    // left lose the focus, which is when its exit handler runs.
    if (QApplication::focusWidget() != w)
        w->setFocus(Qt::MouseFocusReason);
}

void AutomationDriver::open(const QString& entry)
{
    // The user's click on the catalogue takes the focus first, so the field
    // being left runs its exit handler while its panel still stands.
    focus(form_.catalogueList());
    if (!form_.selectEntry(entry))
        fail(QStringLiteral("unknown catalogue entry: %1").arg(entry));
}

void AutomationDriver::step(const QString& step)
{
    // Only the first ':' and the first '=' split the step, so later ones belong to the value:
    // "set:Edit1=a=b" gives the verb "set", the name "Edit1" and the value "a=b".
    const auto colon = step.indexOf(u':');
    const QString verb = colon < 0 ? step : step.left(colon);
    const QString arg = colon < 0 ? QString() : step.mid(colon + 1);
    const auto eq = arg.indexOf(u'=');
    const QString name = eq < 0 ? arg : arg.left(eq);
    const QString value = eq < 0 ? QString() : arg.mid(eq + 1);
    const auto needValue = [&] {
        if (eq < 0)
            fail(QStringLiteral("step %1 needs NAME=VALUE").arg(step));
    };
    // An empty name would find the first control or action without one.
    const auto needName = [&](const QString& n) -> const QString& {
        if (n.isEmpty())
            fail(QStringLiteral("step %1 needs a control name").arg(step));
        return n;
    };

    // Both verbs replace the whole text; "type" enters it character by character, "set" in one go.
    if (verb == u"set" || verb == u"type") {
        needValue();
        doSet(needName(name), value, verb == u"type", step);
    } else if (verb == u"click") {
        doClick(needName(arg), step);
    } else if (verb == u"pick") {
        needValue();
        doPick(needName(name), value, step);
    } else if (verb == u"check" || verb == u"uncheck") {
        doCheck(needName(arg), verb == u"check", step);
    } else if (verb == u"slide") {
        needValue();
        doSlide(needName(name), value, step);
    } else if (verb == u"leave" && colon < 0) {
        if (QWidget* f = QApplication::focusWidget())
            f->clearFocus();
    } else if (verb == u"answer") {
        // Queued for a question that a later step brings up, so it has to stand before that step
        // in the script. "answer:" queues an empty text, which differs from the nullopt that
        // "cancel" queues.
        ui_.queueAnswer(arg);
    } else if (verb == u"cancel" && colon < 0) {
        ui_.queueAnswer(std::nullopt);
    } else if (verb == u"open") {
        // Passes the whole argument, so an entry's text may contain '='.
        open(arg);
    } else if (verb == u"menu") {
        doMenu(needName(arg), step);
    } else {
        fail(QStringLiteral("unknown step: %1").arg(step));
    }
    // Queued events run first, so that work they start is covered by the two waits below.
    QCoreApplication::processEvents();
    // A step that asked the network (a menu's update) is done when it is
    // answered, one that started a program (an antenna's analysis) when the
    // program has finished.
    waitForNetworkIdle();
    backgroundwork::waitUntilIdle();
}

void AutomationDriver::doSet(const QString& name, const QString& text, bool typed, const QString& step)
{
    QWidget* w = control(name);
    auto* edit = qobject_cast<QLineEdit*>(w);
    auto* memo = qobject_cast<QPlainTextEdit*>(w);
    // The wrong kind of control is a mistake in the script and stops it, even if the control is
    // hidden. This check comes before usable(), which would only skip the step.
    if (!edit && !memo)
        fail(QStringLiteral("control %1 is a %2, not an edit").arg(name, controlClass(w)));
    if (!usable(w, step) || (edit && edit->isReadOnly()) || (memo && memo->isReadOnly())) {
        // usable() has already recorded a hidden or disabled control, so only the read-only case
        // is recorded here.
        if (w->isVisibleTo(&form_) && w->isEnabled())
            ui_.skipped(step); // read-only: the user cannot type there either
        return;
    }
    focus(w);
    if (edit) {
        if (!typed) {
            edit->setText(text);
            return;
        }
        // Each insertion changes the text by itself, so handlers of the change see every stage:
        // typing "12" gives "1", then "12".
        edit->clear();
        for (const QChar c : text)
            edit->insert(QString(c));
    } else {
        if (!typed) {
            memo->setPlainText(text);
            return;
        }
        memo->clear();
        // Goes in at the text cursor, which moves along with each character and so keeps them in
        // order.
        for (const QChar c : text)
            memo->insertPlainText(QString(c));
    }
}

void AutomationDriver::doClick(const QString& name, const QString& step)
{
    QWidget* w = control(name);
    if (!usable(w, step))
        return;
    if (auto* button = qobject_cast<QAbstractButton*>(w)) {
        if (button->focusPolicy() != Qt::NoFocus)
            focus(button);
        // Checked again because taking the focus can run the exit handler of the field being left,
        // and that may hide or disable this button. The click is then dropped without a skipped
        // event.
        if (button->isVisibleTo(&form_) && button->isEnabled())
            button->click();
        return;
    }
    // Any other clickable control (a link or banner label): a mouse click in its middle.
    const QPointF centre(w->width() / 2.0, w->height() / 2.0);
    const QPointF global = w->mapToGlobal(centre);
    // The press lists the left button as held, the release lists none, as Qt reports a real click.
    // Both are sent directly to the control, without going through the event queue.
    QMouseEvent press(QEvent::MouseButtonPress, centre, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, centre, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &press);
    QCoreApplication::sendEvent(w, &release);
}

// Picks an item in a radio group, a combo box or a list. The item is looked up before usable() is
// asked, so an unknown item stops the script even when the control is hidden or disabled.
void AutomationDriver::doPick(const QString& name, const QString& item, const QString& step)
{
    QWidget* w = control(name);
    const auto noItem = [&] { fail(QStringLiteral("unknown item '%1' in %2").arg(item, name)); };
    if (auto* rg = qobject_cast<RadioGroup*>(w)) {
        const int i = itemIndex(rg->items(), item);
        if (i < 0)
            noItem();
        if (usable(w, step))
            rg->clickItem(i);
    } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
        QStringList items;
        for (int k = 0; k < combo->count(); ++k)
            items << combo->itemText(k);
        const int i = itemIndex(items, item);
        if (i < 0)
            noItem();
        if (!usable(w, step))
            return;
        focus(combo);
        combo->setCurrentIndex(i);
        // setCurrentIndex() does not emit the signals Qt keeps for a user's choice, so they are
        // emitted by hand. They go out even if the item was already current, as when a user picks
        // it again.
        emit combo->activated(i);
        emit combo->textActivated(combo->itemText(i));
    } else if (auto* list = qobject_cast<QListWidget*>(w)) {
        QStringList items;
        for (int k = 0; k < list->count(); ++k)
            items << list->item(k)->text();
        const int i = itemIndex(items, item);
        if (i < 0)
            noItem();
        if (!usable(w, step))
            return;
        // The catalogue takes the same path as an "open" step, so picking there replaces the
        // panel. The item's text is passed on, because open() knows nothing of '#' positions.
        if (list == form_.catalogueList()) {
            open(items[i]);
            return;
        }
        focus(list);
        list->setCurrentRow(i);
        // Selecting a row in code does not emit the click signal, so handlers connected to it
        // would not run without this.
        emit list->itemClicked(list->item(i));
    } else {
        fail(QStringLiteral("control %1 is a %2, not a radio group, combo box or list").arg(name, controlClass(w)));
    }
}

void AutomationDriver::doCheck(const QString& name, bool checked, const QString& step)
{
    QWidget* w = control(name);
    auto* button = qobject_cast<QAbstractButton*>(w);
    if (!button || !button->isCheckable())
        fail(QStringLiteral("control %1 is a %2, not a check box or radio button").arg(name, controlClass(w)));
    if (!usable(w, step))
        return;
    focus(button);
    // A click toggles a check box and checks a radio button; nothing a user
    // does unchecks a radio button.
    const bool radio = qobject_cast<QRadioButton*>(button) != nullptr;
    // Clicks only when the state has to change. "uncheck" clicks a checked check box but leaves a
    // checked radio button alone; "check" clicks either kind if it is unchecked.
    if (button->isChecked() != checked && (checked || !radio))
        button->click();
}

void AutomationDriver::doSlide(const QString& name, const QString& position, const QString& step)
{
    QWidget* w = control(name);
    auto* slider = qobject_cast<QAbstractSlider*>(w);
    if (!slider)
        fail(QStringLiteral("control %1 is a %2, not a track bar or scroll bar").arg(name, controlClass(w)));
    bool ok = false;
    const int value = position.toInt(&ok);
    // A position that is not a whole number, such as "2.5", stops the script even if the slider
    // could not be used.
    if (!ok)
        fail(QStringLiteral("step %1 needs a whole-number position").arg(step));
    if (!usable(w, step))
        return;
    focus(slider);
    // Qt limits the value to the slider's range: 150 on a slider from 0 to 100 sets 100.
    slider->setValue(value);
}

void AutomationDriver::doMenu(const QString& name, const QString& step)
{
    // Menu items are actions, not widgets, so control() cannot find them. The first action with
    // the name decides, and a disabled or hidden one is recorded as skipped.
    for (QAction* action : form_.findChildren<QAction*>()) {
        if (action->objectName() != name)
            continue;
        if (!action->isEnabled() || !action->isVisible()) {
            ui_.skipped(step);
            return;
        }
        action->trigger();
        return;
    }
    fail(QStringLiteral("unknown menu item: %1").arg(name));
}

// Gathers the recorded events and the state of the controls at the time of the call, so it belongs
// after the last step. With no panel open "controls" is an empty object, and "focus" is null if
// nothing named has the focus.
QJsonObject AutomationDriver::document(const QString& entry) const
{
    QJsonArray events;
    for (const UiEvent& e : ui_.events())
        events.append(e.toJson());
    TUserPanel* panel = form_.currentPanel();
    const QWidget* focused = QApplication::focusWidget();
    QJsonObject doc{
        {QStringLiteral("entry"), entry},
        {QStringLiteral("events"), events},
        {QStringLiteral("controls"), panel ? describeControls(panel, nullptr, &form_, points_) : QJsonObject()},
        {QStringLiteral("window"), describeControls(&form_, panel, &form_, points_)},
        {QStringLiteral("focus"), focused && !focused->objectName().isEmpty() ? QJsonValue(focused->objectName())
                                                                             : QJsonValue(QJsonValue::Null)},
    };
    return doc;
}

std::optional<AutomationOptions> parseAutomationArgs(const QStringList& args)
{
    // The search starts at 1 to pass over the program's name. For "rigbench --points --run Entry
    // leave" it finds 2, so the options are argument 1, the entry is argument 3 and the steps
    // start at 4.
    const auto run = args.indexOf(QStringLiteral("--run"), 1);
    if (run < 0)
        return std::nullopt;
    AutomationOptions o;
    // A mistyped option would otherwise run the script without it.
    for (const QString& a : args.mid(1, run - 1)) {
        if (a == u"--points")
            o.points = true;
        else if (a == u"--network")
            o.network = true;
        else if (a.startsWith(u'-'))
            throw AutomationError(utf8(QStringLiteral("unknown option %1").arg(a)));
        else
            throw AutomationError(utf8(QStringLiteral("unexpected argument %1 before --run").arg(a)));
    }
    if (run + 1 >= args.size())
        throw AutomationError("--run needs a catalogue entry");
    o.entry = args[run + 1];
    // Everything after the entry is a step, even if it starts with '-'; options count only before
    // --run.
    o.steps = args.mid(run + 2);
    return o;
}

int runAutomation(const AutomationOptions& options)
{
    auto recorder = std::make_unique<RecordingUi>();
    // Taken before the move below, which leaves the pointer empty. The driver still needs the
    // recorder to queue answers and read the events.
    RecordingUi& ui = *recorder;
    // Must come before the window is created, so that the window finds the recorder in place from
    // its constructor on.
    installUiServices(std::move(recorder));

    TMainForm form(options.network);
    form.setStoreOnClose(false);
    form.show();
    form.activateWindow();
    // The driver relies on QApplication::focusWidget(), which needs an active window to report a
    // focus.
    QApplication::setActiveWindow(&form);
    QCoreApplication::processEvents();
    if (options.network)
        form.startupRequests();

    AutomationDriver driver(form, ui, options.points);
    try {
        driver.open(options.entry);
        QCoreApplication::processEvents();
        for (const QString& s : options.steps)
            driver.step(s);
    } catch (const AutomationError& e) {
        std::cerr << "rigbench: " << e.what() << std::endl;
        return 2;
    }
    const QString shot = QString::fromLocal8Bit(qgetenv("RIGBENCH_SCREENSHOT"));
    // A screenshot that cannot be saved is reported, but the JSON still follows and the exit code
    // stays 0.
    if (!shot.isEmpty() && !form.grab().save(shot))
        std::cerr << "rigbench: cannot write the screenshot " << shot.toStdString() << std::endl;
    // A window a panel opened of its own (the antenna analysis's results)
    // goes beside it, named after the window: shot.png, shot-wndAnalysis.png.
    if (!shot.isEmpty())
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w == &form || !w->isVisible() || w->objectName().isEmpty())
                continue;
            const QFileInfo info(shot);
            const QString path = info.dir().filePath(info.completeBaseName() + u'-' + w->objectName() + u'.' + info.suffix());
            if (!w->grab().save(path))
                std::cerr << "rigbench: cannot write the screenshot " << path.toStdString() << std::endl;
        }
    const QByteArray json = QJsonDocument(driver.document(options.entry)).toJson(QJsonDocument::Indented);
    // Standard output gets the document alone, since the messages above go to standard error; a
    // calling script can parse it whole.
    std::fwrite(json.constData(), 1, size_t(json.size()), stdout);
    std::fflush(stdout);
    return 0;
}
