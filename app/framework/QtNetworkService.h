#pragma once
// The network service over Qt Network: asynchronous requests with a size cap
// for text bodies, a total deadline, and cancellation.
#include "NetworkService.h"

#include <QPointer>

#include <map>
#include <memory>

class QNetworkAccessManager;
class QNetworkReply;
class QTcpSocket;
class QTimer;

class QtNetworkService : public NetworkService {
public:
    explicit QtNetworkService(NetworkLimits limits = {});
    ~QtNetworkService() override;

    void getText(const QString& url, QObject* owner, std::function<void(const TextReply&)> done) override;
    void probe(const QString& hostPort, QObject* owner, std::function<void(bool)> done) override;
    int download(const QString& url, const QString& fileName, QObject* owner,
                 std::function<void(qint64, qint64)> progress, std::function<void(const DownloadResult&)> done) override;
    void cancel(int id) override;
    void cancelAll() override;
    int pending() const override { return int(inFlight_.size()); }

private:
    struct Request {
        QPointer<QObject> owner;
        std::function<void()> abort;
    };
    int start(QObject* owner, std::function<void()> abort, QTimer*& deadline);
    QNetworkAccessManager& manager();
    // Forgets the request; true when its callback may still run.
    bool finish(int id);

    NetworkLimits limits_;
    // The receiver of every connection that calls back into the service: a
    // reply or socket that outlives it (aborted, waiting for its deferred
    // delete) then has nobody left to call.
    std::unique_ptr<QObject> context_;
    QPointer<QNetworkAccessManager> manager_;
    std::map<int, Request> inFlight_;
    int nextId_ = 1;
};

// "host" or "host:port" into its parts; port 80 when none or not a valid one.
void splitHostPort(const QString& hostPort, QString& host, quint16& port);
