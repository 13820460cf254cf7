// The first run: the countries archive fetched, checked and unpacked into the
// data folder, the countries database opened and its names loaded; and what
// a fault on the way leaves behind.
#include "ConnectedFixtures.h"

#include "AppContext.h"
#include "DataModule.h"
#include "GeoSession.h"
#include "Errors.h"
#include "Folders.h"
#include "Main.h"
#include "SolarData.h"
#include "NetworkService.h"
#include "ZipArchive.h"

#include <QCoreApplication>
#include <QDir>
#include <QMouseEvent>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QProcess>
#include <QTest>
#include <QUrl>

namespace {

// Compared in full with the recorded text, so the double spaces and the wording must match what
// the program shows.
const char* const kFirstRunMessage =
    "This appears to be the first time to run the version.  We will now download the countries data file.  "
    "This make take a few moments.  Click OK to begin";

// The check works on the name alone, without touching the disk. Backslashes and drive letters are
// refused on every platform, so an archive is judged the same way wherever the test runs.
TEST(ZipArchive, AnEntryNameMustStayInsideTheFolder)
{
    struct Row {
        const char* name;
        bool inside;
    };
    // In sub/../../x, sub goes one level down and the two climbs go two up, which ends one level
    // above the folder. In a..b/c the dots are part of a name and climb nowhere. c:x has no slash
    // but still names a drive.
    const Row rows[] = {
        {"countries.db", true},        {"sub/readme.txt", true},   {"sub/", true},
        {"./countries.db", true},      {"a..b/c", true},           {"", false},
        {"../countries.db", false},    {"sub/../../x", false},     {"..", false},
        {"/etc/passwd", false},        {"\\\\server\\share", false}, {"C:\\FieldkitData\\x", false},
        {"c:x", false},                {"sub\\..\\..\\x", false},
    };
    for (const Row& r : rows)
        EXPECT_EQ(ziparchive::staysInside(QString::fromLatin1(r.name)), r.inside) << r.name;
}

TEST(ZipArchive, UnpacksEveryEntryWithItsPathReplacingWhatIsThere)
{
    QTemporaryDir dir;
    const QByteArray db = makeCountriesDb({"Zambia", "Albania"});
    // The entry notes/ has no data and stands for the folder itself; it comes before the file
    // inside it, so unpacking must cope with a folder that already exists.
    writeFile(dir.filePath(QStringLiteral("countries.zip")),
              makeZip({{"countries.db", db}, {"notes/", {}}, {"notes/readme.txt", "from the archive"}}));
    writeFile(dir.filePath(QStringLiteral("countries.db")), "an older copy");
    ziparchive::extractAll(dir.filePath(QStringLiteral("countries.zip")), dir.path());
    EXPECT_EQ(readFile(dir.filePath(QStringLiteral("countries.db"))), db);
    EXPECT_EQ(readFile(dir.filePath(QStringLiteral("notes/readme.txt"))), "from the archive");
    EXPECT_EQ(filesIn(dir.path()), (QStringList{"countries.db", "countries.zip"})) << "the archive stays; no temporary file";
}

// The archive's bytes with the stored entry's first byte changed, so its checksum fails.
QByteArray damaged(QByteArray zip, const QByteArray& entryData)
{
    // Works only on an archive made with store set: compressed data would not hold these bytes in
    // plain form, and the archive would come back undamaged. The XOR with a nonzero value is sure
    // to change the byte, while the length and the archive's directory stay as they were.
    const auto at = zip.indexOf(entryData);
    if (at >= 0)
        zip[at] = char(zip[at] ^ 0x5a);
    return zip;
}

// Each row goes through extractAll in a fresh folder and must end in an RbError with the given
// text, leaving nothing there but the archive.
TEST(ZipArchive, AnUnsafeOrDamagedArchiveWritesNothingUnderTheRealName)
{
    const QByteArray db = makeCountriesDb({"Albania"});
    // Stored without compression, so that damaged can find the entry's bytes.
    const QByteArray good = makeZip({{"countries.db", db}}, true);
    struct Row {
        const char* name;
        QByteArray zip;
        const char* message;
    };
    // In the unsafe archives a sound countries.db comes first, so they also show that an entry is
    // not left in place when a later one is refused. A ZIP keeps its directory at the end, so the
    // half archive already fails on opening; the damaged one keeps its directory, opens, and fails
    // only when the entry is read.
    const Row rows[] = {
        {"an entry that climbs out", makeZip({{"countries.db", db}, {"../escaped.txt", "x"}}), "would be written outside"},
        {"an absolute entry", makeZip({{"countries.db", db}, {"/tmp/rigbench-absolute.txt", "x"}}), "would be written outside"},
        {"a deeper climb", makeZip({{"countries.db", db}, {"a/../../escaped.txt", "x"}}), "would be written outside"},
        {"not an archive", "<html>503 Service Unavailable</html>", "cannot be opened"},
        {"cut short", good.left(good.size() / 2), "cannot be opened"},
        {"a damaged entry", damaged(good, db.mid(100, 64)), "Cannot read countries.db"},
        {"empty", QByteArray(), "cannot be opened"},
    };
    for (const Row& r : rows) {
        // The data folder lies one level below a temporary folder, so an entry that climbs out
        // lands where the test can look for it and is removed with the rest.
        QTemporaryDir parent;
        const QString folder = parent.filePath(QStringLiteral("data"));
        QDir().mkpath(folder);
        const QString zip = folder + QStringLiteral("/countries.zip");
        writeFile(zip, r.zip);
        try {
            ziparchive::extractAll(zip, folder);
            // Reached only when extractAll returned without throwing, which is itself the failure.
            ADD_FAILURE() << r.name << ": no error";
        } catch (const RbError& e) {
            EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QString::fromLatin1(r.message))) << r.name << ": " << e.what();
        }
        EXPECT_EQ(filesIn(folder), QStringList{"countries.zip"}) << r.name;
        EXPECT_FALSE(QFileInfo::exists(parent.filePath(QStringLiteral("escaped.txt")))) << r.name;
    }
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("/tmp/rigbench-absolute.txt")));
}

