/*
 * Finds the panel library's entry function and keeps the module it returns for the rest of the
 * process. module() looks first among the symbols already in the program, then in the library
 * files on disk, and repeats none of this once it has succeeded. loaded() only reports whether
 * that has happened and never starts a load.
 */
#include "PanelLoader.h"

#include "Errors.h"
#include "PanelModule.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLibrary>

#include <dlfcn.h>

namespace panelloader {

namespace {

PanelModule* loadedModule = nullptr;

PanelModuleEntry linkedEntry()
{
    // A program linked with the library (the tests, the benchmarks) has it already.
    return reinterpret_cast<PanelModuleEntry>(dlsym(RTLD_DEFAULT, kPanelModuleEntry));
}

PanelModuleEntry loadEntry()
{
    const QDir programDir(QCoreApplication::applicationDirPath());
    // Beside the program in the build tree, in the library folder once installed.
    const QString candidates[] = {
        programDir.filePath(QStringLiteral(RIGBENCH_PANELS_FILE)),
        programDir.filePath(QStringLiteral(RIGBENCH_LIBDIR_FROM_BINDIR "/" RIGBENCH_PANELS_FILE)),
    };
    // Collects the loader's message for a file that exists but does not load or lacks the entry
    // function; a path with no file adds nothing.
    QString problems;
    for (const QString& path : candidates) {
        if (!QFile::exists(path))
            continue;
        // QLibrary leaves the file loaded when this object goes out of scope, so the returned
        // function pointer stays valid.
        QLibrary library(path);
        if (auto entry = reinterpret_cast<PanelModuleEntry>(library.resolve(kPanelModuleEntry)))
            return entry;
        problems += QStringLiteral(" ") + library.errorString();
    }
    throw RbError(QStringLiteral("The calculators could not be loaded: %1 was not found beside the program or in %2.%3")
                      .arg(QStringLiteral(RIGBENCH_PANELS_FILE), programDir.filePath(QStringLiteral(RIGBENCH_LIBDIR_FROM_BINDIR)), problems)
                      .toStdString());
}

} // namespace

PanelModule& module()
{
    // A failed load throws before the assignment below, so the pointer stays null and the next
    // call tries again.
    if (!loadedModule) {
        PanelModuleEntry entry = linkedEntry();
        if (!entry)
            entry = loadEntry();
        loadedModule = entry();
    }
    return *loadedModule;
}

bool loaded()
{
    return loadedModule != nullptr;
}

} // namespace panelloader
