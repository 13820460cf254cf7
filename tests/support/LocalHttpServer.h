#pragma once
// A small HTTP/1.1 server on 127.0.0.1 for tests that need a peer: fixed
// responses by path, served from the test's own event loop.
#include <QByteArray>
#include <QMap>
#include <QTcpServer>

class LocalHttpServer : public QTcpServer {
public:
    struct Response {
        int status = 200;
        QByteArray contentType = "text/plain; charset=utf-8";
        QByteArray body;
        QByteArray location; // for redirects
    };

    LocalHttpServer();
    void route(const QByteArray& path, Response response) { routes_[path] = std::move(response); }
    QString url(const QString& path = {}) const;
    int requests() const { return requests_; }

private:
    void serve(QTcpSocket* socket);

    QMap<QByteArray, Response> routes_;
    int requests_ = 0;
};