// A first start of the window over an empty data folder, with the maker's
// server, the space-weather service and the probe on the test's HTTPS server.
class FirstStart : public TlsServerTest {
protected:
    void SetUp() override
    {
        TlsServerTest::SetUp();
        // Only named here, not created: on a first start the program has to make the folder
        // itself. A test that needs a file in it beforehand calls mkpath first.
        dataFolder = dataParent.filePath(QStringLiteral("FieldkitData"));
        env.set("FIELDKIT_DATA_DIR", dataFolder.toLocal8Bit());
        env.set("FIELDKIT_DOWNLOADS_DIR", dataParent.filePath(QStringLiteral("Downloads")).toLocal8Bit());
        server->route("/text/wwv.txt", {200, "text/plain", kBulletin, {}});
        server->route("/files/rigkit.version", {200, "text/plain", "99.0.0.0\n", {}});
    }
    void TearDown() override
    {
        // The window goes first, while the server and the settings it used are still in place.
        form.reset();
        TlsServerTest::TearDown();
    }
    // Opens the window as the program does and waits for its start-up requests.
    void start()
    {
        // The argument is the leave to use the network; the tests that pass false expect no
        // request for the archive. The window is built after the settings, so that it starts with
        // them.
        form = std::make_unique<TMainForm>(true);
        form->setStoreOnClose(false);
        form->show();
        QCoreApplication::processEvents();
        // The tests look at labels, files and messages straight after this, so the call has to
        // return only when the start-up requests are done.
        form->startupRequests();
    }
    QString database() const { return dataFolder + QStringLiteral("/countries.db"); }
    // The country names the Countries calculator lists when the user opens it:
    // the database is read then, not at start-up.
    QStringList countryNamesListed()
    {
        // Checked before the entry is selected, so this helper also proves that start-up left the
        // database closed. Call it once per window: after a successful call the database is open
        // and this check would fail.
        EXPECT_FALSE(datamodule::countries().isOpen()) << "opened before the Countries calculator showed";
        form->selectEntry(QStringLiteral("Countries"));
        return appContext().session<GeoSession>().countryNames;
    }
    QString text(const char* name) const { return form->findChild<QLabel*>(QString::fromLatin1(name))->text(); }
    // Asks whether the label would show when the window does, so the answer stays the same if the
    // window itself is hidden.
    bool bannerShown() const { return form->findChild<QLabel*>(QStringLiteral("StaticText1"))->isVisibleTo(form.get()); }

