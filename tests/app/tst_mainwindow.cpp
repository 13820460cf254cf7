// The main window: catalogue, panel replacement, start-up reports, window
// position, clock.
#include "Catalogue.h"
#include "ComplexSession.h"
#include "FiltersSession.h"
#include "GeoSession.h"
#include "MyFunc.h"
#include "UserPanel.h"
#include "WindowPlacement.h"
#include "PanelHarness.h"
#include "ScopedEnv.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QListWidget>
#include <QPointer>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>

namespace {

// Builds real main windows and checks what they show, report and store. Tests that need their own
// data folder use Window, which sets the folder's variable and installs a RecordingUi before the
// form is made; others go through PanelHarness, which opens a named entry and plays text steps.
// The services, environment, current folder and appContext() are shared by the whole process, so
// windows are destroyed before their surroundings are put back. The placement rules are also
// checked on their own, with plain rectangles.
void writeFile(const QString& path, const QByteArray& text)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
}

// A file that cannot be opened gives the same empty result as an empty file, so callers compare
// with text that is not empty.
QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A main window over a data folder of the test's choosing.
class Window {
public:
    explicit Window(const QString& dataDir, bool storeOnClose = true)
        : env_("FIELDKIT_DATA_DIR", dataDir.toLocal8Bit())
    {
        // The recorder goes in before the form is made, so that start-up reports reach it.
        // Ownership passes to the installed services; ui is only a borrowed pointer for reading
        // the record.
        auto r = std::make_unique<RecordingUi>();
        ui = r.get();
        previous_ = installUiServices(std::move(r));
        form = std::make_unique<TMainForm>(false);
        form->setStoreOnClose(storeOnClose);
    }
    ~Window()
    {
        // The form must go first, while the recorder and the data folder variable are still in
        // place. Left to the members' reverse order of destruction, env_ would be undone before
        // the form was destroyed.
        form.reset();
        installUiServices(std::move(previous_));
    }

    RecordingUi* ui;
    std::unique_ptr<TMainForm> form;

private:
    ScopedEnv env_;
    std::unique_ptr<UiServices> previous_;
};

TEST(Catalogue, ListsEveryCalculatorSortedWithoutRegardToCase)
{
    QTemporaryDir dir;
    Window w(dir.path());
    const QListWidget* list = w.form->catalogueList();
    ASSERT_EQ(size_t(list->count()), catalogue().size());
    for (int i = 1; i < list->count(); ++i)
        EXPECT_LE(QString::compare(list->item(i - 1)->text(), list->item(i)->text(), Qt::CaseInsensitive), 0);
    // The addresses are compared, not the texts, so two entries with the same text would fail
    // here: a lookup can return only one of them.
    for (const auto& entry : catalogue())
        EXPECT_EQ(findCatalogueEntry(entry.text), &entry);
    EXPECT_EQ(findCatalogueEntry(QStringLiteral("l network")), nullptr) << "entries match case-sensitively";
}

TEST(Catalogue, EveryEntryBuildsItsPanelAndSwitchingDestroysTheOldOne)
{
    QTemporaryDir dir;
    Window w(dir.path());
    QPointer<TUserPanel> previous;
    for (const auto& entry : catalogue()) {
        ASSERT_TRUE(w.form->selectEntry(entry.text));
        // The QPointer turns null when its panel is deleted, so this shows that the old panel was
        // gone by the time selectEntry returned. On the first pass it is null from the start.
        EXPECT_TRUE(previous.isNull()) << "the old panel is gone before " << entry.text.toStdString();
        previous = w.form->currentPanel();
        ASSERT_FALSE(previous.isNull()) << entry.text.toStdString();
        EXPECT_EQ(previous->parentWidget(), w.form->panelArea());
    }
    EXPECT_TRUE(w.ui->events().empty()) << "no panel reports anything while being built";
    EXPECT_FALSE(w.form->selectEntry(QStringLiteral("No Such Calculator")));
    // An unknown name still closes the last panel of the loop; it does not leave it showing.
    EXPECT_EQ(w.form->currentPanel(), nullptr);
}

TEST(Catalogue, NoPanelUntilTheUserChoosesOne)
{
    QTemporaryDir dir;
    Window w(dir.path());
    w.form->show();
    w.form->activateWindow();
    QApplication::setActiveWindow(w.form.get());
    // A Qt item view without a current item can make one current when it receives the focus, which
    // is the case tested here. The window is shown and activated first because focus events reach
    // only an active window.
    w.form->catalogueList()->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    EXPECT_EQ(w.form->currentPanel(), nullptr);
    EXPECT_EQ(w.form->catalogueList()->currentRow(), -1) << "the list's focus selects nothing";
}

