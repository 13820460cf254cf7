#include "BuildSettings.h"

#include "BuildConfig.h"
#include "Folders.h"

#include <QUrl>

namespace buildsettings {

namespace {

QString setting(const char* name, const char* builtIn)
{
    const QByteArray env = qgetenv(name);
    return env.isEmpty() ? QString::fromUtf8(builtIn) : QString::fromUtf8(env);
}

} // namespace

QString serverUrl()
{
    const QString url = setting("FIELDKIT_SERVER_URL", RIGBENCH_SERVER_URL);
    return url.isEmpty() ? QUrl::fromLocalFile(folders::resourceFolder()).toString() : url;
}

QString serverFileUrl(const QString& name)
{
    QString url = setting("FIELDKIT_SERVER_URL", RIGBENCH_SERVER_URL);
    if (url.isEmpty())
        return QUrl::fromLocalFile(folders::resourceFolder() + name).toString();
    if (url.endsWith(u'/'))
        url.chop(1);
    return url + QStringLiteral("/files/") + name;
}

QString spaceWeatherUrl() { return setting("FIELDKIT_SPACEWEATHER_URL", RIGBENCH_SPACEWEATHER_URL); }
QString probeHost() { return setting("FIELDKIT_PROBE_HOST", RIGBENCH_PROBE_HOST); }
QString mapsUrl() { return setting("FIELDKIT_MAPS_URL", RIGBENCH_MAPS_URL); }
QString mapsKey() { return setting("FIELDKIT_MAPS_KEY", RIGBENCH_MAPS_KEY); }
QString makerName() { return setting("FIELDKIT_MAKER_NAME", RIGBENCH_MAKER_NAME); }
QString makerUrl() { return setting("FIELDKIT_MAKER_URL", RIGBENCH_MAKER_URL); }
QString installerName() { return setting("FIELDKIT_INSTALLER_NAME", RIGBENCH_INSTALLER_NAME); }

} // namespace buildsettings