    QTemporaryDir dataParent;
    QString dataFolder;
    ScopedRecordingUi ui;
    std::unique_ptr<TMainForm> form;
};

TEST_F(FirstStart, UnpacksAndOpensTheCountriesDatabaseFillsTheStatusLineAndShowsTheBanner)
{
    // Whatever else the archive holds stays out of the data folder.
    server->route("/files/countries.zip",
                  {200, "application/zip",
                   makeZip({{"countries.db", makeCountriesDb({"Zambia", "Albania", "Chad"})},
                            {"readme.txt", "about the data"},
                            {"notes/", {}},
                            {"notes/sources.txt", "GeoNames"}}),
                   {}});
    start();
    // An ASSERT, because front on an empty list in the next line would be undefined.
    ASSERT_FALSE(ui->events().empty());
    EXPECT_EQ(ui->events().front().text, kFirstRunMessage) << "the user is told before the download starts";
    EXPECT_TRUE(QFileInfo::exists(database()));
    EXPECT_TRUE(QFileInfo::exists(dataFolder + QStringLiteral("/countries.zip"))) << "the archive stays";
    EXPECT_FALSE(QFileInfo::exists(dataFolder + QStringLiteral("/readme.txt")));
    // foldersIn lists hidden folders as well, so a scratch folder with a leading dot would also be
    // caught.
    EXPECT_EQ(foldersIn(dataFolder), QStringList()) << "neither the archive's folder nor the one it was unpacked in";
    EXPECT_EQ(countryNamesListed(), (QStringList{"Albania", "Chad", "Zambia"})) << "in the database's order of names";
    EXPECT_EQ(text("lblMSG"), kSolarLine);
    EXPECT_TRUE(bannerShown());
    // The text after the check is evaluated only when the check fails, so front is not called on
    // the empty list.
    EXPECT_TRUE(ui->texts(QStringLiteral("error")).empty()) << ui->texts(QStringLiteral("error")).front().toStdString();

    // The next start finds the database and asks nothing.
    form.reset();
    // The archive is now gone from the server, so the second start can list its three countries
    // only from the database on disk. The request count covers the whole test and must stay at the
    // one from the first start.
    ui->clear();
    server->route("/files/countries.zip", {404, "text/plain", "gone", {}});
    start();
    EXPECT_TRUE(ui->texts(QStringLiteral("message")).empty());
    EXPECT_EQ(server->requests("/files/countries.zip"), 1);
    EXPECT_EQ(countryNamesListed().size(), 3);
}