TEST(Catalogue, ChoosingTheShownEntryAgainBringsBackItsDefaults)
{
    PanelHarness h(QStringLiteral("L Network"));
    h.steps({"set:edln_r1=50", "open:L Network"});
    EXPECT_EQ(h.text("edln_r1"), "");
}

// Counts the panels put into the panel area.
class PanelCounter : public QObject {
public:
    int added = 0;

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        // A panel is made in the area, so it is not yet a panel when it arrives:
        // the area holds nothing else.
        if (e->type() == QEvent::ChildAdded && static_cast<QChildEvent*>(e)->child()->isWidgetType())
            ++added;
        // Returning false lets the event go on to the panel area; the filter only counts.
        return false;
    }
};

TEST(Catalogue, EachClickOrArrowKeyBuildsThePanelOnce)
{
    PanelHarness h(QStringLiteral("L Network"));
    QListWidget* list = h.form().catalogueList();
    PanelCounter counter;
    // Installed after the harness has opened its first entry, so that panel is not counted and the
    // first click brings the count to 1.
    h.form().panelArea()->installEventFilter(&counter);
    const auto click = [&](const char* text) {
        QListWidgetItem* item = list->findItems(QLatin1String(text), Qt::MatchExactly).front();
        // Item views take mouse events on their viewport, and visualItemRect gives its rectangle
        // in the viewport's coordinates.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
    };
    click("Reverse L Network");
    EXPECT_EQ(counter.added, 1);
    click("Reverse L Network"); // the entry already shown comes back afresh
    EXPECT_EQ(counter.added, 2);
    // Read before the key is pressed, as the press moves the current row.
    const QString above = list->item(list->currentRow() - 1)->text();
    QTest::keyClick(list, Qt::Key_Up);
    EXPECT_EQ(counter.added, 3);
    EXPECT_EQ(list->currentItem()->text(), above);
    click("L Network");
    EXPECT_EQ(counter.added, 4);
    EXPECT_NE(h.form().currentPanel()->findChild<QWidget*>(QStringLiteral("edln_r1")), nullptr);
}

TEST(Startup, FreshStartWritesThePositionAtClose)
{
    QTemporaryDir dir;
    const QString data = dir.filePath(QStringLiteral("nested/FieldkitData"));
    {
        // The inner block destroys the window before the settings file is read. Neither the folder
        // nor its parent exists yet, so start-up has to make both.
        Window w(data);
        EXPECT_TRUE(QDir(data).exists()) << "the data folder is created with its parents";
        EXPECT_TRUE(w.ui->events().empty());
        w.form->move(40, 30);
        w.form->close();
    }
    const QByteArray ini = readFile(data + QStringLiteral("/config.ini"));
    EXPECT_TRUE(ini.startsWith("[]\nTop=")) << ini.toStdString();
    EXPECT_TRUE(ini.contains("\nLeft=")) << "Top first, then Left";
}

