#pragma once
// A subsystem (filters, networks, geo, ...) as the window sees it: the
// calculators it adds to the catalogue, the state its panels share in one
// window, and the work it does once the window is up. Each subsystem folder
// provides one Subsystem object and names its calculators in its
// Calculators.def; the build lists every subsystem once.
#include "AppContext.h"

#include <QString>

#include <functional>
#include <type_traits>
#include <vector>

class QWidget;
class TUserPanel;

struct Calculator {
    QString text;
    std::function<TUserPanel*(QWidget* owner)> create;
};

// What a subsystem's first-show work may use: the window, painted by then,
// and whether it may reach the network (not in the automation mode and the
// panel tests unless asked).
struct FirstShow {
    QWidget* window = nullptr;
    bool networkAllowed = false;
};

class Subsystem {
public:
    virtual ~Subsystem() = default;
    virtual std::vector<Calculator> calculators() const = 0;
    // Runs once per window, after its first frame.
    virtual void firstShow(const FirstShow&) const {}
};

// A subsystem given its calculators, as its Calculators.def lists them:
//   #define RIGBENCH_CALCULATOR(text, Panel) calculator<Panel>(text),
//   static const ListedSubsystem subsystem({
//   #include "Calculators.def"
//   });
class ListedSubsystem : public Subsystem {
public:
    explicit ListedSubsystem(std::vector<Calculator> calculators)
        : calculators_(std::move(calculators))
    {
    }
    std::vector<Calculator> calculators() const override { return calculators_; }

private:
    std::vector<Calculator> calculators_;
};

// The entry for a panel class. A panel that declares `using Session = ...`
// is made with its subsystem's state for the current window.
template <class Panel>
Calculator calculator(const char* text)
{
    return {QString::fromUtf8(text), [](QWidget* owner) -> TUserPanel* {
                if constexpr (requires { typename Panel::Session; })
                    return new Panel(owner, appContext().session<typename Panel::Session>());
                else
                    return new Panel(owner);
            }};
}
