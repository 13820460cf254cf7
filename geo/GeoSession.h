#pragma once
// What the geo calculators keep while a window lives: the country names read
// once, and the Countries panel's places and map, so that a new Countries
// panel carries on where the last one left off.
#include "AppContext.h"
#include "Rigkit.h"

#include <QString>
#include <QStringList>

#include <optional>

struct CountriesPanelState {
    std::optional<TRigkit::LatLon> userLocation; // none until a place is given or stored
    TRigkit::LatLon remoteLocation;
    bool remoteChosen = false;
    QString remoteName;
    int mapTypeIndex = 0;
    QString countryCode;
    QString regionCode;
};

class GeoSession : public SubsystemSession {
public:
    // Closes the countries database the window opened.
    ~GeoSession() override;

    QStringList countryNames; // read when the Countries calculator first shows
    CountriesPanelState countries;
};