TEST(Placement, StoredPositionOnlyWhileTheTitleBarCanBeReached)
{
    const QSize frame(1093, 708);
    const QRect primary(0, 0, 1920, 1040); // a task bar below
    const QRect right(1920, -200, 1280, 1024);
    // The frame centred on the primary screen: (1920 - 1093) / 2 = 413 after rounding down, and
    // (1040 - 708) / 2 = 166.
    const QPoint centred(413, 166);
    struct Row {
        const char* name;
        QPoint stored;
        QList<QRect> screens;
        QPoint expected;
    };
    // The rows come in pairs on either side of a limit. A left of -1000 leaves 93 of the frame's
    // 1093 pixels on the screen and is kept, while -1070 leaves 23 and is not. A top of -12 is
    // kept and -16 is not. A top of 1030 leaves 10 pixels above the task bar, which starts at
    // 1040.
    const Row rows[] = {
        {"on the primary screen", {100, 50}, {primary, right}, {100, 50}},
        {"far off to the right and above", {5000, -3000}, {primary, right}, centred},
        {"mostly left of the screen, a grip still on it", {-1000, 10}, {primary}, {-1000, 10}},
        {"left of the screen but for a sliver", {-1070, 10}, {primary}, centred},
        {"title bar half above the top", {100, -12}, {primary}, {100, -12}},
        {"title bar all but gone above the top", {100, -16}, {primary}, centred},
        {"title bar under the task bar", {100, 1030}, {primary}, centred},
        {"on the second screen, above the primary's top", {2000, -150}, {primary, right}, {2000, -150}},
        {"below the second screen, right of the primary", {2000, 900}, {QRect(0, 0, 1920, 1040), QRect(1920, 0, 1280, 800)},
         centred},
        {"second screen unplugged", {2000, -150}, {primary}, centred},
        {"no screens to judge by", {5000, 5000}, {}, {5000, 5000}},
    };
    for (const Row& row : rows) {
        // With no screens the primary is an empty rectangle, and the stored position must come
        // back unchanged.
        const QRect main = row.screens.isEmpty() ? QRect() : row.screens.front();
        EXPECT_EQ(placement::windowPosition(row.stored, frame, row.screens, main), row.expected) << row.name;
    }
    // Plain centring would put the corner at a negative left, about (800 - 1093) / 2 = -146, and
    // above the screen's top, so the screen's own corner is expected.
    const QRect small(0, 30, 800, 570);
    EXPECT_EQ(placement::windowPosition({5000, 0}, frame, {small}, small), QPoint(0, 30))
        << "a window larger than the screen keeps its corner on it";
    EXPECT_EQ(placement::windowPosition({5000, 0}, frame, {small, primary}, primary), centred)
        << "centred on the primary screen, which need not come first";
}

TEST(Startup, RestoresAStoredPositionOnlyWhereTheWindowCanBeReached)
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // Centred along one axis, or at the screen's start where the window is the larger.
    const auto centred = [](int start, int length, int screenStart, int screenLength) {
        // Doubling both sides avoids halves, and the allowance of 1 covers an odd remainder. A
        // length of 1093 on 1920 starting at 413 gives 826 + 1093 - 1920 = -1, which passes.
        return length >= screenLength ? start == screenStart
                                      : std::abs(2 * start + length - 2 * screenStart - screenLength) <= 1;
    };
    struct Row {
        QByteArray settings;
        std::optional<QPoint> kept; // else centred
    };
    // The first row also shows that hexadecimal is read: 0x20 is 32. In the last row the left
    // alone would do, but the top is out of reach, so both axes are centred and the stored left is
    // dropped.
    const Row rows[] = {
        {"[]\nLeft=0x20\nTop=40\n", QPoint(32, 40)},
        {"[]\nLeft=-900\nTop=10\n", QPoint(-900, 10)},
        {"[]\nLeft=5000\nTop=-3000\n", {}},
        {"[]\nLeft=0x20\nTop=-4000\n", {}},
    };
    for (const Row& row : rows) {
        QTemporaryDir dir;
        writeFile(dir.filePath(QStringLiteral("config.ini")), row.settings);
        Window w(dir.path(), false);
        // Judged before the window is shown: only then is the frame's size
        // the one the decision could know.
        const QRect frame = w.form->frameGeometry();
        if (row.kept) {
            EXPECT_EQ(frame.topLeft(), *row.kept) << row.settings.toStdString();
        } else {
            EXPECT_TRUE(centred(frame.x(), frame.width(), screen.x(), screen.width())) << row.settings.toStdString();
            EXPECT_TRUE(centred(frame.y(), frame.height(), screen.y(), screen.height())) << row.settings.toStdString();
        }
        w.form->show();
        QCoreApplication::processEvents();
        EXPECT_EQ(w.form->pos(), frame.topLeft()) << "showing keeps it: " << row.settings.toStdString();
    }
}

TEST(Startup, ClosingRewritesOnlyThePositionLines)
{
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("config.ini"));
    // The byte \xf6 is not valid UTF-8 here, so a rewrite that decoded the file as UTF-8 would
    // change it. The CRLF endings and the order of sections must come back as they were too.
    writeFile(ini, "[Station]\r\nOperator=J\xf6rg\r\n\r\n[]\r\nTop=10\r\nLeft=10\r\n");
    {
        Window w(dir.path());
        w.form->move(50, 60);
        w.form->close();
    }
    EXPECT_EQ(readFile(ini), "[Station]\r\nOperator=J\xf6rg\r\n\r\n[]\r\nTop=60\r\nLeft=50\r\n");
}