// Takes each way the archive can fail through a complete start, all in the same data folder. A row
// has to leave no database behind, as the next row counts on being treated as a first run again.
TEST_F(FirstStart, AFaultLeavesNoDatabaseTheWindowUsableAndTheNextStartAsksAgain)
{
    const QByteArray db = makeCountriesDb({"Albania"});
    LocalHttpServer::Response dropped{200, "application/zip", makeZip({{"countries.db", db}}, true), {}};
    // Half of the archive's own size, so the drop falls inside the body however large the made
    // database is.
    dropped.dropAfter = dropped.body.size() / 2;
    struct Row {
        const char* name;
        LocalHttpServer::Response archive;
        size_t errorBoxes; // the downloader reports its own failures in its message box
    };
    // In the first two rows the transfer fails and the downloader speaks in a message, so no error
    // box is due. In the other four the file arrives whole and the fault is found in the archive
    // or its database, which gives one error box.
    const Row rows[] = {
        {"not found", {404, "text/html", "<html>not here</html>", {}}, 0},
        {"dropped", dropped, 0},
        {"corrupt", {200, "application/zip", "PK\x03\x04 not really an archive", {}}, 1},
        {"climbing entry", {200, "application/zip", makeZip({{"countries.db", db}, {"../x.db", db}}), {}}, 1},
        {"no database inside", {200, "application/zip", makeZip({{"readme.txt", "hello"}, {"data/", {}}}), {}}, 1},
        {"a database without cities",
         {200, "application/zip", makeZip({{"countries.db", makeCountriesDb({"Chad"}, {"locations"})}}), {}}, 1},
    };
    for (const Row& r : rows) {
        ui->clear();
        server->route("/files/countries.zip", r.archive);
        start();
        // From the second row on, this also proves that the fault before it did not stop the
        // program from asking again.
        EXPECT_EQ(ui->texts(QStringLiteral("message")).front(), kFirstRunMessage) << r.name;
        EXPECT_FALSE(QFileInfo::exists(database())) << r.name;
        EXPECT_FALSE(datamodule::countries().isOpen()) << r.name;
        EXPECT_TRUE(countryNamesListed().isEmpty()) << r.name;
        // Counted after the Countries calculator was opened, so opening it without a database must
        // not add an error box of its own.
        EXPECT_EQ(ui->texts(QStringLiteral("error")).size(), r.errorBoxes) << r.name;
        EXPECT_EQ(text("lblMSG"), kSolarLine) << r.name << ": the rest of the start-up still runs";
        EXPECT_TRUE(bannerShown()) << r.name;
        EXPECT_FALSE(QFileInfo::exists(dataParent.filePath(QStringLiteral("x.db")))) << r.name;
        EXPECT_FALSE(QFileInfo::exists(dataFolder + QStringLiteral("/readme.txt"))) << r.name;
        EXPECT_EQ(foldersIn(dataFolder), QStringList()) << r.name;
        // Closes the window before the next row changes the route and starts again.
        form.reset();
    }
}

TEST_F(FirstStart, AFailedDownloadNamesTheFileAndSaysWhatToDo)
{
    server->route("/files/countries.zip", {404, "text/html", "<html>not here</html>", {}});
    start();
    const auto messages = ui->texts(QStringLiteral("message"));
    // The first is the first-run notice, the second the downloader's report. The ASSERT guards the
    // index used below.
    ASSERT_EQ(messages.size(), 2u);
    const QString archive = dataFolder + QStringLiteral("/countries.zip");
    EXPECT_TRUE(messages[1].contains(QStringLiteral("countries.zip did not arrive in ") + archive))
        << messages[1].toStdString();
    EXPECT_TRUE(messages[1].contains(u"Check the network connection and start the program again"))
        << messages[1].toStdString();
}

