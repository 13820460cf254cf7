#pragma once
// Settings of the build (CMake cache variables), each overridable at run time
// by an environment variable of the same name.
#include <QString>

namespace buildsettings {

QString serverUrl();        // FIELDKIT_SERVER_URL, default: the resource folder as file://
QString spaceWeatherUrl();  // FIELDKIT_SPACEWEATHER_URL
QString probeHost();        // FIELDKIT_PROBE_HOST, "host" or "host:port"
QString mapsUrl();          // FIELDKIT_MAPS_URL
QString mapsKey();          // FIELDKIT_MAPS_KEY
QString makerName();        // FIELDKIT_MAKER_NAME
QString makerUrl();         // FIELDKIT_MAKER_URL
QString installerName();    // FIELDKIT_INSTALLER_NAME, the installer's file name for this platform

// Address of one of the maker's files ("countries.zip", the version text, the
// installer): <server>/files/<name>, or, when no server is configured, the
// copy that ships in the program's resource folder.
QString serverFileUrl(const QString& name);

} // namespace buildsettings