TEST(Startup, ReportsProblemsAndKeepsRunning)
{
    struct Row {
        const char* name;
        QByteArray settings; // written as config.ini when not empty
        bool unmakeableDataFolder;
        QByteArray scv;      // written into the current folder when not empty
        const char* expected; // part of the one error box shown
        size_t values;        // standard values left loaded
    };
    // In the damaged file the header and Left=5 are good, which leaves three bad lines. In the bad
    // scv.csv the values 1.0 and 2.2 are loaded before 3,3 stops the reading, hence 2.
    const Row rows[] = {
        {"damaged settings", "[]\n\x7f\x01\x02\nLeft=5\n\x01\n\xff\n", false, {}, "is damaged: 3 lines that are not settings were ignored", 96},
        {"unreadable settings", "directory", false, {}, "Unable to read", 96},
        {"data folder", {}, true, {}, "Unable to create the data folder", 96},
        {"bad scv.csv", {}, false, "1.0\n2.2\n3,3\n", "'3,3' is not a valid floating point value", 2},
    };
    for (const Row& row : rows) {
        QTemporaryDir dir;
        QString data = dir.filePath(QStringLiteral("data"));
        if (row.unmakeableDataFolder) {
            // A plain file stands where a parent folder is needed, so the data folder cannot be
            // made, whatever rights the test runs with.
            writeFile(dir.filePath(QStringLiteral("file")), "x");
            data = dir.filePath(QStringLiteral("file/data"));
        } else if (row.settings == "directory") {
            // A folder named config.ini exists but cannot be read as a file, which gives a read
            // error and not a missing file.
            QDir().mkpath(data + QStringLiteral("/config.ini"));
        } else if (!row.settings.isEmpty()) {
            QDir().mkpath(data);
            writeFile(data + QStringLiteral("/config.ini"), row.settings);
        }
        // The current folder belongs to the whole process; it is changed only for the row that
        // supplies scv.csv and put back once the window is gone.
        const QString oldCwd = QDir::currentPath();
        if (!row.scv.isEmpty()) {
            writeFile(dir.filePath(QStringLiteral("scv.csv")), row.scv);
            QDir::setCurrent(dir.path());
        }
        {
            Window w(data);
            // The filter designers read their standard values when the first opens.
            EXPECT_TRUE(w.form->selectEntry(QStringLiteral("Low Pass Filter"))) << row.name;
            const auto errors = w.ui->texts(QStringLiteral("error"));
            // Exactly one box: the fault must be reported, and neither start-up nor opening the
            // filter panel may add another. The check also guards the errors[0] below.
            ASSERT_EQ(errors.size(), 1u) << row.name;
            EXPECT_TRUE(errors[0].contains(QString::fromUtf8(row.expected))) << errors[0].toStdString();
            EXPECT_EQ(appContext().session<FiltersSession>().standardCapacitorValues.size(), row.values) << row.name;
            EXPECT_TRUE(w.form->selectEntry(QStringLiteral("L Network"))) << "still usable: " << row.name;
        }
        QDir::setCurrent(oldCwd);
    }
}

TEST(Startup, ReadOnlySettingsAreReportedAtClose)
{
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("config.ini"));
    writeFile(ini, "[]\nTop=10\nLeft=10\n");
    // The refusal to write comes from these permission bits, which do not bind the root user, so
    // the test needs an ordinary account.
    QFile::setPermissions(ini, QFileDevice::ReadOwner);
    Window w(dir.path());
    w.form->move(50, 60);
    w.form->close();
    EXPECT_EQ(w.ui->texts(QStringLiteral("error")), std::vector<QString>{QStringLiteral("Unable to write to ") + ini});
    EXPECT_EQ(readFile(ini), "[]\nTop=10\nLeft=10\n");
}

TEST(Clock, ShowsTheUtcDateWhichMayBeAheadOfTheLocalOne)
{
    const QByteArray oldTz = qgetenv("TZ");
    // EST5 is five hours behind UTC with no summer time, so 04:30 UTC on June 22 is 23:30 on June
    // 21 locally. The date label must follow UTC.
    qputenv("TZ", "EST5");
    // Makes the C library take up the changed TZ; it is called again after the old value is put
    // back.
    tzset();
    {
        ScopedEnv now("FIELDKIT_NOW", "2024-06-22T04:30:00Z");
        PanelHarness h(QStringLiteral("L Network"));
        // The tick is called directly, so the labels are filled from the fixed time without
        // waiting for the timer.
        h.form().Timer1Timer();
        EXPECT_EQ(h.text("lblDate"), "June 22 2024");
        EXPECT_EQ(h.text("lblTimeUTC"), "04:30:00 UTC");
        EXPECT_EQ(h.text("lblTimeLCL"), "23:30:00 LCL");
        EXPECT_EQ(h.text("lblMSG"), "Solar Data Not available, try again later");
    }
    qputenv("TZ", oldTz);
    tzset();
}

