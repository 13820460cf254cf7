#include "QtNetworkService.h"

#include "UiServices.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSaveFile>
#include <QSslConfiguration>
#include <QStringDecoder>
#include <QTcpSocket>
#include <QTimer>

namespace {

QSslConfiguration tlsConfiguration()
{
    QSslConfiguration conf = QSslConfiguration::defaultConfiguration();
    conf.setProtocol(QSsl::TlsV1_2OrLater);
    conf.setPeerVerifyMode(QSslSocket::VerifyPeer);
    // Test servers bring their own authority; validation itself stays on.
    const QString extraCa = QString::fromLocal8Bit(qgetenv("FIELDKIT_EXTRA_CA"));
    if (!extraCa.isEmpty()) {
        auto roots = conf.caCertificates();
        roots += QSslCertificate::fromPath(extraCa, QSsl::Pem);
        conf.setCaCertificates(roots);
    }
    return conf;
}

QNetworkRequest safeRequest(const QString& url)
{
    QNetworkRequest request{QUrl(url)};
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setSslConfiguration(tlsConfiguration());
    return request;
}

QString decodeBody(const QByteArray& body, const QString& contentType)
{
    QString charset;
    for (const QString& part : contentType.split(u';')) {
        const QString p = part.trimmed();
        if (p.startsWith(QStringLiteral("charset="), Qt::CaseInsensitive))
            charset = p.mid(8).remove(u'"').trimmed();
    }
    if (!charset.isEmpty()) {
        QStringDecoder decoder(charset.toLatin1().constData());
        if (decoder.isValid())
            return decoder.decode(body);
    }
    return QString::fromUtf8(body);
}

QString megabytes(qint64 bytes)
{
    return QString::number(double(bytes) / (1024 * 1024), 'g', 3);
}

} // namespace

void splitHostPort(const QString& hostPort, QString& host, quint16& port)
{
    host = hostPort;
    port = 80;
    const auto colon = hostPort.lastIndexOf(u':');
    if (colon <= 0)
        return;
    bool ok = false;
    const uint p = hostPort.mid(colon + 1).toUInt(&ok);
    if (ok && p > 0 && p < 65536)
        port = quint16(p);
    host = hostPort.left(colon);
}

QtNetworkService::QtNetworkService(NetworkLimits limits)
    : limits_(limits)
    , context_(std::make_unique<QObject>())
{
}

QtNetworkService::~QtNetworkService()
{
    cancelAll();
    delete manager_.data();
}

int QtNetworkService::start(QObject* owner, std::function<void()> abort, QTimer*& deadline)
{
    const int id = nextId_++;
    inFlight_[id] = Request{owner, std::move(abort)};
    deadline = new QTimer;
    deadline->setSingleShot(true);
    return id;
}

bool QtNetworkService::finish(int id)
{
    const auto it = inFlight_.find(id);
    if (it == inFlight_.end())
        return false;
    const bool ownerAlive = !it->second.owner.isNull();
    inFlight_.erase(it);
    return ownerAlive;
}

QNetworkAccessManager& QtNetworkService::manager()
{
    // Owned by the application object, so it goes before Qt's own shut-down.
    if (!manager_)
        manager_ = new QNetworkAccessManager(QCoreApplication::instance());
    return *manager_;
}

void QtNetworkService::cancel(int id)
{
    const auto it = inFlight_.find(id);
    if (it == inFlight_.end())
        return;
    auto abort = std::move(it->second.abort);
    inFlight_.erase(it);
    abort();
}

void QtNetworkService::cancelAll()
{
    // Forgotten first, so the aborts below find nobody to call back.
    auto requests = std::move(inFlight_);
    inFlight_.clear();
    for (auto& [id, request] : requests)
        request.abort();
}

void QtNetworkService::getText(const QString& url, QObject* owner, std::function<void(const TextReply&)> done)
{
    QNetworkReply* reply = manager().get(safeRequest(url));
    // Why we cut the transfer short, when we did.
    auto reason = std::make_shared<QString>();
    const auto cut = [reply, reason](const QString& why) {
        if (reason->isEmpty())
            *reason = why;
        reply->abort();
    };

    QTimer* deadline = nullptr;
    const int id = start(owner, [reply = QPointer<QNetworkReply>(reply)] {
        if (reply)
            reply->abort();
    }, deadline);
    deadline->setParent(reply);
    deadline->setInterval(limits_.deadlineMs);
    QObject::connect(deadline, &QTimer::timeout, context_.get(), [cut, this, url] {
        cut(QStringLiteral("The server at %1 did not answer within %2 seconds")
                .arg(QUrl(url).host())
                .arg(limits_.deadlineMs / 1000.0));
    });
    deadline->start();

    const qint64 cap = limits_.maxTextBytes;
    const auto tooLarge = [cap] {
        return QStringLiteral("The server's answer is larger than %1 MB").arg(megabytes(cap));
    };
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [reply, cut, cap, tooLarge] {
        if (reply->header(QNetworkRequest::ContentLengthHeader).toLongLong() > cap)
            cut(tooLarge());
    });
    // The body is held until the end, so the cap also bounds the memory it takes.
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [reply, cut, cap, tooLarge] {
        if (reply->bytesAvailable() > cap)
            cut(tooLarge());
    });
    QObject::connect(reply, &QNetworkReply::finished, context_.get(), [this, id, reply, reason, done = std::move(done)] {
        reply->deleteLater();
        if (!finish(id))
            return;
        TextReply r;
        if (!reason->isEmpty())
            r.error = *reason;
        else if (reply->error() != QNetworkReply::NoError)
            r.error = reply->errorString();
        else {
            r.ok = true;
            r.text = decodeBody(reply->readAll(), reply->header(QNetworkRequest::ContentTypeHeader).toString());
        }
        guarded([&] { done(r); });
    });
}

