/*
 * Builds the panel and turns a place into sun times, a report and a map. Places come in two ways:
 * the user's own, typed as coordinates or a locator, and a remote city picked through the country,
 * region and city boxes. Both end in state_, a reference into the session, and RefreshMap draws
 * from that state and the zoom bar. The user's place is loaded from the settings on construction
 * and saved by "Calculate"; the city report measures from it when there is one. The functions in
 * countrytext make the texts and touch no widget.
 */
#include "usr_country.h"

#include "ComboFill.h"
#include "CountriesQueries.h"
#include "DateTime.h"
#include "MapView.h"
#include "NumberText.h"
#include "RadioGroup.h"
#include "UiServices.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include <cmath>

namespace {

const QString kPattern = QStringLiteral("mm/dd/yyyy hh:nn");

// The day is picked by the UTC clock, not the local one: at 20:00 on 4 May in a zone five hours
// behind UTC, the date handed over is already 5 May.
TRigkit::SolarDay SunTimesNow(double latitude, double longitude)
{
    return TRigkit::CalculateSolarTimes(latitude, longitude, datetime::nowUtc());
}

// Times stay in UTC until this point; only the text is converted, and the suffix tells the reader
// which clock it uses.
QString timeText(TDateTime utc, bool local)
{
    return local ? datetime::format(kPattern, datetime::utcToLocal(utc)) + QStringLiteral(" LCL")
                 : datetime::format(kPattern, utc) + QStringLiteral(" UTC");
}

// Zero counts as positive, so the equator reads N and the Greenwich meridian E.
QString hemisphere(double value, const char* positive, const char* negative)
{
    return QString::fromLatin1(value >= 0 ? positive : negative);
}

// RealtoDMS drops the sign, so the result needs a hemisphere letter beside it: -33.5 gives 33
// degrees 30 minutes, and only the "S" tells it from +33.5.
QString dms(double value)
{
    return QString::fromStdString(TRigkit::RealtoDMS(value));
}

} // namespace

