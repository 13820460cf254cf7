// The network service against servers of the test's own on 127.0.0.1: bodies,
// character sets, redirects and errors; certificate validation; the size cap
// and the deadline that keep a misbehaving server from flooding or hanging
// the program; and callbacks that never reach an owner that is gone.
#include "Main.h"
#include "MyFunc.h"
#include "QtNetworkService.h"
#include "RecordingUi.h"
#include "SolarData.h"
#include "LocalHttpServer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QTcpServer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <new>

#include <optional>

namespace {

TextReply fetch(NetworkService& service, const QString& url)
{
    QObject owner;
    std::optional<TextReply> got;
    service.getText(url, &owner, [&](const TextReply& r) { got = r; });
    while (!got && service.pending() > 0)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    return got.value_or(TextReply{false, {}, QStringLiteral("no answer")});
}

void runEventsFor(int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
}

bool probe(NetworkService& service, const QString& hostPort)
{
    QObject owner;
    std::optional<bool> got;
    service.probe(hostPort, &owner, [&](bool connected) { got = connected; });
    while (!got && service.pending() > 0)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    return got.value_or(false);
}

TEST(NetworkService, BodyCharsetRedirectAndErrors)
{
    QtNetworkService service;
    LocalHttpServer server;
    server.route("/text/wwv.txt", {200, "text/plain; charset=utf-8", "Solar flux 179", {}});
    server.route("/latin1", {200, "text/plain; charset=ISO-8859-1", "M\xe4rz", {}});
    server.route("/moved", {302, "text/plain", "", server.url(QStringLiteral("/text/wwv.txt")).toUtf8()});
    server.route("/broken", {500, "text/plain", "oops", {}});

    EXPECT_EQ(fetch(service, server.url(QStringLiteral("/text/wwv.txt"))).text, "Solar flux 179");
    EXPECT_EQ(fetch(service, server.url(QStringLiteral("/latin1"))).text, QStringLiteral("M\u00e4rz"));
    EXPECT_EQ(fetch(service, server.url(QStringLiteral("/moved"))).text, "Solar flux 179");
    for (const char* path : {"/broken", "/nothing"}) {
        const TextReply r = fetch(service, server.url(QString::fromLatin1(path)));
        EXPECT_FALSE(r.ok) << path;
        EXPECT_FALSE(r.error.isEmpty()) << path << ": carries the client's message";
    }
    const quint16 port = server.port();
    server.close();
    EXPECT_FALSE(fetch(service, QStringLiteral("http://127.0.0.1:%1/").arg(port)).ok);
    EXPECT_EQ(service.pending(), 0);
}

TEST(NetworkService, ValidatesTheServerAndTrustsOnlyTheConfiguredAuthorities)
{
    QTemporaryDir dir;
    const TestCertificates certs = makeTestCertificates(dir.path());
    ASSERT_FALSE(certs.caFile.isEmpty()) << "the openssl tool made no test certificates";
    LocalHttpServer server(certs.server);
    server.route("/text/wwv.txt", {200, "text/plain", "over TLS", {}});

    const QByteArray old = qgetenv("FIELDKIT_EXTRA_CA");
    qunsetenv("FIELDKIT_EXTRA_CA");
    QtNetworkService plain;
    EXPECT_FALSE(fetch(plain, server.url(QStringLiteral("/text/wwv.txt"))).ok) << "unknown authority";
    // The authority is the program's setting for its whole run.
    qputenv("FIELDKIT_EXTRA_CA", certs.caFile.toLocal8Bit());
    QtNetworkService withCa;
    const TextReply trusted = fetch(withCa, server.url(QStringLiteral("/text/wwv.txt")));
    EXPECT_EQ(trusted.text, "over TLS") << trusted.error.toStdString();
    qputenv("FIELDKIT_EXTRA_CA", old);
}

TEST(NetworkService, ALargerBodyThanTheCapIsAnError)
{
    QtNetworkService service(NetworkLimits{64 * 1024, 30000, 2000});
    LocalHttpServer server;
    const QByteArray chunk(16 * 1024, 'x');
    server.route("/endless", {200, "text/plain", chunk, {}, 0, true});
    server.route("/declared", {200, "text/plain", chunk.repeated(5), {}});
    server.route("/fits", {200, "text/plain", chunk.repeated(4), {}});

    for (const char* path : {"/endless", "/declared"}) {
        const TextReply r = fetch(service, server.url(QString::fromLatin1(path)));
        EXPECT_FALSE(r.ok) << path;
        EXPECT_EQ(r.error, "The server's answer is larger than 0.0625 MB") << path;
    }
    EXPECT_EQ(fetch(service, server.url(QStringLiteral("/fits"))).text.size(), 64 * 1024);
}

TEST(NetworkService, ATricklingServerIsCutOffAtTheDeadline)
{
    // One byte every 50 ms never trips a silence timeout; the total deadline does.
    QtNetworkService service(NetworkLimits{1024 * 1024, 400, 2000});
    LocalHttpServer server;
    server.route("/slow", {200, "text/plain", QByteArray(200, 'x'), {}, 50, false});
    QElapsedTimer clock;
    clock.start();
    const TextReply r = fetch(service, server.url(QStringLiteral("/slow")));
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.error, "The server at 127.0.0.1 did not answer within 0.4 seconds");
    EXPECT_LT(clock.elapsed(), 5000);
}

