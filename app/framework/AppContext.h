#pragma once
// The values the whole application shares: the settings store, the standard
// capacitor values, the country names, the documents and simulator folders.
// The main window owns one and makes it current for its lifetime, so every
// window (and every test harness, which makes its own window) starts afresh.
#include "Settings.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

struct AppContext {
    std::unique_ptr<TSettings> settings; // none until the start-up has read the settings file
    std::vector<long double> standardCapacitorValues; // pF, in file order (ascending)
    QStringList countryNames;
    QString documentsFolder;
    QString ltspiceFolder;
    bool ltspiceFolderExists = false;
};

// The current context: the main window's, or an empty one when no window is up.
AppContext& appContext();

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
inline std::vector<long double>& StandardCapacitorValues() { return appContext().standardCapacitorValues; }
inline QStringList& CountryNames() { return appContext().countryNames; }
inline QString& DocumentsFolder() { return appContext().documentsFolder; }
inline QString& LTspiceFolder() { return appContext().ltspiceFolder; }
inline bool& LTspiceFolderExists() { return appContext().ltspiceFolderExists; }
