#include "NetworkService.h"

#include <QCoreApplication>

namespace {

// Until a network is wired in, every request fails at once with this.
class NoNetwork : public NetworkService {
public:
    void getText(const QString& url, QObject*, std::function<void(const TextReply&)> done) override
    {
        done({false, {}, QStringLiteral("No network service is available for %1").arg(url)});
    }
    void probe(const QString&, QObject*, std::function<void(bool)> done) override { done(false); }
    void cancelAll() override {}
    int pending() const override { return 0; }
};

std::function<std::unique_ptr<NetworkService>()>& defaultFactory()
{
    static std::function<std::unique_ptr<NetworkService>()> factory;
    return factory;
}

std::unique_ptr<NetworkService>& currentNetworkService()
{
    static std::unique_ptr<NetworkService> service;
    return service;
}

} // namespace

NetworkService& net()
{
    auto& service = currentNetworkService();
    if (!service)
        service = defaultFactory() ? defaultFactory()() : std::make_unique<NoNetwork>();
    return *service;
}

std::unique_ptr<NetworkService> installNetworkService(std::unique_ptr<NetworkService> service)
{
    std::swap(currentNetworkService(), service);
    return service;
}

void setDefaultNetworkService(std::function<std::unique_ptr<NetworkService>()> factory)
{
    defaultFactory() = std::move(factory);
    // A stand-in made before the real network arrived gives way to it.
    if (dynamic_cast<NoNetwork*>(currentNetworkService().get()))
        currentNetworkService().reset();
}

int NetworkService::download(const QString& url, const QString&, QObject*, std::function<void(qint64, qint64)>,
                             std::function<void(const DownloadResult&)> done)
{
    DownloadResult r;
    r.error = QStringLiteral("This network service cannot download %1").arg(url);
    done(r);
    return 0;
}

void NetworkService::cancel(int) {}

void waitForNetworkIdle()
{
    // Every request ends by its deadline at the latest.
    while (net().pending() > 0)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
}
