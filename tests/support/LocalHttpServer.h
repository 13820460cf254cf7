#pragma once
// A small HTTP/1.1 server on 127.0.0.1 for tests that need a peer: fixed
// responses by path, served from the test's own event loop, plain or over TLS.
#include <QByteArray>
#include <QMap>
#include <QSslConfiguration>

#include <memory>

class QTcpServer;
class QTcpSocket;

class LocalHttpServer {
public:
    struct Response {
        int status = 200;
        QByteArray contentType = "text/plain; charset=utf-8";
        QByteArray body;
        QByteArray location; // for redirects
        int trickleMs = 0;   // send the body one byte at a time, this far apart
        bool endless = false; // no length; the body repeated until the client gives up
        bool noLength = false; // no length; the body, then the connection closes
        qsizetype dropAfter = -1; // only this many bytes of the body, then the connection closes
        bool hang = false;      // with dropAfter: the connection stays open, silent
    };

    // Plain HTTP, or HTTPS with the given certificate and key.
    explicit LocalHttpServer(const QSslConfiguration& tls = {});
    ~LocalHttpServer();

    void route(const QByteArray& path, Response response) { routes_[path] = std::move(response); }
    QString url(const QString& path = {}) const;
    quint16 port() const;
    int requests(const QByteArray& path) const { return counts_.value(path); }
    void close();

private:
    void serve(QTcpSocket* socket);
    void trickle(QTcpSocket* socket, const QByteArray& body, int interval);
    void stream(QTcpSocket* socket, const QByteArray& chunk);

    std::unique_ptr<QTcpServer> server_;
    bool tls_;
    QMap<QByteArray, Response> routes_;
    QMap<QByteArray, int> counts_;
};

// A certificate authority and a server certificate for 127.0.0.1, made with
// the openssl tool in a temporary folder. Empty paths when that fails.
struct TestCertificates {
    QString caFile;
    QSslConfiguration server;
};
TestCertificates makeTestCertificates(const QString& folder);