// A countries database that cannot be read is told about once, moved aside
// and fetched again, as on a first start.
TEST_F(FirstStart, ADamagedDatabaseIsMovedAsideAndFetchedAgain)
{
    server->route("/files/countries.zip", {200, "application/zip", makeZip({{"countries.db", makeCountriesDb({"Peru"})}}), {}});
    struct Row {
        const char* name;
        QByteArray file;
        const char* reason; // SQLite's own words, or what the check adds
    };
    // SQLite takes an empty file for an empty database, so that row fails only when a table is
    // looked up. The page of text is 36 bytes repeated 40 times, 1440 in all, longer than SQLite's
    // 100-byte header, so there is a full header to reject. The last row has its tables but no
    // country in them, which SQLite itself accepts; the program's own check has to find it.
    const Row rows[] = {
        {"an empty file", QByteArray(), "no such table: iso3166"},
        {"not a database", QByteArray("<html>503 Service Unavailable</html>").repeated(40), "file is not a database"},
        {"a missing table", makeCountriesDb({"Chad"}, {"fips_104"}), "no such table: fips_104"},
        {"no countries", makeCountriesDb({}), "it lists no countries"},
    };
    // The server counts over the whole test, so row three expects three requests. The second start
    // in each row must leave the number as it is.
    int fetched = 0;
    for (const Row& r : rows) {
        QDir().mkpath(dataFolder);
        // Replaces the sound database that the row before fetched.
        writeFile(database(), r.file);
        ui->clear();
        start();
        ++fetched;
        const QString expected = QStringLiteral("The countries database %1 is damaged (").arg(database());
        const auto messages = ui->texts(QStringLiteral("message"));
        // One message in all: the report of the damage takes the place of the first-run notice,
        // and the download follows without a further question.
        ASSERT_EQ(messages.size(), 1u) << r.name;
        EXPECT_TRUE(messages[0].startsWith(expected)) << r.name << ": " << messages[0].toStdString();
        EXPECT_TRUE(messages[0].contains(QString::fromLatin1(r.reason))) << r.name << ": " << messages[0].toStdString();
        EXPECT_TRUE(messages[0].contains(QStringLiteral("moved to ") + database() + QStringLiteral(".damaged")))
            << r.name;
        EXPECT_TRUE(ui->texts(QStringLiteral("error")).empty()) << r.name << ": " << ui->texts(QStringLiteral("error")).front().toStdString();
        // From the second row on, a file of this name is already there from the row before.
        // Finding this row's bytes in it shows that the move replaces an older copy.
        EXPECT_EQ(readFile(database() + QStringLiteral(".damaged")), r.file) << r.name;
        EXPECT_EQ(server->requests("/files/countries.zip"), fetched) << r.name;
        EXPECT_EQ(countryNamesListed(), QStringList{"Peru"}) << r.name;

        // Said once: the next start finds the fetched database sound.
        form.reset();
        ui->clear();
        start();
        EXPECT_TRUE(ui->texts(QStringLiteral("message")).empty()) << r.name;
        EXPECT_EQ(server->requests("/files/countries.zip"), fetched) << r.name;
        form.reset();
    }
}

TEST_F(FirstStart, WithoutLeaveToUseTheNetworkADamagedDatabaseIsMovedAsideForTheNextStart)
{
    QDir().mkpath(dataFolder);
    writeFile(database(), "not a database at all, just some text that is long enough to be read as a header");
    // No leave to use the network, and startupRequests is not called either: the window's own
    // first showing has to bring on the check.
    form = std::make_unique<TMainForm>(false);
    form->setStoreOnClose(false);
    form->show();
    // The check comes once the window has painted its first frame.
    ASSERT_TRUE(QTest::qWaitFor([this] { return form->firstShowDone(); }, 5000));
    const auto messages = ui->texts(QStringLiteral("message"));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].endsWith(u"The countries data file will be downloaded again at the next start."))
        << messages[0].toStdString();
    // Moving the file away is what makes the next start a first run; left in place, it would be
    // found damaged again.
    EXPECT_FALSE(QFileInfo::exists(database()));
    EXPECT_TRUE(QFileInfo::exists(database() + QStringLiteral(".damaged")));
    EXPECT_EQ(server->requests("/files/countries.zip"), 0);
    EXPECT_TRUE(ui->texts(QStringLiteral("error")).empty());
}

TEST_F(FirstStart, APlainHttpServerIsAskedForNothing)
{
    LocalHttpServer plain;
    plain.route("/files/countries.zip", {200, "application/zip", makeZip({{"countries.db", makeCountriesDb({"Chad"})}}), {}});
    plain.route("/files/rigkit.version", {200, "text/plain", "99.0.0.0", {}});
    // SetUp has already set this variable to the HTTPS server. ScopedEnv keeps both earlier values
    // and ends on the one from before SetUp. The space-weather setting is left alone.
    env.set("FIELDKIT_SERVER_URL", plain.url().toUtf8());
    start();
    EXPECT_EQ(plain.requests("/files/countries.zip"), 0);
    EXPECT_EQ(plain.requests("/files/rigkit.version"), 0);
    EXPECT_FALSE(bannerShown()) << "no version text, no banner";
    EXPECT_FALSE(QFileInfo::exists(database()));
    const auto errors = ui->texts(QStringLiteral("error"));
    // Exactly one: the refused archive is reported, while the refused version request stays silent
    // and shows only in the missing banner.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_TRUE(errors[0].contains(u"only from https:// or file:// addresses")) << errors[0].toStdString();
}