namespace countrytext {

// On a polar day or night day.sunrise has no value, so those cases return a phrase before the time
// is touched. The phrase is the same for local and UTC.
QString sunrise(const TRigkit::SolarDay& day, bool local)
{
    switch (day.daylight) {
    case TRigkit::Daylight::AlwaysUp:
        return QStringLiteral("none, sun up all day");
    case TRigkit::Daylight::AlwaysDown:
        return QStringLiteral("none, sun down all day");
    case TRigkit::Daylight::RisesAndSets:
        break;
    }
    return timeText(day.sunrise, local);
}

// Borrows the polar wording from sunrise(), and reads day.sunset only when the sun does set.
QString sunset(const TRigkit::SolarDay& day, bool local)
{
    if (day.daylight != TRigkit::Daylight::RisesAndSets)
        return sunrise(day, local);
    return timeText(day.sunset, local);
}

// Needs no daylight check: solar noon has a value on polar days too.
QString noon(const TRigkit::SolarDay& day, bool local)
{
    return timeText(day.solarNoon, local);
}

// An empty text also blanks the locator field. "Calculate" accepts exactly 90 and 180 degrees, so
// such a place has sun times and a map but no locator.
QString locatorOf(double latitude, double longitude)
{
    // The locator's letters run out at the north pole and at 180 degrees east.
    if (latitude < -90 || latitude >= 90 || longitude < -180 || longitude >= 180)
        return QString();
    return QString::fromStdString(TRigkit::LatLongToLocator(latitude, longitude));
}

// Tries the current locale first, and the point form only when that fails, so a place saved before
// a change of locale can still be read.
bool readStoredNumber(const QString& text, double& value)
{
    if (numtext::tryToDouble(text, value))
        return true;
    // Written under another locale: a point, or a comma for a point.
    QString point = text;
    // A comma is taken for the decimal sign only when the text has no point: "48,5" becomes
    // "48.5", while "1,234.5" is left as it is.
    if (!point.contains(u'.'))
        point.replace(u',', u'.');
    long double v = 0;
    // The finite test is made on the double, because a long double can hold values too large for
    // one.
    if (!numtext::tryToExtendedPoint(point, v) || !std::isfinite(double(v)))
        return false;
    value = double(v);
    return true;
}

QStringList report(const Report& r)
{
    const auto fixed6 = [](double v) { return numtext::fixed(v, 6); };
    // Cuts toward zero instead of rounding, so a bearing of 359.9 shows as 359 and never as 360.
    const auto whole = [](double v) { return QString::number(static_cast<long long>(std::trunc(v))); };
    // Distance gives kilometres: 100 km times this factor is 62.13, shown as "62 sm".
    const double toStatuteMiles = 0.6213712;
    const QString locator = QString::fromStdString(TRigkit::LatLongToLocator(r.remote));
    // Without a place of the user's there is nothing to measure from.
    const QStringList measured = r.user
        ? QStringList{QStringLiteral("Bearing to: ") + whole(TRigkit::Azimuth(*r.user, r.remote))
                          + QStringLiteral("    ") + QStringLiteral("Bearing from: ")
                          + whole(TRigkit::Azimuth(r.remote, *r.user)),
                      QStringLiteral("Distance: ") + whole(TRigkit::Distance(*r.user, r.remote) * toStatuteMiles)
                          + QStringLiteral(" sm") + QStringLiteral("     Locator: ") + locator}
        : QStringList{QStringLiteral("Bearings and distance: ") + QLatin1String(kSetYourLocation),
                      QStringLiteral("Locator: ") + locator};
    // Nine lines here and two from measured make eleven, with or without a user place. The sun
    // times are in UTC, as false is passed for local.
    return QStringList{
        r.city + u',' + r.region + QStringLiteral("  ") + r.country,
        QString(),
        QStringLiteral(" Latitude: ") + fixed6(r.remote.Latitude) + QStringLiteral("  ")
            + hemisphere(r.remote.Latitude, "N", "S") + dms(r.remote.Latitude),
        QStringLiteral("Longitude: ") + fixed6(r.remote.Longitude) + QStringLiteral("  ")
            + hemisphere(r.remote.Longitude, "E", "W") + dms(r.remote.Longitude),
        QString(),
        QStringLiteral("   Sunrise: ") + sunrise(r.sun, false),
        QStringLiteral("Solar Noon: ") + noon(r.sun, false),
        QStringLiteral("    Sunset: ") + sunset(r.sun, false),
        QString(),
    } + measured;
}

} // namespace countrytext

