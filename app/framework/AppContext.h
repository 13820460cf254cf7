#pragma once
// The values one main window shares: the settings store, the documents
// folder, and the state each subsystem's panels keep while the window lives.
// The main window owns one and makes it current for its lifetime, so every
// window (and every test harness, which makes its own window) starts afresh.
#include "Settings.h"

#include <QString>

#include <memory>
#include <vector>

// One subsystem's state for one window (the filters' standard values and
// last designs, the countries list, ...).
class SubsystemSession {
public:
    virtual ~SubsystemSession() = default;
};

struct AppContext {
    std::unique_ptr<TSettings> settings; // none until the start-up has read the settings file
    QString documentsFolder;
    std::vector<std::unique_ptr<SubsystemSession>> sessions;

    // The window's state of one subsystem, made on first use.
    template <class Session>
    Session& session()
    {
        for (const auto& s : sessions)
            if (auto* found = dynamic_cast<Session*>(s.get()))
                return *found;
        auto made = std::make_unique<Session>();
        Session& result = *made;
        sessions.push_back(std::move(made));
        return result;
    }
};

// The current context: the main window's, or an empty one when no window is up.
AppContext& appContext();
// Whether a window's context is current. State that must go with its window
// (an open database) is kept only then, never in the context of no window,
// which lives until the program's static data is torn down.
bool windowContextCurrent();

// Makes context current until the guard goes; the one before comes back then.
class CurrentAppContext {
public:
    explicit CurrentAppContext(AppContext& context);
    ~CurrentAppContext();
    CurrentAppContext(const CurrentAppContext&) = delete;
    CurrentAppContext& operator=(const CurrentAppContext&) = delete;

private:
    AppContext* previous_;
};

// The names the calculators use for the shared values.
inline std::unique_ptr<TSettings>& AppSettings() { return appContext().settings; }
inline QString& DocumentsFolder() { return appContext().documentsFolder; }