// Whatever is wrong with the bulletin, the status line shows the same fallback text, and the user
// sees no error box.
TEST_F(FirstStart, ABulletinTooShortOrWithoutItsPiecesGivesTheFallbackLine)
{
    server->route("/files/countries.zip", {200, "application/zip", makeZip({{"countries.db", makeCountriesDb({"Chad"})}}), {}});
    // The first two rows have 14 and 15 characters, one on each side of the length limit. Pieces
    // are what lies between full stops, an empty one at the end included: the third row gives
    // ":Issued: 2024", "Solar flux 179", "A" and an empty piece. The last row gives "no colon
    // here", "a", "b c d", "e" and "f"; in the real bulletin the fourth piece holds the flux
    // sentence, and here it is the single word "e".
    const char* const rows[] = {
        "14 characters.",                       // too short
        "fifteen chars!!",                      // long enough, but not one full stop
        ":Issued: 2024.Solar flux 179.A.",      // four pieces where five are read
        "no colon here.a.b c d.e.f",            // five pieces, but the flux piece has one word
    };
    for (const char* bulletin : rows) {
        ui->clear();
        server->route("/text/wwv.txt", {200, "text/plain", bulletin, {}});
        start();
        EXPECT_EQ(text("lblMSG"), kSolarFallback) << bulletin;
        EXPECT_TRUE(ui->texts(QStringLiteral("error")).empty()) << bulletin;
        form.reset();
    }
}

TEST_F(FirstStart, AFileServerWorksLikeTheMakersOne)
{
    // A server address that is a folder: the files lie under its files/ folder.
    QTemporaryDir mirror;
    QDir().mkpath(mirror.filePath(QStringLiteral("files")));
    writeFile(mirror.filePath(QStringLiteral("files/countries.zip")), makeZip({{"countries.db", makeCountriesDb({"Peru"})}}));
    // The program's own version, taken from the build, so the comparison comes out equal and no
    // banner is due.
    writeFile(mirror.filePath(QStringLiteral("files/rigkit.version")), RIGBENCH_VERSION);
    env.set("FIELDKIT_SERVER_URL", QUrl::fromLocalFile(mirror.path()).toString().toUtf8());
    start();
    EXPECT_EQ(countryNamesListed(), QStringList{"Peru"});
    EXPECT_FALSE(bannerShown()) << "the same version is no update";
    EXPECT_TRUE(ui->texts(QStringLiteral("error")).empty());
}

TEST_F(FirstStart, ClickingTheBannerFetchesTheInstallerAndHandsItToTheShell)
{
    server->route("/files/countries.zip", {200, "application/zip", makeZip({{"countries.db", makeCountriesDb({"Chad"})}}), {}});
    const QByteArray installer = "#!/bin/sh\necho installing\n";
    // Set before start, and the same name is used in the route and in the target path below; the
    // three have to agree.
    env.set("FIELDKIT_INSTALLER_NAME", "rigbench_setup.run");
    server->route("/files/rigbench_setup.run", {200, "application/octet-stream", installer, {}});
    start();
    ASSERT_TRUE(bannerShown());
    ui->clear();
    QLabel* banner = form->findChild<QLabel*>(QStringLiteral("StaticText1"));
    // A release without a press before it is enough for the banner. The event lives on the stack
    // and sendEvent does not take it over, so the same one serves the second window too.
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(5, 5), banner->mapToGlobal(QPointF(5, 5)), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    // sendEvent returns when the handler does, and the checks follow at once, so download, message
    // and hand-over must all happen inside that handler.
    QCoreApplication::sendEvent(banner, &release);
    const QString target = dataParent.filePath(QStringLiteral("Downloads/rigbench_setup.run"));
    EXPECT_EQ(readFile(target), installer);
    // A file written from a download has no execute permission by default, so the program has to
    // add it before the shell can start the installer.
    EXPECT_TRUE(QFileInfo(target).isExecutable());
    EXPECT_EQ(ui->texts(QStringLiteral("message")),
              std::vector<QString>{"Download is complete, Click ok to begin installation. Program will close automatically"});
    EXPECT_EQ(ui->texts(QStringLiteral("open")), std::vector<QString>{target});
    EXPECT_FALSE(form->isVisible()) << "the program closes for the installer";

    // A missing installer: the message, no start, the program stays.
    form.reset();
    // The earlier installer is still in the Downloads folder. A failed download must neither hand
    // that old file to the shell nor overwrite it, which the last check in this test confirms.
    server->route("/files/rigbench_setup.run", {404, "text/plain", "gone", {}});
    start();
    ui->clear();
    QCoreApplication::sendEvent(form->findChild<QLabel*>(QStringLiteral("StaticText1")), &release);
    EXPECT_EQ(ui->texts(QStringLiteral("message")).size(), 1u);
    EXPECT_TRUE(ui->texts(QStringLiteral("open")).empty());
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(readFile(target), installer) << "the earlier download is not truncated";
}

