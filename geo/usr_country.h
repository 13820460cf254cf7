#pragma once
// "Countries": sun times for the user's own place, and for any city of the
// countries database its coordinates, locator, sun times, the bearings and
// distance from the user's place, and a map.
#include "GeoSession.h"
#include "Rigkit.h"
#include "UserPanel.h"

#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QScrollBar;
class RadioGroup;
class TMapView;

class TUserCountry : public TUserPanel {
    Q_OBJECT
public:
    using Session = GeoSession;
    TUserCountry(QWidget* owner, GeoSession& session);

private:
    void LoadUserLocation();
    void tnln_computeClick();
    void cboMiscCountrySelect();
    void cboMiscStateSelect();
    void cboMiscCitySelect();
    void RadioGroup1Click();
    void ScrollBar1Scroll();
    void RefreshMap();
    void showSunTimes(const TRigkit::SolarDay& day);
    void fillAllCities();
    // Writes the user's place into its fields without counting as typing.
    void showPlace(QLineEdit* field, const QString& text);

    // Which of the two ways to give the place the user typed into last:
    // "Calculate" uses that one, whatever the other still holds.
    enum class TypedLast { Coordinates, Locator };
    GeoSession& session_;
    CountriesPanelState& state_;
    TypedLast typedLast_ = TypedLast::Coordinates;
    bool writingPlace_ = false;

    QLineEdit* txtSun_Latitude;
    QLineEdit* txtSun_Longitude;
    QLineEdit* txtGrid;
    QPushButton* tnln_compute;
    QLabel* lblSunrise;
    QLabel* lblSolarNoon;
    QLabel* lblSunSet;
    QLabel* lblSunRiseLocal;
    QLabel* lblSolarNoonLocal;
    QLabel* lblSunSetLocal;
    QComboBox* cboMiscCountry;
    QComboBox* cboMiscState;
    QComboBox* cboMiscCity;
    QPlainTextEdit* Memo1;
    RadioGroup* RadioGroup1;
    QScrollBar* ScrollBar1;
    TMapView* WebBrowser1;
};

// The texts the panel writes, apart from the widgets, so they can be checked alone.
namespace countrytext {

// "mm/dd/yyyy hh:nn" + suffix, or what the polar day or night leaves.
QString sunrise(const TRigkit::SolarDay& day, bool local);
QString sunset(const TRigkit::SolarDay& day, bool local);
QString noon(const TRigkit::SolarDay& day, bool local);

// The six-character locator of a place, empty where there is none (the
// north pole, 180 degrees east).
QString locatorOf(double latitude, double longitude);

// A stored "Latitude" or "Longitude": read whichever decimal separator it
// was written with. False when it is no number.
bool readStoredNumber(const QString& text, double& value);

struct Report {
    QString city, region, country;
    std::optional<TRigkit::LatLon> user; // none until the user gives a place
    TRigkit::LatLon remote;
    TRigkit::SolarDay sun;
};
// What the report says for bearings and distance until there is a user place.
inline constexpr const char* kSetYourLocation = "set your location";
// The memo's lines.
QStringList report(const Report& r);

} // namespace countrytext
