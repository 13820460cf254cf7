// The panel library's face to the window: every subsystem's calculators,
// their first-show work, the About box, the automation mode, and the real
// network and printer behind the framework's services.
#include "About.h"
#include "Automation.h"
#include "NetworkService.h"
#include "PanelModule.h"
#include "Printing.h"
#include "QtNetworkService.h"
#include "Subsystem.h"
#include "UiServices.h"
#include "WarmUp.h"

#include <iostream>

#define RIGBENCH_SUBSYSTEM(name) const Subsystem& name##Subsystem();
#include "SubsystemList.inc"
#undef RIGBENCH_SUBSYSTEM

namespace {

std::vector<const Subsystem*> subsystems()
{
    return {
#define RIGBENCH_SUBSYSTEM(name) &name##Subsystem(),
#include "SubsystemList.inc"
#undef RIGBENCH_SUBSYSTEM
    };
}

// The real network and printer stand behind the framework's services from
// the moment this library is loaded (linked, in the tests), whether or not a
// window has asked for a panel yet.
[[maybe_unused]] const bool servicesInstalled = [] {
    setDefaultNetworkService([] { return std::unique_ptr<NetworkService>(std::make_unique<QtNetworkService>()); });
    printing::install(printing::printWithQt);
    return true;
}();

class PanelLibrary final : public PanelModule {
public:
    PanelLibrary()
    {
        for (const Subsystem* s : subsystems())
            for (Calculator& c : s->calculators())
                calculators_.push_back(std::move(c));
    }

    const Calculator* calculator(const QString& text) const override
    {
        for (const Calculator& c : calculators_)
            if (c.text == text)
                return &c;
        return nullptr;
    }

    void firstShow(const FirstShow& context) const override
    {
        // One subsystem's failure leaves the others their start.
        for (const Subsystem* s : subsystems())
            guarded([&] { s->firstShow(context); });
    }

    void showAbout(QWidget* window) override
    {
        auto* about = window->findChild<TAboutBox*>(QString(), Qt::FindDirectChildrenOnly);
        if (!about)
            about = new TAboutBox(window);
        ui().showModal(*about);
    }

    bool warmUpStep() override
    {
        if (next_ >= warmUp_.size())
            return false;
        guarded(warmUp_[next_++]);
        return next_ < warmUp_.size();
    }

    int runAutomation(const QStringList& arguments) override
    {
        try {
            // Qt may have taken "--run" as the value of one of its own options.
            const auto options = parseAutomationArgs(arguments);
            if (!options)
                throw AutomationError("--run was taken as the value of another option");
            return ::runAutomation(*options);
        } catch (const AutomationError& e) {
            std::cerr << "rigbench: " << e.what() << std::endl;
            return 2;
        }
    }

private:
    std::vector<Calculator> calculators_;
    std::vector<std::function<void()>> warmUp_ = warmup::steps();
    size_t next_ = 0;
};

} // namespace

extern "C" PanelModule* rigbench_panel_module()
{
    static PanelLibrary library;
    return &library;
}