TEST(Window, FixedClientAreaAndNamedControls)
{
    PanelHarness h(QStringLiteral("L Network"));
    EXPECT_EQ(h.form().centralWidget()->size(), QSize(1093, 684));
    EXPECT_EQ(h.form().windowTitle(), "Rigbench");
    const QJsonObject window = h.document().value(QStringLiteral("window")).toObject();
    for (const char* name : {"StaticText1", "ListBox1", "Panel1", "Panel2", "lblDate", "lblTimeUTC", "lblTimeLCL",
                             "lblMSG", "LinkLabel1"})
        EXPECT_TRUE(window.contains(QLatin1String(name))) << name;
    // A missing key would also read as false, so this relies on the loop above having found
    // StaticText1.
    EXPECT_FALSE(window.value(QStringLiteral("StaticText1")).toObject().value(QStringLiteral("visible")).toBool());
    h.step(QStringLiteral("click:LinkLabel1"));
    // The link goes to the recorder as an "open" event, so the test can read the address.
    ASSERT_EQ(h.ui().texts(QStringLiteral("open")).size(), 1u);
    EXPECT_TRUE(h.ui().texts(QStringLiteral("open"))[0].startsWith(QStringLiteral("https://")));
}

} // namespace

namespace {

TEST(ApplicationValues, EachWindowHasItsOwnAndTakesThemAlong)
{
    std::size_t shipped = 0;
    {
        PanelHarness first(QStringLiteral("Low Pass Filter"));
        shipped = appContext().session<FiltersSession>().standardCapacitorValues.size();
        // Without this, the comparison at the end could pass with both counts at 0.
        ASSERT_GT(shipped, 0u);
        EXPECT_TRUE(AppSettings());
        EXPECT_FALSE(DocumentsFolder().isEmpty());
    }
    // The harness has been destroyed by the end of the block, and the sessions must be gone before
    // the next window is made.
    EXPECT_TRUE(appContext().sessions.empty()) << "the window's state went with it";
    EXPECT_FALSE(AppSettings());
    PanelHarness second(QStringLiteral("Low Pass Filter"));
    EXPECT_EQ(appContext().session<FiltersSession>().standardCapacitorValues.size(), shipped)
        << "read afresh, not added to the first window's";
}

TEST(ApplicationValues, WhatPanelsKeepStaysInTheirWindow)
{
    // Each row leaves something in its window that a panel opened again there
    // carries on with; a second window starts without it.
    struct Row {
        const char* entry;
        std::initializer_list<const char*> steps;
        // Calls appContext() each time it runs, so the same check reads the first window's values
        // and later the second's.
        std::function<bool()> keptInCurrentWindow;
    };
    const Row rows[] = {
        {"Low Pass Filter", {"pick:gbFilter=Butterworth", "set:edFreq=7"},
         [] { return appContext().session<FiltersSession>().lowPass.frequency > 0; }},
        {"Band Pass Filter", {"pick:rgFamily=Butterworth"},
         [] { return appContext().session<FiltersSession>().bandPass.coefficients[0] != 0; }},
        {"Active Filters", {"pick:rgft=Bessel"},
         [] { return appContext().session<FiltersSession>().activePolynomial == activefilter::Polynomial::Bessel; }},
        {"Complex Numbers", {"set:edRealA=3", "set:edImaginaryA=4", "click:btnRectA"},
         [] { return appContext().session<ComplexSession>().rectA.Real == 3; }},
        {"Countries", {"pick:RadioGroup1=Satellite"},
         [] { return appContext().session<GeoSession>().countries.mapTypeIndex != 0; }},
    };
    for (const Row& row : rows) {
        {
            // The block ends the first window before the second is built. The check must hold in
            // the first and fail in the second, so a row whose steps did nothing is caught as
            // well.
            PanelHarness first(QString::fromUtf8(row.entry));
            for (const char* step : row.steps)
                first.step(QString::fromUtf8(step));
            EXPECT_TRUE(row.keptInCurrentWindow()) << row.entry << ": the steps left nothing to keep";
        }
        PanelHarness second(QString::fromUtf8(row.entry));
        EXPECT_FALSE(row.keptInCurrentWindow()) << row.entry << ": a new window starts afresh";
    }
}

} // namespace
