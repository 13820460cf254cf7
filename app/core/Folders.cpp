#include "Folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace folders {

namespace {

QString withSlash(QString path)
{
    if (!path.endsWith(u'/'))
        path += u'/';
    return path;
}

QString fromEnv(const char* name)
{
    return QString::fromLocal8Bit(qgetenv(name));
}

} // namespace

QString dataFolder()
{
    const QString env = fromEnv("FIELDKIT_DATA_DIR");
    if (!env.isEmpty())
        return withSlash(env);
    QString xdg = fromEnv("XDG_DATA_HOME");
    if (xdg.isEmpty())
        xdg = QDir::homePath() + QStringLiteral("/.local/share");
    return withSlash(xdg) + QStringLiteral("FieldkitData/");
}

QString configFile()
{
    return dataFolder() + QStringLiteral("config.ini");
}

QString documentsFolder()
{
    const QString env = fromEnv("FIELDKIT_DOCUMENTS_DIR");
    return env.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) : env;
}

QString downloadsFolder()
{
    const QString env = fromEnv("FIELDKIT_DOWNLOADS_DIR");
    return env.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::DownloadLocation) : env;
}

QString appFolder()
{
    return withSlash(QCoreApplication::applicationDirPath());
}

QString resourceFolder()
{
    const QString beside = appFolder() + QStringLiteral("share/rigbench/");
    if (QFileInfo(beside).isDir())
        return beside;
    return withSlash(QDir::cleanPath(appFolder() + QStringLiteral("../share/rigbench")));
}

QString locateDataFile(const QString& name)
{
    if (QFileInfo::exists(name))
        return name;
    const QString shipped = resourceFolder() + name;
    return QFileInfo::exists(shipped) ? shipped : name;
}

} // namespace folders