TEST(NetworkService, NoCallbackReachesAGoneOwnerOrACancelledRequest)
{
    QtNetworkService service;
    LocalHttpServer server;
    server.route("/text/wwv.txt", {200, "text/plain", "Solar flux 179", {}});
    int calls = 0;
    {
        QObject owner;
        service.getText(server.url(QStringLiteral("/text/wwv.txt")), &owner, [&](const TextReply&) { ++calls; });
    }
    QObject owner;
    service.getText(server.url(QStringLiteral("/text/wwv.txt")), &owner, [&](const TextReply&) { ++calls; });
    service.probe(QStringLiteral("127.0.0.1:%1").arg(server.port()), &owner, [&](bool) { ++calls; });
    service.cancelAll();
    EXPECT_EQ(service.pending(), 0);
    // The first request still runs to its end; its owner is gone.
    runEventsFor(500);
    EXPECT_EQ(calls, 0);
}

TEST(NetworkService, RequestsOutlivingTheServiceNeverCallIntoIt)
{
    // Sockets and timers of aborted requests live on until their deferred
    // delete. The service's memory is overwritten once it is destroyed, so
    // anything that still calls into it fails at once.
    LocalHttpServer server;
    server.route("/text/wwv.txt", {200, "text/plain", "Solar flux 179", {}, 0, true});
    alignas(QtNetworkService) std::byte storage[sizeof(QtNetworkService)];
    NetworkLimits limits;
    limits.probeTimeoutMs = 100;
    limits.deadlineMs = 100;
    auto* service = new (storage) QtNetworkService(limits);
    QObject owner;
    int calls = 0;
    service->getText(server.url(QStringLiteral("/text/wwv.txt")), &owner, [&](const TextReply&) { ++calls; });
    service->probe(QStringLiteral("127.0.0.1:%1").arg(server.port()), &owner, [&](bool) { ++calls; });
    service->~QtNetworkService();
    std::memset(storage, 0xA5, sizeof storage);
    runEventsFor(400);
    EXPECT_EQ(calls, 0);
}

TEST(NetworkService, ProbeAnswersWhetherTheHostTakesAConnection)
{
    QtNetworkService service;
    QTcpServer listening;
    ASSERT_TRUE(listening.listen(QHostAddress::LocalHost, 0));
    const QString open = QStringLiteral("127.0.0.1:%1").arg(listening.serverPort());
    EXPECT_TRUE(probe(service, open));
    listening.close();
    EXPECT_FALSE(probe(service, open));
    EXPECT_FALSE(probe(service, QStringLiteral("no-such-host.invalid")));
}

TEST(NetworkService, HostAndPort)
{
    struct Row {
        const char* text;
        const char* host;
        quint16 port;
    };
    const Row rows[] = {
        {"example.org", "example.org", 80},
        {"example.org:8080", "example.org", 8080},
        {"127.0.0.1:0", "127.0.0.1", 80},
        {"127.0.0.1:99999", "127.0.0.1", 80},
    };
    for (const Row& row : rows) {
        QString host;
        quint16 port = 0;
        splitHostPort(QString::fromLatin1(row.text), host, port);
        EXPECT_EQ(host, QString::fromLatin1(row.host)) << row.text;
        EXPECT_EQ(port, row.port) << row.text;
    }
}