// The order matters: widgets are made and given their first values, then signals are connected,
// and LoadUserLocation comes last because it writes to the fields, labels, country box and map.
TUserCountry::TUserCountry(QWidget* owner, GeoSession& session)
    : TUserPanel(owner)
    , session_(session)
    , state_(session.countries)
{
    const auto sunLabel = [this](const char* name) {
        QLabel* l = resultLabel(QString::fromLatin1(name), QStringLiteral("000"));
        l->setMinimumWidth(150);
        return l;
    };

    // User Location
    auto* gbUser = new QGroupBox(QStringLiteral("User Location"), this);
    gbUser->setObjectName(QStringLiteral("gbUserLocation"));
    txtSun_Latitude = makeEdit(QStringLiteral("txtSun_Latitude"));
    txtSun_Longitude = makeEdit(QStringLiteral("txtSun_Longitude"));
    txtGrid = makeEdit(QStringLiteral("txtGrid"));
    txtGrid->setMaximumWidth(110);
    tnln_compute = new QPushButton(QStringLiteral("Calculate"), this);
    tnln_compute->setObjectName(QStringLiteral("tnln_compute"));
    lblSunrise = sunLabel("lblSunrise");
    lblSolarNoon = sunLabel("lblSolarNoon");
    lblSunSet = sunLabel("lblSunSet");
    lblSunRiseLocal = sunLabel("lblSunRiseLocal");
    lblSolarNoonLocal = sunLabel("lblSolarNoonLocal");
    lblSunSetLocal = sunLabel("lblSunSetLocal");

    QGridLayout* ug = formGrid(gbUser);
    ug->addWidget(captionLabel(QStringLiteral("Latitude (N+, S-)")), 0, 0);
    ug->addWidget(captionLabel(QStringLiteral("Longitude (E+, W-)")), 0, 1);
    ug->addWidget(txtSun_Latitude, 1, 0);
    ug->addWidget(txtSun_Longitude, 1, 1);
    auto* gridRow = new QHBoxLayout;
    gridRow->setSpacing(8); // the caption stands clear of its field
    gridRow->addWidget(captionLabel(QStringLiteral("Maienhead Grid")));
    gridRow->addWidget(txtGrid);
    gridRow->addStretch(1);
    gridRow->addWidget(tnln_compute);
    ug->addLayout(gridRow, 2, 0, 1, 3);
    // Rows 0 to 2 hold the fields and the button. Each time then takes a caption row and a row
    // with UTC beside local: 3 and 4, 5 and 6, 7 and 8.
    int row = 3;
    for (auto [caption, utc, local] : {std::tuple{"SunRise", lblSunrise, lblSunRiseLocal},
                                       std::tuple{"Solar Noon", lblSolarNoon, lblSolarNoonLocal},
                                       std::tuple{"Sunset", lblSunSet, lblSunSetLocal}}) {
        ug->addWidget(captionLabel(QString::fromLatin1(caption)), row, 0, 1, 2);
        ug->addWidget(utc, row + 1, 0);
        ug->addWidget(local, row + 1, 1);
        row += 2;
    }

    // Remote Location
    auto* gbRemote = new QGroupBox(QStringLiteral("Remote Location"), this);
    gbRemote->setObjectName(QStringLiteral("gbRemoteLocation"));
    const auto combo = [this](const char* name) {
        auto* c = new QComboBox(this);
        c->setObjectName(QString::fromLatin1(name));
        combofill::prepare(c, 28);
        return c;
    };
    cboMiscCountry = combo("cboMiscCountry");
    cboMiscState = combo("cboMiscState");
    cboMiscCity = combo("cboMiscCity");
    QGridLayout* rg = formGrid(gbRemote);
    addCaptionedRows(rg, 0, {{"Country", cboMiscCountry}, {"Region", cboMiscState}, {"City", cboMiscCity}});
    rg->setRowStretch(3, 1);

    // Report, map type, zoom and map
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo1->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    Memo1->setMinimumWidth(380);
    RadioGroup1 = new RadioGroup(QStringLiteral("RadioGroup1"), QStringLiteral("Google Map Type"),
                                 {QStringLiteral("Roadmap"), QStringLiteral("Terrain"), QStringLiteral("Satellite"),
                                  QStringLiteral("Hybrid")},
                                 this, 4);
    RadioGroup1->setItemIndex(0);
    ScrollBar1 = new QScrollBar(Qt::Vertical, this);
    ScrollBar1->setObjectName(QStringLiteral("ScrollBar1"));
    ScrollBar1->setRange(0, TMapView::kMaxZoom);
    // Set before valueChanged is connected further down, so this first value does not call
    // RefreshMap.
    ScrollBar1->setValue(16);
    ScrollBar1->setInvertedAppearance(true); // up zooms in
    ScrollBar1->setToolTip(QStringLiteral("Zoom"));
    WebBrowser1 = new TMapView(this);
    WebBrowser1->setObjectName(QStringLiteral("WebBrowser1"));
    WebBrowser1->setMinimumSize(409, 406);

    auto* top = new QHBoxLayout;
    top->addWidget(gbUser, 3);
    top->addWidget(gbRemote, 2);
    auto* left = new QVBoxLayout;
    left->addWidget(Memo1, 1);
    left->addWidget(RadioGroup1);
    // The zoom bar belongs to the map: captioned, and set apart from the
    // report so that it does not read as the report's scroll bar.
    auto* zoom = new QVBoxLayout;
    zoom->setSpacing(4);
    zoom->addWidget(captionLabel(QStringLiteral("Zoom"), QStringLiteral("lblZoom")), 0, Qt::AlignHCenter);
    zoom->addWidget(ScrollBar1, 1, Qt::AlignHCenter);
    auto* bottom = new QHBoxLayout;
    bottom->setSpacing(6);
    bottom->addLayout(left, 1);
    bottom->addSpacing(14);
    bottom->addLayout(zoom);
    bottom->addWidget(WebBrowser1, 1);
    QVBoxLayout* v = panelLayout();
    v->addLayout(top);
    v->addLayout(bottom, 1);

    onClick(tnln_compute, [this] { tnln_computeClick(); });
    // Typing in either coordinate field is enough to make "Calculate" go by the coordinates again
    // after a locator was typed.
    for (QLineEdit* coordinate : {txtSun_Latitude, txtSun_Longitude})
        onChange(coordinate, [this] {
            if (!writingPlace_)
                typedLast_ = TypedLast::Coordinates;
        });
    onChange(txtGrid, [this] {
        if (!writingPlace_)
            typedLast_ = TypedLast::Locator;
    });
    // activated comes only from a pick by the user, not from changes made in code, so filling or
    // clearing these boxes in one handler does not set off the next.
    on(cboMiscCountry, &QComboBox::activated, [this] { cboMiscCountrySelect(); });
    on(cboMiscState, &QComboBox::activated, [this] { cboMiscStateSelect(); });
    on(cboMiscCity, &QComboBox::activated, [this] { cboMiscCitySelect(); });
    onPick(RadioGroup1, [this] { RadioGroup1Click(); });
    // valueChanged also fires when a lowered maximum cuts the current value, so the map is then
    // redrawn at the zoom the bar really shows.
    on(ScrollBar1, &QScrollBar::valueChanged, [this] { ScrollBar1Scroll(); });
    // Steps beyond what the map can show are not offered.
    connect(WebBrowser1, &TMapView::zoomLimitChanged, ScrollBar1, &QScrollBar::setMaximum);

    LoadUserLocation();
}

