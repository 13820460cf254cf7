// The file downloader against servers on 127.0.0.1: a complete transfer, the
// ways one fails, a server without a length, a slow one, and the user's Cancel.
#include "ConnectedFixtures.h"

#include "FileDownload.h"
#include "NetworkService.h"
#include "QtNetworkService.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTimer>

namespace {

// The fixed seed gives the same bytes on each run, so a failure can be repeated. The array may
// start uninitialized because the loop writes each byte.
QByteArray randomBytes(qsizetype n)
{
    QByteArray b(n, Qt::Uninitialized);
    QRandomGenerator gen(42);
    for (char& c : b)
        c = char(gen.generate() & 0xff);
    return b;
}

// Runs the real download dialog against the HTTPS server, with a file already at the target path.
// A test sets up a route, calls run, then reads the dialog's labels, the recorded messages and the
// folder; the dialog is kept after it closes for that purpose.
class Downloader : public TlsServerTest {
protected:
    void SetUp() override
    {
        TlsServerTest::SetUp();
        target = folder.filePath(QStringLiteral("rigbench_setup.exe"));
        // An earlier installer that a failed transfer must leave alone.
        writeFile(target, "earlier installer");
    }
    // Runs the dialog modally to its end; act, when given, runs once it is up.
    int run(const QString& url, const std::function<void(TfrmFileDownload&)>& act = {})
    {
        // The target is read at this point, so a test that wants another path must change it
        // before calling run.
        dialog = std::make_unique<TfrmFileDownload>(nullptr, url, target);
        // The timer fires inside the event loop of exec. The dialog is its context object, so the
        // callback is dropped if the dialog goes first.
        if (act)
            QTimer::singleShot(150, dialog.get(), [this, act] { act(*dialog); });
        return dialog->exec();
    }
    void TearDown() override
    {
        // Set only by a test that installed its own network service. That service is replaced
        // before the server it talked to is stopped.
        if (previous_)
            installNetworkService(std::move(previous_));
        TlsServerTest::TearDown();
    }
    QString label(const char* name) const { return dialog->findChild<QLabel*>(QString::fromLatin1(name))->text(); }
    std::vector<QString> messages() { return ui->texts(QStringLiteral("message")); }

