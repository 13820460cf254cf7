/*
 * Points FIELDKIT_DOCUMENTS_DIR at a temporary folder, creates the simulator's subfolder in it and
 * lets tests read back what was written there.
 */
#include "SimulatorFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

SimulatorFolder::SimulatorFolder()
    : old_(qgetenv("FIELDKIT_DOCUMENTS_DIR"))
{
    qputenv("FIELDKIT_DOCUMENTS_DIR", documents_.path().toLocal8Bit());
    QDir().mkpath(folder());
}

SimulatorFolder::~SimulatorFolder()
{
    // Unset and empty both read as empty here, and both end up unset.
    if (old_.isEmpty())
        qunsetenv("FIELDKIT_DOCUMENTS_DIR");
    else
        qputenv("FIELDKIT_DOCUMENTS_DIR", old_);
}

QString SimulatorFolder::folder() const
{
    return documents_.path() + QStringLiteral("/LTspiceXVII/MyCircuits/");
}

QString SimulatorFolder::read(const QString& name) const
{
    QFile f(folder() + name);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

QStringList SimulatorFolder::everything() const
{
    QStringList files;
    // Lists bare names, so a file present in both folders appears twice.
    for (const QFileInfo& f : QDir(documents_.path()).entryInfoList(QDir::Files | QDir::NoDotAndDotDot))
        files << f.fileName();
    files << QDir(folder()).entryList(QDir::Files);
    return files;
}