// The map is drawn once before the settings are looked at, so each early return below still leaves
// a map. A stored place then brings a second drawing.
void TUserCountry::LoadUserLocation()
{
    // Until the main window has loaded them, the panel reads the names itself.
    if (session_.countryNames.isEmpty() && countries::ensureOpen())
        session_.countryNames = countries::countryNames();
    combofill::fill(cboMiscCountry, session_.countryNames);
    RefreshMap();

    if (!AppSettings())
        return;
    // Both halves are needed: if either is empty there is no stored place, and the fields stay as
    // they are.
    const QString lat = AppSettings()->GetSetting(QStringLiteral("Latitude"), "");
    const QString lon = AppSettings()->GetSetting(QStringLiteral("Longitude"), "");
    if (lat.isEmpty() || lon.isEmpty())
        return;
    // Both numbers are read before state_ is written, so a place with only one readable half never
    // gets into the session.
    double latitude = 0, longitude = 0;
    // A place that cannot be read is as good as none: the panel still opens.
    if (!countrytext::readStoredNumber(lat, latitude) || !countrytext::readStoredNumber(lon, longitude))
        return;
    state_.userLocation = TRigkit::LatLon{latitude, longitude, {}, false};
    const TRigkit::SolarDay day = SunTimesNow(latitude, longitude);
    // In the locale's own form, whichever separator the place was stored
    // with, so that "Calculate" takes the fields as they stand.
    showPlace(txtSun_Latitude, numtext::general(latitude));
    showPlace(txtSun_Longitude, numtext::general(longitude));
    showPlace(txtGrid, countrytext::locatorOf(latitude, longitude));
    // The coordinates are the stored values, while the locator is derived from them and names a
    // whole sub-square. Starting from the locator would move the place to that square's centre.
    typedLast_ = TypedLast::Coordinates;
    showSunTimes(day);
    RefreshMap();
}

