#pragma once
#include "CountriesDb.h"
// What the tests of the connected features share: environment settings for
// one test, an HTTPS server on 127.0.0.1 trusted through a test authority,
// the recording UI, and archives and databases made on the spot.
#include "LocalHttpServer.h"
#include "RecordingUi.h"
#include "UiServices.h"

#include <QByteArray>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

// Environment variables set for one scope and restored after it.
class ScopedEnv {
public:
    ScopedEnv() = default;
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;
    ~ScopedEnv();
    void set(const char* name, const QByteArray& value);
    void unset(const char* name);

private:
    std::vector<std::pair<const char*, std::optional<QByteArray>>> saved_;
};

// The recording UI installed for one scope.
class ScopedRecordingUi {
public:
    ScopedRecordingUi();
    ~ScopedRecordingUi();
    RecordingUi& operator*() { return *ui_; }
    RecordingUi* operator->() { return ui_; }

private:
    RecordingUi* ui_;
    std::unique_ptr<UiServices> previous_;
};

// An HTTPS server with a certificate from a test authority that only this
// process trusts (FIELDKIT_EXTRA_CA), pointed to by every server setting:
// the maker's server, the space-weather service and the probe.
class TlsServerTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    QTemporaryDir certDir;
    std::unique_ptr<LocalHttpServer> server;
    ScopedEnv env;
};

// A ZIP archive of the given entries, made with libzip; stored, not
// compressed, when store is set, so that a test can find the bytes of an entry.
QByteArray makeZip(const std::vector<std::pair<QByteArray, QByteArray>>& entries, bool store = false);

// The names of the files in a folder, and of the folders in it.
QStringList filesIn(const QString& folder);
QStringList foldersIn(const QString& folder);

// Runs the event loop until done() or the time is up.
bool waitUntil(const std::function<bool()>& done, int ms = 10000);

QByteArray readFile(const QString& path);
void writeFile(const QString& path, const QByteArray& bytes);

// A bulletin the status line can read, and the line it gives.
extern const QByteArray kBulletin;
extern const char* const kSolarLine;