    ScopedRecordingUi ui;
    QTemporaryDir folder;
    QString target;
    std::unique_ptr<TfrmFileDownload> dialog;
    std::unique_ptr<NetworkService> previous_;
};

TEST_F(Downloader, AWholeFileArrivesWithItsCountsShown)
{
    // 3145745 bytes, an odd count, so a transfer in blocks of any even size ends with a partly
    // filled one.
    const QByteArray body = randomBytes(3 * 1024 * 1024 + 17);
    server->route("/files/rigbench_setup.exe", {200, "application/octet-stream", body, {}});
    EXPECT_EQ(run(server->url(QStringLiteral("/files/rigbench_setup.exe"))), QDialog::Accepted);
    EXPECT_TRUE(dialog->Finished);
    EXPECT_EQ(readFile(target), body);
    EXPECT_EQ(filesIn(folder.path()), QStringList{"rigbench_setup.exe"}) << "no temporary file stays";
    EXPECT_EQ(label("lblTotalBytes"), QString::number(body.size()));
    EXPECT_EQ(label("lblTransfered"), QString::number(body.size()));
    EXPECT_EQ(label("reqFile"), server->url(QStringLiteral("/files/rigbench_setup.exe")));
    EXPECT_EQ(label("lclFile"), target);
    EXPECT_EQ(dialog->findChild<QProgressBar*>(QStringLiteral("ProgressBar1"))->value(), 100);
    EXPECT_TRUE(messages().empty());
}

TEST_F(Downloader, AFailedTransferEndsTheWaitReportsAndKeepsTheEarlierFile)
{
    QtNetworkService* service = nullptr;
    {
        // A short silence limit, so the silent server fails quickly.
        auto own = std::make_unique<QtNetworkService>(NetworkLimits{1024 * 1024, 30000, 2000, 400});
        // Ownership moves to the installed service on the next line; this pointer stays valid
        // until TearDown puts the previous one back, and serves the pending check at the end.
        service = own.get();
        previous_ = installNetworkService(std::move(own));
    }
    struct Row {
        const char* name;
        LocalHttpServer::Response response;
        const char* message; // part of the error shown
    };
    const QByteArray body = randomBytes(200 * 1024);
    LocalHttpServer::Response dropped{200, "application/octet-stream", body, {}};
    // The break comes after 51200 of the 204800 bytes, so a part of the file has already arrived
    // when the transfer fails.
    dropped.dropAfter = 50 * 1024;
    // Copied after dropAfter is set, so the silence begins at the same byte as the drop. The 400
    // ms limit above is the 0.4 seconds in the expected message.
    LocalHttpServer::Response silent = dropped;
    silent.hang = true;
    const Row rows[] = {
        {"not found", {404, "text/html", "<html>gone</html>", {}}, "Failed"},
        {"dropped mid-transfer", dropped, ""},
        {"silent mid-transfer", silent, "sent nothing for 0.4 seconds"},
    };
    for (const Row& r : rows) {
        // The recorder keeps adding up, so without this the count of one message would fail from
        // the second row on.
        ui->clear();
        server->route("/files/x", r.response);
        EXPECT_EQ(run(server->url(QStringLiteral("/files/x"))), QDialog::Rejected) << r.name;
        EXPECT_TRUE(dialog->Finished) << r.name;
        ASSERT_EQ(messages().size(), 1u) << r.name;
        EXPECT_TRUE(messages()[0].contains(QString::fromLatin1(r.message))) << r.name << ": " << messages()[0].toStdString();
        EXPECT_EQ(readFile(target), "earlier installer") << r.name;
        EXPECT_EQ(filesIn(folder.path()), QStringList{"rigbench_setup.exe"}) << r.name << ": no partial file stays";
    }
    // The failed requests must also be finished inside the service, not just reported by the
    // dialog.
    EXPECT_EQ(service->pending(), 0);
}

TEST_F(Downloader, OnlySecureSourcesAreFetched)
{
    // A second server without certificates, beside the fixture's HTTPS one. Its request count
    // shows that the refusal comes before any connection is used, not after the answer.
    LocalHttpServer plain;
    plain.route("/files/x", {200, "application/octet-stream", "swapped on the way", {}});
    EXPECT_EQ(run(plain.url(QStringLiteral("/files/x"))), QDialog::Rejected);
    EXPECT_EQ(plain.requests("/files/x"), 0) << "a plain http address is never asked";
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_TRUE(messages()[0].contains(QStringLiteral("only from https:// or file:// addresses, not http://127.0.0.1:")))
        << messages()[0].toStdString();
    EXPECT_EQ(readFile(target), "earlier installer");

    struct Row {
        const char* url;
        bool allowed;
    };
    // The scheme decides, in either letter case, and an address without one is refused.
    const Row rows[] = {{"https://maker.test/files/x", true}, {"HTTPS://maker.test/x", true}, {"file:///opt/x.zip", true},
                        {"http://maker.test/files/x", false}, {"ftp://maker.test/x", false}, {"maker.test/x", false}};
    for (const Row& r : rows)
        EXPECT_EQ(TfrmFileDownload::sourceAllowed(QString::fromLatin1(r.url)), r.allowed) << r.url;
}

TEST_F(Downloader, AServerWithoutALengthStillCompletes)
{
    const QByteArray body = randomBytes(300 * 1024);
    LocalHttpServer::Response r{200, "application/zip", body, {}};
    // With no length announced, the end of the data has to mark completion; the total stays
    // unknown while the count of received bytes is still exact.
    r.noLength = true;
    server->route("/files/countries.zip", r);
    EXPECT_EQ(run(server->url(QStringLiteral("/files/countries.zip"))), QDialog::Accepted);
    EXPECT_EQ(readFile(target), body);
    EXPECT_EQ(label("lblTotalBytes"), "unknown");
    EXPECT_EQ(label("lblTransfered"), QString::number(body.size()));
}

TEST_F(Downloader, ASlowServerKeepsTheProgramResponsive)
{
    // Eighty bytes, one every 15 ms: more than a second of transfer.
    const QByteArray body = randomBytes(80);
    server->route("/files/x", {200, "application/octet-stream", body, {}, 15});
    // 80 bytes at 15 ms each take about 1200 ms, room for some 12 ticks of 100 ms. Asking for 8
    // leaves slack for a busy machine, while a dialog that blocked the event loop would fall far
    // short.
    QTimer clock;
    int ticks = 0;
    QObject::connect(&clock, &QTimer::timeout, [&] { ++ticks; });
    clock.start(100);
    EXPECT_EQ(run(server->url(QStringLiteral("/files/x"))), QDialog::Accepted);
    EXPECT_EQ(readFile(target), body);
    EXPECT_GE(ticks, 8) << "timers keep firing while the dialog waits";
}

TEST_F(Downloader, TheCloseBoxWaitsButCancelStopsTheTransfer)
{
    LocalHttpServer::Response silent{200, "application/octet-stream", randomBytes(100 * 1024), {}};
    // 1000 of 102400 bytes arrive and then nothing, so the transfer is still under way when the
    // callback runs after 150 ms.
    silent.dropAfter = 1000;
    silent.hang = true;
    server->route("/files/x", silent);
    bool stillOpenAfterClose = false;
    const int result = run(server->url(QStringLiteral("/files/x")), [&](TfrmFileDownload& d) {
        d.close();
        // Read here, inside the callback, because once exec returns the dialog is closed either
        // way. The click that follows is what lets exec return.
        stillOpenAfterClose = d.isVisible() && !d.Finished;
        d.findChild<QPushButton*>(QStringLiteral("btnCancel"))->click();
    });
    EXPECT_TRUE(stillOpenAfterClose);
    EXPECT_EQ(result, QDialog::Rejected);
    EXPECT_TRUE(messages().empty()) << "the user's own Cancel needs no message";
    EXPECT_EQ(net().pending(), 0);
    EXPECT_EQ(readFile(target), "earlier installer");
    EXPECT_EQ(filesIn(folder.path()), QStringList{"rigbench_setup.exe"});
}

TEST_F(Downloader, AFileThatCannotBeWrittenIsTheDownloadError)
{
    server->route("/files/x", {200, "application/octet-stream", "body", {}});
    // The folders in this path do not exist, so the local file cannot be created although the
    // server's answer is good.
    target = folder.filePath(QStringLiteral("no/such/folder/x"));
    EXPECT_EQ(run(server->url(QStringLiteral("/files/x"))), QDialog::Rejected);
    // The reason, then which file did not arrive where, and what to do.
    EXPECT_EQ(messages(), std::vector<QString>{QStringLiteral("Downoad Error\n\nx did not arrive in ") + target
                                               + QStringLiteral(". Check the network connection and try again.")});
}

} // namespace