// Works because Qt runs directly connected slots inside setText, while the flag is up. A queued
// connection would deliver the change after the flag is down and count it as typing.
void TUserCountry::showPlace(QLineEdit* field, const QString& text)
{
    writingPlace_ = true;
    field->setText(text);
    writingPlace_ = false;
}

// On a polar day or night the UTC and local labels for sunrise and sunset carry the same phrase,
// while both noon labels still show a time.
void TUserCountry::showSunTimes(const TRigkit::SolarDay& day)
{
    showResults({{lblSunrise, countrytext::sunrise(day, false)},
                 {lblSolarNoon, countrytext::noon(day, false)},
                 {lblSunSet, countrytext::sunset(day, false)},
                 {lblSunRiseLocal, countrytext::sunrise(day, true)},
                 {lblSolarNoonLocal, countrytext::noon(day, true)},
                 {lblSunSetLocal, countrytext::sunset(day, true)}});
}

// Both ways of giving a place meet in the coordinate fields: a locator is first turned into
// coordinates there, and the fields are then read and checked. Settings and state_ are written
// only after every check has passed, so a refused entry leaves the former place in force.
void TUserCountry::tnln_computeClick()
{
    // Clearing the locator field also counts as typing into it, so an empty locator falls back to
    // the coordinates.
    const bool fromLocator = typedLast_ == TypedLast::Locator && !txtGrid->text().isEmpty();
    if (fromLocator) {
        // A four-character locator is taken as its middle sub-square: FN31 is read as FN31LL, with
        // its centre near 41.479 north and 73.042 west. The locator field keeps "FN31".
        const auto reading = TRigkit::ReadLocator(txtGrid->text().toStdString());
        if (!reading.matched) {
            // Nothing is computed or stored: (0, 0) is no place the user meant.
            ui().messageDlg(window(),
                            QString::fromStdString(reading.completed)
                                + QStringLiteral(" is not a valid Maidenhead locator: two letters A to R, two digits "
                                                 "and two letters A to X, such as FN31PR"),
                            DlgKind::Warning, mbOK);
            txtGrid->setFocus();
            return;
        }
        // Written through showPlace so that typedLast_ stays at Locator, and a second click reads
        // the locator again.
        showPlace(txtSun_Latitude, numtext::general(reading.place.Latitude));
        showPlace(txtSun_Longitude, numtext::general(reading.place.Longitude));
    }
    double latitude = 0, longitude = 0;
    if (!readNumber(txtSun_Latitude, QStringLiteral("Latitude is not a numerical value, please try again"), latitude))
        return;
    if (!readNumber(txtSun_Longitude, QStringLiteral("Longitude is not a numerical value, please try again"),
                    longitude))
        return;
    // Beyond the poles or the date line the locator letters and the sun's
    // hour angle mean nothing.
    if (std::fabs(latitude) > 90) {
        ui().message(QStringLiteral("Latitude must lie between -90 and 90, please try again"));
        txtSun_Latitude->setFocus();
        return;
    }
    if (std::fabs(longitude) > 180) {
        ui().message(QStringLiteral("Longitude must lie between -180 and 180, please try again"));
        txtSun_Longitude->setFocus();
        return;
    }
    showSunTimes(SunTimesNow(latitude, longitude));
    // Saved in the locale's form, which readStoredNumber can still read under another separator.
    // Without settings the place lives only in the session's state.
    if (AppSettings()) {
        AppSettings()->SaveSetting(QStringLiteral("Latitude"), numtext::general(latitude));
        AppSettings()->SaveSetting(QStringLiteral("Longitude"), numtext::general(longitude));
    }
    // The locator field follows typed coordinates, so the two never name
    // different places; a typed locator stays as the user wrote it.
    if (!fromLocator)
        showPlace(txtGrid, countrytext::locatorOf(latitude, longitude));
    state_.userLocation = TRigkit::LatLon{latitude, longitude, {}, false};
    RefreshMap();
}

