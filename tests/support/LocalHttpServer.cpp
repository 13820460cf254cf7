/*
 * Answers HTTP requests with canned responses looked up by path, and makes the certificates for
 * the TLS variant. The constructor hooks each accepted socket to serve(), which counts the
 * request, builds the head and picks how the body goes out; trickle() and stream() then carry on
 * from timer and socket signals after serve() has returned. Nothing is answered unless the
 * thread's event loop runs.
 */
#include "LocalHttpServer.h"

#include <QFile>
#include <QProcess>
#include <QSslKey>
#include <QSslServer>
#include <QTcpSocket>
#include <QTimer>

#include <memory>

LocalHttpServer::LocalHttpServer(const QSslConfiguration& tls)
    : tls_(!tls.localCertificate().isNull())
{
    if (tls_) {
        auto* ssl = new QSslServer;
        ssl->setSslConfiguration(tls);
        server_.reset(ssl);
    } else {
        server_ = std::make_unique<QTcpServer>();
    }
    // Port 0 lets the system pick a free port, so servers can run side by side; port() and url()
    // report the one chosen.
    server_->listen(QHostAddress::LocalHost, 0);
    const auto accept = [this] {
        // One signal may stand for several waiting connections, so the queue is drained.
        while (QTcpSocket* socket = server_->nextPendingConnection()) {
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { serve(socket); });
            QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    };
    QObject::connect(server_.get(), &QTcpServer::pendingConnectionAvailable, server_.get(), accept);
}

LocalHttpServer::~LocalHttpServer() = default;

quint16 LocalHttpServer::port() const
{
    return server_->serverPort();
}

QString LocalHttpServer::url(const QString& path) const
{
    return QStringLiteral("%1://127.0.0.1:%2%3").arg(tls_ ? "https" : "http").arg(port()).arg(path);
}

void LocalHttpServer::close()
{
    server_->close();
}

void LocalHttpServer::serve(QTcpSocket* socket)
{
    const QByteArray request = socket->readAll();
    // "GET /a?x=1 HTTP/1.1" yields "/a?x=1": the query is part of the key for both routes and
    // counts, and unrouted paths are counted too.
    const QByteArray path = request.split(' ').value(1);
    counts_[path] += 1;
    const auto it = routes_.constFind(path);
    const Response r = it != routes_.constEnd() ? *it : Response{404, "text/plain", "not here", {}};
    QByteArray head = "HTTP/1.1 " + QByteArray::number(r.status) + (r.status < 400 ? " OK" : " Failed") + "\r\n";
    head += "Content-Type: " + r.contentType + "\r\n";
    if (!r.endless && !r.noLength)
        head += "Content-Length: " + QByteArray::number(r.body.size()) + "\r\n";
    if (!r.location.isEmpty())
        head += "Location: " + r.location + "\r\n";
    head += "Connection: close\r\n\r\n";
    // One response per connection: later bytes from the client must not start a second one.
    QObject::disconnect(socket, &QTcpSocket::readyRead, nullptr, nullptr);
    // A dropAfter of 0 or more wins over endless and trickleMs. With a 10-byte body and dropAfter
    // 4, the head still announces 10 bytes unless the length is turned off, and 4 follow.
    if (r.dropAfter >= 0) {
        socket->write(head + r.body.left(r.dropAfter));
        if (!r.hang)
            socket->disconnectFromHost();
    } else if (r.endless) {
        socket->write(head);
        stream(socket, r.body);
    } else if (r.trickleMs > 0) {
        socket->write(head);
        trickle(socket, r.body, r.trickleMs);
    } else {
        socket->write(head + r.body);
        socket->disconnectFromHost();
    }
}

void LocalHttpServer::trickle(QTcpSocket* socket, const QByteArray& body, int interval)
{
    // The socket owns the timer, so a client that leaves early ends the trickle.
    auto* timer = new QTimer(socket);
    auto sent = std::make_shared<qsizetype>(0);
    QObject::connect(timer, &QTimer::timeout, socket, [socket, body, sent, timer] {
        if (*sent >= body.size()) {
            timer->stop();
            socket->disconnectFromHost();
            return;
        }
        // Three bytes at 50 ms go out at about 50, 100 and 150 ms; the tick at 200 closes the
        // connection.
        socket->write(body.mid((*sent)++, 1));
    });
    timer->start(interval);
}

void LocalHttpServer::stream(QTcpSocket* socket, const QByteArray& chunk)
{
    // Refilled as the client reads, so the test itself holds little; bounded
    // so that a client that never gives up cannot keep a test running.
    auto sent = std::make_shared<qint64>(0);
    const auto more = [socket, chunk, sent] {
        constexpr qint64 kLimit = 256LL * 1024 * 1024;
        // Keeps about four chunks queued: with 1000-byte chunks the first call writes four, and
        // each bytesWritten signal tops the queue up again.
        while (socket->bytesToWrite() < 4 * chunk.size() && *sent < kLimit) {
            socket->write(chunk);
            *sent += chunk.size();
        }
        if (*sent >= kLimit)
            socket->disconnectFromHost();
    };
    QObject::connect(socket, &QTcpSocket::bytesWritten, socket, more);
    more();
}

TestCertificates makeTestCertificates(const QString& folder)
{
    const auto run = [&](const QStringList& args) {
        QProcess p;
        p.setWorkingDirectory(folder);
        p.start(QStringLiteral("openssl"), args);
        return p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    };
    QFile ext(folder + QStringLiteral("/san.ext"));
    if (!ext.open(QIODevice::WriteOnly))
        return {};
    ext.write("subjectAltName=IP:127.0.0.1\n");
    ext.close();
    const QStringList ec = {"-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes"};
    // The order matters: the authority first, then the server's key and request, then the signing
    // that needs both. The first failure skips the rest.
    if (!run(QStringList{"req", "-x509"} + ec + QStringList{"-keyout", "ca.key", "-out", "ca.pem", "-days", "2", "-subj", "/CN=Rigbench Test CA"})
        || !run(QStringList{"req"} + ec + QStringList{"-keyout", "server.key", "-out", "server.csr", "-subj", "/CN=127.0.0.1"})
        || !run({"x509", "-req", "-in", "server.csr", "-CA", "ca.pem", "-CAkey", "ca.key", "-CAcreateserial",
                 "-out", "server.pem", "-days", "2", "-extfile", "san.ext"}))
        return {};
    QFile key(folder + QStringLiteral("/server.key"));
    if (!key.open(QIODevice::ReadOnly))
        return {};
    TestCertificates c;
    c.caFile = folder + QStringLiteral("/ca.pem");
    c.server = QSslConfiguration::defaultConfiguration();
    // An unreadable file gives a null certificate, with which LocalHttpServer would serve plain
    // HTTP.
    c.server.setLocalCertificate(QSslCertificate::fromPath(folder + QStringLiteral("/server.pem")).value(0));
    c.server.setPrivateKey(QSslKey(key.readAll(), QSsl::Ec));
    c.server.setPeerVerifyMode(QSslSocket::VerifyNone);
    return c;
}