void QtNetworkService::probe(const QString& hostPort, QObject* owner, std::function<void(bool)> done)
{
    QString host;
    quint16 port = 80;
    splitHostPort(hostPort, host, port);
    QPointer<QTcpSocket> socket = new QTcpSocket;
    QTimer* timeout = nullptr;
    const int id = start(owner, [socket] {
        if (socket) {
            socket->abort();
            socket->deleteLater();
        }
    }, timeout);
    timeout->setParent(socket);
    timeout->setInterval(limits_.probeTimeoutMs);
    auto answered = std::make_shared<bool>(false);
    const auto answer = [this, id, socket, answered, done = std::move(done)](bool connected) {
        if (*answered)
            return;
        *answered = true;
        if (socket) {
            socket->abort();
            socket->deleteLater();
        }
        if (finish(id))
            guarded([&] { done(connected); });
    };
    QObject::connect(socket, &QTcpSocket::connected, context_.get(), [answer] { answer(true); });
    QObject::connect(socket, &QAbstractSocket::errorOccurred, context_.get(), [answer] { answer(false); });
    QObject::connect(timeout, &QTimer::timeout, context_.get(), [answer] { answer(false); });
    timeout->start();
    socket->connectToHost(host, port);
}

int QtNetworkService::download(const QString& url, const QString& fileName, QObject* owner,
                               std::function<void(qint64, qint64)> progress,
                               std::function<void(const DownloadResult&)> done)
{
    // The partial body lives under a temporary name until commit() renames it.
    auto file = std::make_shared<QSaveFile>(fileName);
    auto reason = std::make_shared<DownloadResult>();
    QNetworkReply* reply = nullptr;
    if (!file->open(QIODevice::WriteOnly)) {
        reason->localFailure = true;
        reason->error = QStringLiteral("Cannot create the file %1: %2").arg(fileName, file->errorString());
    } else {
        QNetworkRequest request = safeRequest(url);
        // The length the server declares is then the length of what we store.
        request.setRawHeader("Accept-Encoding", "identity");
        reply = manager().get(request);
        // Qt holds no more than this much of the body before we take it.
        reply->setReadBufferSize(256 * 1024);
    }

    QTimer* stall = nullptr;
    const int id = start(owner, [reply = QPointer<QNetworkReply>(reply)] {
        if (reply)
            reply->abort();
    }, stall);
    stall->setInterval(limits_.stallMs);
    stall->setSingleShot(true);

    const auto answer = [this, id, file, reason, done = std::move(done)] {
        DownloadResult r = *reason;
        if (r.error.isEmpty() && !file->commit()) {
            r.localFailure = true;
            r.error = QStringLiteral("Cannot write the file %1: %2").arg(file->fileName(), file->errorString());
        }
        if (!r.error.isEmpty())
            file->cancelWriting();
        r.ok = r.error.isEmpty();
        if (finish(id))
            guarded([&] { done(r); });
    };
    if (!reply) {
        // Answered later, as every request is.
        stall->setParent(context_.get());
        QTimer::singleShot(0, context_.get(), [stall, answer] {
            stall->deleteLater();
            answer();
        });
        return id;
    }
    stall->setParent(reply);

    const auto cut = [reply, reason](const QString& why, bool local) {
        if (reason->error.isEmpty()) {
            reason->error = why;
            reason->localFailure = local;
        }
        reply->abort();
    };
    // Progress is told per block taken, not through Qt's own progress
    // signal, which holds back the last counts of a transfer that stalls.
    const auto told = [this, id, progress = std::move(progress)](qint64 received, qint64 total) {
        const auto it = inFlight_.find(id);
        if (progress && it != inFlight_.end() && it->second.owner)
            guarded([&] { progress(received, total); });
    };
    const auto take = [reply, file, reason, cut, stall, told] {
        stall->start();
        if (!reply->isOpen())
            return;
        const QByteArray block = reply->readAll();
        if (block.isEmpty() || !reason->error.isEmpty())
            return;
        if (file->write(block) != block.size()) {
            cut(QStringLiteral("Cannot write the file %1: %2").arg(file->fileName(), file->errorString()), true);
            return;
        }
        reason->bytes += block.size();
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        told(reason->bytes, length.isValid() ? length.toLongLong() : -1);
    };
    QObject::connect(stall, &QTimer::timeout, context_.get(), [cut, this, url] {
        cut(QStringLiteral("The server at %1 sent nothing for %2 seconds")
                .arg(QUrl(url).host())
                .arg(limits_.stallMs / 1000.0), false);
    });
    stall->start();
    QObject::connect(reply, &QNetworkReply::readyRead, context_.get(), take);
    QObject::connect(reply, &QNetworkReply::finished, context_.get(), [reply, reason, take, answer] {
        reply->deleteLater();
        take();
        if (reason->error.isEmpty() && reply->error() != QNetworkReply::NoError)
            reason->error = reply->errorString();
        // A body shorter than its declared length is a dropped transfer, whatever the transport said.
        const qint64 declared = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong();
        if (reason->error.isEmpty() && declared > 0 && reason->bytes != declared)
            reason->error = QStringLiteral("The transfer ended after %1 of %2 bytes").arg(reason->bytes).arg(declared);
        answer();
    });
    return id;
}

