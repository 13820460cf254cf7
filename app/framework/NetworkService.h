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

// Bounds that keep a misbehaving server from hanging or flooding the program.
struct NetworkLimits {
    qint64 maxTextBytes = 1024 * 1024; // a text body larger than this is an error
    int deadlineMs = 30000;            // a request still running after this fails
    int probeTimeoutMs = 2000;         // a connection probe not answered by then is "no"
};

class NetworkService {
public:
    virtual ~NetworkService() = default;

    // GET of a URL, following redirects that stay as safe, TLS 1.2 or newer
    // with certificate and host-name validation.
    virtual void getText(const QString& url, QObject* owner, std::function<void(const TextReply&)> done) = 0;
    // Whether a TCP connection to "host[:port]" (port 80 by default) is taken.
    virtual void probe(const QString& hostPort, QObject* owner, std::function<void(bool)> done) = 0;
    // Drops what is in flight; no callback of a dropped request runs.
    virtual void cancelAll() = 0;
    // Requests in flight.
    virtual int pending() const = 0;
};

NetworkService& net();
// Replaces the service; returns the one it replaces.
std::unique_ptr<NetworkService> installNetworkService(std::unique_ptr<NetworkService> service);

// Runs the event loop until no request is in flight. Only for callers that
// have no window to keep alive: the automation mode and tests.
void waitForNetworkIdle();
