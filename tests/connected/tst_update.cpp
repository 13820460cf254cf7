// The update check: version texts compared place by place, the version text
// fetched from the maker's server (a local HTTPS one here, or the program's
// own resource folder when no server is configured), and the banner.
#include "ConnectedFixtures.h"

#include "BuildSettings.h"
#include "Errors.h"
#include "Folders.h"
#include "MyFunc.h"
#include "NetworkService.h"
#include "UpdateCheck.h"

#include <QUrl>

namespace {

TEST(UpdateCheck, TheFirstPlaceThatDiffersDecides)
{
    struct Row {
        const char* server;
        const char* local;
        bool newer;
    };
    const Row rows[] = {
        {"1.2.10.0", "1.2.9.5", true},   // 10 > 9 as numbers, though "10" < "9" as texts
        {"1.3.0.0", "1.2.9.9", true},
        {"1.2.9.0", "1.3.0.0", false},
        {"1.2.3.4", "1.2.3.4", false},
        {"1.2.3.5", "1.2.3.4", true},     // the last place counts too
        {"2.0.0.0", "10.0.0.0", false},
        {" 1.2.3.4\r\n", "1.2.3.4", false}, // blanks and line breaks around the text are ignored
        {"\n1.2.3.5\n", "1.2.3.4", true},
    };
    for (const Row& r : rows)
        EXPECT_EQ(updatecheck::isNewerVersion(QString::fromLatin1(r.server), QString::fromLatin1(r.local)), r.newer)
            << r.server << " against " << r.local;
}

TEST(UpdateCheck, AVersionThatIsNotFourIntegersRaisesTheConversionError)
{
    struct Row {
        const char* text;
        const char* message;
    };
    const Row rows[] = {
        {"1.2.3", "'' is not a valid integer value"},
        {"1.2.x.4", "'x' is not a valid integer value"},
        {"<html>not found</html>", "'<html>not found</html>' is not a valid integer value"},
        {"1.2. 3.4", "' 3' is not a valid integer value"},
        {"", "'' is not a valid integer value"},
    };
    for (const Row& r : rows) {
        try {
            updatecheck::isNewerVersion(QString::fromLatin1(r.text), QStringLiteral("1.0.0.0"));
            ADD_FAILURE() << "no error for " << r.text;
        } catch (const ConvertError& e) {
            EXPECT_STREQ(e.what(), r.message);
        }
    }
}

TEST(UpdateCheck, TheMakersFilesLieUnderFilesOrShipWithTheProgram)
{
    ScopedEnv env;
    env.set("FIELDKIT_SERVER_URL", "https://maker.test/");
    EXPECT_EQ(buildsettings::serverFileUrl(QStringLiteral("countries.zip")), "https://maker.test/files/countries.zip");
    env.set("FIELDKIT_SERVER_URL", "https://maker.test");
    EXPECT_EQ(buildsettings::serverFileUrl(QStringLiteral("rigkit.version")), "https://maker.test/files/rigkit.version");
    env.unset("FIELDKIT_SERVER_URL");
    EXPECT_EQ(QUrl(buildsettings::serverFileUrl(QStringLiteral("countries.zip"))).toLocalFile(),
              folders::resourceFolder() + QStringLiteral("countries.zip"));
}

// Asks the update check and waits for its answer or its error.
struct Answer {
    std::optional<bool> newer;
    std::vector<QString> errors;
};
Answer askForUpdate()
{
    ScopedRecordingUi ui;
    QObject owner;
    Answer a;
    // As the start-up runs it: a refusal before any request is an error box too.
    guarded([&] { IsNewVersionAvailable(&owner, [&](bool newer) { a.newer = newer; }); });
    waitForNetworkIdle();
    a.errors = ui->texts(QStringLiteral("error"));
    return a;
}

TEST(UpdateCheck, WithoutAServerTheProgramFindsItsOwnVersionAndIsUpToDate)
{
    ScopedEnv env;
    env.unset("FIELDKIT_SERVER_URL");
    ASSERT_EQ(readFile(folders::resourceFolder() + QStringLiteral("rigkit.version")).trimmed(), RIGBENCH_VERSION)
        << "the build writes the program's own version beside it";
    const Answer a = askForUpdate();
    EXPECT_TRUE(a.errors.empty()) << a.errors.front().toStdString();
    EXPECT_EQ(a.newer, false);
}

TEST(UpdateCheck, APlainHttpServerIsNeverAsked)
{
    // Anyone on the way could answer a plain request with a higher version
    // and raise the banner; the maker's server is asked over https only.
    LocalHttpServer plain;
    plain.route("/files/rigkit.version", {200, "text/plain", "99.0.0.0", {}});
    ScopedEnv env;
    env.set("FIELDKIT_SERVER_URL", plain.url().toUtf8());
    const Answer a = askForUpdate();
    EXPECT_FALSE(a.newer.has_value());
    EXPECT_EQ(plain.requests("/files/rigkit.version"), 0);
    ASSERT_EQ(a.errors.size(), 1u);
    EXPECT_EQ(a.errors[0], QStringLiteral("The maker's files are fetched only from https:// or file:// addresses, not ")
                               + plain.url() + QStringLiteral("/files/rigkit.version"));
}

using UpdateCheckOverHttps = TlsServerTest;

TEST_F(UpdateCheckOverHttps, ComparesTheServersVersionWithTheRunningProgram)
{
    // The running test program carries the same version block as the program.
    const QByteArray own = RIGBENCH_VERSION;
    struct Row {
        QByteArray text;
        bool newer;
    };
    const Row rows[] = {{"99.0.0.0\n", true}, {own, false}, {own + "\r\n", false}, {"0.9.0.0", false}};
    for (const Row& r : rows) {
        server->route("/files/rigkit.version", {200, "text/plain", r.text, {}});
        const Answer a = askForUpdate();
        EXPECT_TRUE(a.errors.empty()) << r.text.constData();
        EXPECT_EQ(a.newer, r.newer) << r.text.constData();
    }
}

TEST_F(UpdateCheckOverHttps, AMissingOrUnreadableVersionIsAnErrorAndNoAnswer)
{
    struct Row {
        LocalHttpServer::Response response;
        const char* error;
    };
    const Row rows[] = {
        {{404, "text/html", "<html>not found</html>", {}}, "Failed"}, // the server's status line
        {{200, "text/html", "<html>not found</html>", {}}, "'<html>not found</html>' is not a valid integer value"},
        {{200, "text/plain", "1.2.3", {}}, "'' is not a valid integer value"},
    };
    for (const Row& r : rows) {
        server->route("/files/rigkit.version", r.response);
        const Answer a = askForUpdate();
        EXPECT_FALSE(a.newer.has_value());
        ASSERT_EQ(a.errors.size(), 1u);
        EXPECT_TRUE(a.errors[0].contains(QString::fromLatin1(r.error))) << a.errors[0].toStdString();
    }
}

} // namespace
