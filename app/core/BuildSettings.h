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

} // namespace buildsettings
