#include "UiServices.h"

#include "QtUiServices.h"

#include <exception>

namespace {

std::unique_ptr<UiServices>& current()
{
    static std::unique_ptr<UiServices> services = std::make_unique<QtUiServices>();
    return services;
}

} // namespace

UiServices& ui()
{
    return *current();
}

std::unique_ptr<UiServices> installUiServices(std::unique_ptr<UiServices> services)
{
    std::swap(current(), services);
    return services;
}

void guarded(const std::function<void()>& handler) noexcept
{
    try {
        try {
            handler();
        } catch (const std::exception& e) {
            ui().error(QString::fromUtf8(e.what()));
        } catch (...) {
            ui().error(QStringLiteral("An unexpected error occurred"));
        }
    } catch (...) {
        // The error box itself failed; there is nothing left to tell the user with.
    }
}