TEST_F(FirstStart, WithoutLeaveToUseTheNetworkNothingIsFetchedAndNothingAsked)
{
    // The automation mode and the panel tests: no first-run download, no
    // message, no version request; a missing countries database stays closed.
    server->route("/files/countries.zip", {200, "application/zip", makeZip({{"countries.db", makeCountriesDb({"Chad"})}}), {}});
    form = std::make_unique<TMainForm>(false);
    form->setStoreOnClose(false);
    form->show();
    QCoreApplication::processEvents();
    // Gives a request begun in the background the time to reach the server; without the wait, the
    // zero counts below could pass too early.
    waitForNetworkIdle();
    EXPECT_TRUE(ui->texts(QStringLiteral("message")).empty());
    EXPECT_EQ(server->requests("/files/countries.zip"), 0);
    EXPECT_EQ(server->requests("/files/rigkit.version"), 0);
    EXPECT_FALSE(datamodule::countries().isOpen());
}

// The program itself, as a user starts it for the first time: an empty data
// folder, the maker's server and the space-weather service on 127.0.0.1.
TEST_F(FirstStart, TheProgramsFirstStartThroughTheAutomationMode)
{
    server->route("/files/countries.zip", {200, "application/zip", makeZip({{"countries.db", makeCountriesDb({"Chad"})}}), {}});
    QProcess p;
    // Read after SetUp, so the copy holds the data folder and server settings made with env, and
    // the program gets them along with the test authority.
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    // Drops the display platform chosen for the test run, so the program starts with its own
    // choice.
    e.remove(QStringLiteral("QT_QPA_PLATFORM"));
    p.setProcessEnvironment(e);
    p.start(QStringLiteral(RIGBENCH_EXE), {QStringLiteral("--network"), QStringLiteral("--run"), QStringLiteral("SWR")});
    // The server answers from this test's event loop while the program runs.
    ASSERT_TRUE(waitUntil([&] { return p.state() == QProcess::NotRunning; }, 60000));
    // Read after the program has ended, so the document is complete. Output that is not JSON gives
    // an empty object, which fails the checks without a crash.
    const QJsonObject doc = QJsonDocument::fromJson(p.readAllStandardOutput()).object();
    const QJsonObject window = doc.value(QStringLiteral("window")).toObject();
    EXPECT_TRUE(QFileInfo::exists(database()));
    EXPECT_EQ(window.value(QStringLiteral("lblMSG")).toObject().value(QStringLiteral("text")).toString(), kSolarLine);
    EXPECT_TRUE(window.value(QStringLiteral("StaticText1")).toObject().value(QStringLiteral("visible")).toBool())
        << QJsonDocument(window.value(QStringLiteral("StaticText1")).toObject()).toJson().toStdString();
    const QJsonArray events = doc.value(QStringLiteral("events")).toArray();
    // Guards the index in the next line. The first event has to be the first-run notice, as in the
    // test that drives the window directly.
    ASSERT_FALSE(events.isEmpty());
    EXPECT_EQ(events[0].toObject().value(QStringLiteral("text")).toString(), kFirstRunMessage);
}

} // namespace
