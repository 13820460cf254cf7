/*
 * Gives the connected tests their common ground: process-wide settings changed for one scope, a
 * TLS server with its own certificates, and helpers for archives, folders, files and waiting.
 * SetUp goes in a fixed order, because the server needs the certificates and the settings need the
 * server's address and port. Environment variables and the UI service are put back by destructors,
 * so a test that stops early still undoes its changes. readFile and makeZip answer failure with
 * empty bytes, so callers compare contents.
 */
#include "ConnectedFixtures.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QUuid>

#include <zip.h>

const QByteArray kBulletin =
    ":Product: Geophysical Alert Message wwv.txt\n:Issued: 2024 Jun 21 1805 UTC\n"
    "# Prepared by the service.\n#\nSolar-terrestrial indices for 20 June follow.\n"
    "Solar flux 179 and estimated planetary A-index 8.\n"
    "The estimated planetary K-index at 1800 UTC on 21 June was 2.33.\n";
const char* const kSolarLine = "SFI:179    A-Index:8   K-Index:2    2024 Jun 21 1805 UTC";

ScopedEnv::~ScopedEnv()
{
    // Newest first, because a name changed twice is saved twice. For a variable unset at first,
    // then set to a and to b, the list holds nullopt and a; going backwards sets a, then unsets
    // it.
    for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
        if (it->second)
            qputenv(it->first, *it->second);
        else
            qunsetenv(it->first);
    }
}

void ScopedEnv::set(const char* name, const QByteArray& value)
{
    // An unset variable is saved as nullopt, since qgetenv alone gives empty bytes for both unset
    // and empty. The name pointer itself is kept, so it must outlive this object.
    saved_.emplace_back(name, qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt);
    qputenv(name, value);
}

void ScopedEnv::unset(const char* name)
{
    saved_.emplace_back(name, qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt);
    qunsetenv(name);
}

ScopedRecordingUi::ScopedRecordingUi()
{
    auto recorder = std::make_unique<RecordingUi>();
    ui_ = recorder.get();
    previous_ = installUiServices(std::move(recorder));
}

ScopedRecordingUi::~ScopedRecordingUi()
{
    installUiServices(std::move(previous_));
}

void TlsServerTest::SetUp()
{
    const TestCertificates certs = makeTestCertificates(certDir.path());
    ASSERT_FALSE(certs.caFile.isEmpty()) << "the openssl tool made no test authority";
    server = std::make_unique<LocalHttpServer>(certs.server);
    env.set("FIELDKIT_EXTRA_CA", certs.caFile.toLocal8Bit());
    env.set("FIELDKIT_SERVER_URL", server->url().toUtf8());
    env.set("FIELDKIT_SPACEWEATHER_URL", server->url().toUtf8());
    env.set("FIELDKIT_PROBE_HOST", "127.0.0.1:" + QByteArray::number(server->port()));
}

void TlsServerTest::TearDown()
{
    server.reset();
}

QByteArray makeZip(const std::vector<std::pair<QByteArray, QByteArray>>& entries, bool store)
{
    QTemporaryDir dir;
    const QByteArray path = QFile::encodeName(dir.filePath(QStringLiteral("made.zip")));
    int code = 0;
    zip_t* archive = zip_open(path.constData(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!archive)
        return {};
    for (const auto& [name, data] : entries) {
        // libzip reads the buffer at zip_close; entries outlive it.
        zip_source_t* source = zip_source_buffer(archive, data.constData(), zip_uint64_t(data.size()), 0);
        const zip_int64_t index = zip_file_add(archive, name.constData(), source, ZIP_FL_ENC_UTF_8);
        if (index < 0) {
            // libzip takes over the source only when the add succeeds.
            zip_source_free(source);
            continue;
        }
        if (store)
            zip_set_file_compression(archive, zip_uint64_t(index), ZIP_CM_STORE, 0);
    }
    if (zip_close(archive) != 0) {
        // A failed close leaves the archive allocated, so it is discarded here.
        zip_discard(archive);
        return {};
    }
    return readFile(QFile::decodeName(path));
}

QStringList filesIn(const QString& folder)
{
    // Hidden files count too, so a leftover dot file shows, and sorting by name lets tests compare
    // whole lists.
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

QStringList foldersIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

bool waitUntil(const std::function<bool()>& done, int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > ms)
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    }
    return true;
}

QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(bytes);
}
