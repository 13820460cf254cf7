#pragma once
// Every network request of the program goes through one replaceable service.
// Requests never block the window: each answers later, on the GUI thread,
// through a callback that runs inside the error guard and only while the
// object it belongs to (a panel, the main window) still lives. Tests install
// a service of their own to record or fake requests.
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

// What a text request brought back: its body decoded with the declared
// character set, or the reason there is none.
struct TextReply {
    bool ok = false;
    QString text;
    QString error;
};

// How a download to a file ended. A local failure (the file could not be
// written) is told apart from the transfer's own errors.
struct DownloadResult {
    bool ok = false;
    bool localFailure = false;
    QString error;
    qint64 bytes = 0;
};

// Bounds that keep a misbehaving server from hanging or flooding the program.
struct NetworkLimits {
    qint64 maxTextBytes = 1024 * 1024; // a text body larger than this is an error
    int deadlineMs = 30000;            // a request still running after this fails
    int probeTimeoutMs = 2000;         // a connection probe not answered by then is "no"
    int stallMs = 30000;               // a download receiving nothing for this long fails
};

class NetworkService {
public:
    virtual ~NetworkService() = default;

    // GET of a URL, following redirects that stay as safe, TLS 1.2 or newer
    // with certificate and host-name validation.
    virtual void getText(const QString& url, QObject* owner, std::function<void(const TextReply&)> done) = 0;
    // Whether a TCP connection to "host[:port]" (port 80 by default) is taken.
    virtual void probe(const QString& hostPort, QObject* owner, std::function<void(bool)> done) = 0;
    // GET of a URL streamed into a file as it arrives, never held whole in
    // memory. The body is written under a temporary name beside fileName and
    // renamed over it only when complete, so a failed transfer neither leaves
    // a partial file nor replaces an earlier good one. progress(received,
    // total) follows the transfer, total being -1 while the size is unknown.
    // A download has no total deadline, only one for silence. Returns an id
    // for cancel().
    virtual int download(const QString& url, const QString& fileName, QObject* owner,
                         std::function<void(qint64, qint64)> progress, std::function<void(const DownloadResult&)> done);
    // Drops one request; its callbacks no longer run.
    virtual void cancel(int id);
    // Drops what is in flight; no callback of a dropped request runs.
    virtual void cancelAll() = 0;
    // Requests in flight.
    virtual int pending() const = 0;
};

NetworkService& net();
// Replaces the service; returns the one it replaces.
std::unique_ptr<NetworkService> installNetworkService(std::unique_ptr<NetworkService> service);
// What net() makes when nothing is installed: the real network, set by the
// panel library as it loads. Without one, requests fail at once.
void setDefaultNetworkService(std::function<std::unique_ptr<NetworkService>()> factory);

// Runs the event loop until no request is in flight. Only for callers that
// have no window to keep alive: the automation mode and tests.
void waitForNetworkIdle();