TEST(NetworkService, TheProgramsRoutinesUseTheInstalledService)
{
    // A fake service answers at once: what a test or the automation mode can put in.
    class Fake : public NetworkService {
    public:
        void getText(const QString& url, QObject*, std::function<void(const TextReply&)> done) override
        {
            urls << url;
            done(TextReply{true, QStringLiteral("canned"), {}});
        }
        void probe(const QString& hostPort, QObject*, std::function<void(bool)> done) override
        {
            urls << hostPort;
            done(true);
        }
        void cancelAll() override {}
        int pending() const override { return 0; }
        QStringList urls;
    };
    auto fake = std::make_unique<Fake>();
    Fake& f = *fake;
    auto old = installNetworkService(std::move(fake));
    const QByteArray oldProbe = qgetenv("FIELDKIT_PROBE_HOST");
    qputenv("FIELDKIT_PROBE_HOST", "probe.test:81");
    QObject owner;
    QString text;
    bool online = false;
    HttpsGet(QStringLiteral("https://bulletin.test/x"), &owner, [&](const TextReply& r) { text = r.text; });
    IsInternetAvailable(&owner, [&](bool b) { online = b; });
    EXPECT_EQ(text, "canned");
    EXPECT_TRUE(online);
    EXPECT_EQ(f.urls, (QStringList{"https://bulletin.test/x", "probe.test:81"}));
    qputenv("FIELDKIT_PROBE_HOST", oldProbe);
    installNetworkService(std::move(old));
}

} // namespace

namespace {

// A main window that may use the network, over a temporary data folder and
// the recording UI, pointed at a server of the test's own.
class WindowOnLocalServer : public ::testing::Test {
protected:
    void SetUp() override
    {
        const auto set = [this](const char* name, const QByteArray& value) {
            saved_.emplace_back(name, qgetenv(name));
            qputenv(name, value);
        };
        set("FIELDKIT_DATA_DIR", dataDir_.path().toLocal8Bit());
        set("FIELDKIT_SPACEWEATHER_URL", server.url().toLocal8Bit());
        set("FIELDKIT_PROBE_HOST", QByteArray("127.0.0.1:") + QByteArray::number(server.port()));
        auto recorder = std::make_unique<RecordingUi>();
        ui = recorder.get();
        previousUi_ = installUiServices(std::move(recorder));
        form = std::make_unique<TMainForm>(true);
        form->setStoreOnClose(false);
    }
    void TearDown() override
    {
        form.reset();
        installUiServices(std::move(previousUi_));
        for (const auto& [name, value] : saved_)
            qputenv(name, value);
    }
    QString statusLine() const { return form->findChild<QLabel*>(QStringLiteral("lblMSG"))->text(); }

    LocalHttpServer server;
    RecordingUi* ui = nullptr;
    std::unique_ptr<TMainForm> form;

private:
    QTemporaryDir dataDir_;
    std::vector<std::pair<const char*, QByteArray>> saved_;
    std::unique_ptr<UiServices> previousUi_;
};

TEST_F(WindowOnLocalServer, TheStatusLineShowsTheBulletinAsPlainText)
{
    server.route("/text/wwv.txt",
                 {200, "text/plain",
                  ":Product: Geophysical Alert Message wwv.txt\n:Issued: 2024 Jun 21 1805 UTC\n"
                  "# Prepared by the service.\n#\nSolar-terrestrial indices for 20 June follow.\n"
                  "Solar flux <h1>999</h1> and estimated planetary A-index 8.\n"
                  "The estimated planetary K-index at 1800 UTC on 21 June was 2.33.\n",
                  {}});
    form->UpdateSolarData();
    waitForNetworkIdle();
    auto* line = form->findChild<QLabel*>(QStringLiteral("lblMSG"));
    EXPECT_EQ(line->textFormat(), Qt::PlainText);
    EXPECT_EQ(statusLine(), "SFI:<h1>999</h1>    A-Index:8   K-Index:2    2024 Jun 21 1805 UTC");
    EXPECT_TRUE(ui->events().empty());
}

TEST_F(WindowOnLocalServer, ClosingTheWindowCancelsWhatIsInFlight)
{
    // A server that would take twenty seconds to send its bulletin.
    server.route("/text/wwv.txt", {200, "text/plain", QByteArray(400, 'x'), {}, 50, false});
    form->UpdateSolarData();
    QElapsedTimer clock;
    clock.start();
    while (server.requests("/text/wwv.txt") == 0 && clock.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    ASSERT_EQ(net().pending(), 1);
    form->close();
    EXPECT_EQ(net().pending(), 0);
    while (clock.elapsed() < 1000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    EXPECT_TRUE(ui->events().empty()) << "a cancelled request reports nothing";
    EXPECT_EQ(statusLine(), kSolarFallback);
}

} // namespace