// For a country without regions: the region box has nothing to offer and is disabled until a
// country with regions is picked.
void TUserCountry::fillAllCities()
{
    cboMiscState->setEnabled(false);
    combofill::fill(cboMiscCity, countries::cities(state_.countryCode));
}

// The region code is cleared along with the boxes, since one left from the former country would
// narrow the city look-up wrongly. The remote place is kept, so the map goes on showing the last
// city until another is picked.
void TUserCountry::cboMiscCountrySelect()
{
    combofill::clear(cboMiscState);
    combofill::clear(cboMiscCity);
    state_.regionCode.clear();
    state_.countryCode = countries::countryCode(cboMiscCountry->currentText());
    const QStringList regions = countries::regionNames(state_.countryCode);
    if (regions.isEmpty()) {
        fillAllCities();
        return;
    }
    // Undoes the disabling by fillAllCities. The city box stays empty until a region is picked.
    cboMiscState->setEnabled(true);
    combofill::fill(cboMiscState, regions);
}

void TUserCountry::cboMiscStateSelect()
{
    state_.regionCode = countries::regionCode(state_.countryCode, cboMiscState->currentText());
    const QStringList list = countries::cities(state_.countryCode, state_.regionCode);
    combofill::clear(cboMiscCity);
    // A region that yields no cities offers those of the whole country instead of an empty box.
    if (list.isEmpty())
        combofill::fill(cboMiscCity, countries::cities(state_.countryCode));
    else
        combofill::fill(cboMiscCity, list);
}

// If the look-up finds no row, the memo, the map and the remote place stay as they were.
void TUserCountry::cboMiscCitySelect()
{
    // New Zealand's cities are looked up by name alone; the database keeps
    // its names unique across the country for that.
    const bool byRegion = !state_.regionCode.isEmpty() && state_.countryCode.toLower() != u"nz";
    // An empty region code means the whole country; it is also what cboMiscCountrySelect leaves
    // for a country without regions.
    const auto row = countries::city(state_.countryCode, byRegion ? state_.regionCode : QString(), cboMiscCity->currentText());
    if (!row)
        return;
    state_.remoteLocation.Latitude = row->latitude;
    state_.remoteLocation.Longitude = row->longitude;
    state_.remoteChosen = true;
    state_.remoteName = row->accentcity;
    // The report is a snapshot. A later "Calculate" redraws the map with the new user place, but
    // the bearings and distance in the memo change only when a city is picked again.
    const countrytext::Report report{row->accentcity, cboMiscState->currentText(), cboMiscCountry->currentText(),
                                     state_.userLocation, state_.remoteLocation, SunTimesNow(row->latitude, row->longitude)};
    const QStringList lines = countrytext::report(report);
    Memo1->setPlainText(lines.join(u'\n'));
    RefreshMap();
}

// The map type is kept in the session's state, unlike the zoom, which RefreshMap reads from the
// bar itself.
void TUserCountry::RadioGroup1Click()
{
    state_.mapTypeIndex = RadioGroup1->itemIndex();
    RefreshMap();
}

void TUserCountry::ScrollBar1Scroll()
{
    RefreshMap();
}

// Handlers change the state first and then call this, which hands over the whole picture each
// time. Either place may be absent.
void TUserCountry::RefreshMap()
{
    TMapView::Places p{state_.userLocation, std::nullopt, QString(), ScrollBar1->value(), state_.mapTypeIndex};
    // Until a city is picked remoteLocation is no real place, and passing it on would put a remote
    // place on the map that nobody chose.
    if (state_.remoteChosen) {
        p.remote = state_.remoteLocation;
        p.remoteName = state_.remoteName;
    }
    WebBrowser1->showPlaces(p);
}
