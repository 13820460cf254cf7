// The Countries panel: the user's place and its sun times, the report of a
// city with bearings and distance checked against independent formulas, the
// stored place across restarts and locales, the city lists, and the map.
#include "CountriesFixture.h"
#include "AppContext.h"
#include "MapView.h"
#include "LocalHttpServer.h"
#include "NetworkService.h"
#include "QtNetworkService.h"
#include "PanelHarness.h"
#include "ScopedEnv.h"
#include "usr_country.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QTemporaryDir>
#include <QTextStream>

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979323846;

// The forward azimuth in its atan2 form and the haversine distance: other
// formulas than the program's law of cosines, on the same 6367 km sphere.
double bearing(double lat1, double lon1, double lat2, double lon2)
{
    // dl is positive when the second point lies east of the first, so the sine term below decides
    // whether the heading goes east or west.
    const double r = kPi / 180, p1 = lat1 * r, p2 = lat2 * r, dl = (lon2 - lon1) * r;
    const double b = std::atan2(std::sin(dl) * std::cos(p2), std::cos(p1) * std::sin(p2) - std::sin(p1) * std::cos(p2) * std::cos(dl));
    // atan2 answers between -180 and 180 degrees. Adding 360 before fmod folds that into 0 to 360:
    // Berlin to Hartford comes out near -63.9 and becomes 296.1, while 47.1 stays 47.1.
    return std::fmod(b / r + 360, 360);
}

double haversineKm(double lat1, double lon1, double lat2, double lon2)
{
    const double r = kPi / 180;
    // h is the squared sine of half the central angle. It depends on the squares of the
    // differences, so swapping the two points gives the same distance.
    const double h = std::pow(std::sin((lat2 - lat1) * r / 2), 2)
        + std::cos(lat1 * r) * std::cos(lat2 * r) * std::pow(std::sin((lon2 - lon1) * r / 2), 2);
    // asin(sqrt(h)) is half the angle between the points in radians, hence the factor 2 before the
    // radius.
    return 2 * 6367 * std::asin(std::sqrt(h));
}

// Minutes since midnight of "mm/dd/yyyy hh:nn ..." and its day of the month.
int minutesOf(const QString& text, int& day)
{
    // The fields are cut out by column, so the separators do not matter and "06.21.2024 ..." reads
    // the same as "06/21/2024 ...". For "06/21/2024 02:43 UTC" the day is 21 and the result 2 * 60
    // + 43 = 163. Text of another shape gives zeros instead of an error, so callers check the
    // prefix of the text as well.
    day = text.mid(3, 2).toInt();
    return text.mid(11, 2).toInt() * 60 + text.mid(14, 2).toInt();
}

class CountriesPanel : public ::testing::Test {
protected:
    // Runs before each test body, so the country data is open by the time the body builds its
    // PanelHarness. A derived fixture that overrides SetUp() has to call this one itself.
    void SetUp() override { openShippedCountries(); }
};

TEST_F(CountriesPanel, ReportOfBerlinFromHartford)
{
    // Declared before the harness, so it is constructed first and destroyed last: the panel spends
    // its whole life at this fixed time, and the expected sun times hold on whatever day the test
    // runs.
    const ScopedEnv now("FIELDKIT_NOW", "2024-06-21T18:00:00Z");
    PanelHarness h(QStringLiteral("Countries"));
    h.ui().clear(); // the start-up's own messages are not the panel's
    // The user's place has to be known before the city is picked, because the last two lines of
    // the report measure from it.
    h.steps({"set:txtGrid=FN31PR", "click:tnln_compute"});
    // FN31PR worked out: N gives 40 degrees, 1 adds 1, and R, the 17th step of 1/24 degree
    // counting from 0, adds 17.5/24 to reach its middle. In longitude F gives -80, 3 adds 6, and P
    // adds 15.5/12, which makes -72.7083.
    EXPECT_EQ(h.text("txtSun_Latitude"), "41.7291666666667");
    EXPECT_EQ(h.text("txtSun_Longitude"), "-72.7083333333333");
    h.steps({"pick:cboMiscCountry=Germany", "pick:cboMiscState=State of Berlin", "pick:cboMiscCity=Berlin"});
    ASSERT_TRUE(h.messages().empty());
    ASSERT_TRUE(h.errors().empty());

    const QStringList lines = h.text("Memo1").split(u'\n');
    // A fatal check, because the tests below index up to lines[10] and a shorter report would be
    // read past its end.
    ASSERT_EQ(lines.size(), 11);
    EXPECT_EQ(lines[0], "Berlin,State of Berlin  Germany");
    EXPECT_EQ(lines[1], "");
    // GeoNames: 52.52437 N, 13.41053 E; 0.52437 deg = 31' 27.73".
    EXPECT_EQ(lines[2], " Latitude: 52.524370  N052:31:27.73");
    // 0.41053 degrees are 24.6318 minutes, and 0.6318 minutes are 37.91 seconds. The degrees are
    // padded to three digits, in latitude too.
    EXPECT_EQ(lines[3], "Longitude: 13.410530  E013:24:37.91");

    // Berlin on 21 June 2024 (NOAA solar calculator's method, see
    // math/noaa_suntimes.py): sunrise 02:43, solar noon 11:08, sunset 19:33
    // UTC; the model truncates to the minute, so within one.
    struct Sun {
        // Index of the line in the report, counted from 0.
        int line;
        const char* caption;
        // Expected UTC time in minutes since midnight.
        int minutes;
    };
    for (const Sun& s : {Sun{5, "   Sunrise: ", 2 * 60 + 43}, Sun{6, "Solar Noon: ", 11 * 60 + 8},
                         Sun{7, "    Sunset: ", 19 * 60 + 33}}) {
        ASSERT_TRUE(lines[s.line].startsWith(QString::fromLatin1(s.caption))) << lines[s.line].toStdString();
        // All three captions are padded to 12 characters, so the time starts at the same column in
        // each line.
        const QString time = lines[s.line].mid(12);
        EXPECT_TRUE(time.startsWith(u"06/21/2024 ") && time.endsWith(u" UTC")) << time.toStdString();
        int day = 0;
        EXPECT_NEAR(minutesOf(time, day), s.minutes, 1) << time.toStdString();
    }

    const double uLat = 41.7291666666667, uLon = -72.7083333333333, bLat = 52.52437, bLon = 13.41053;
    // The report shows whole degrees cut off, not rounded, so the expected values are truncated
    // with int() as well.
    const int to = int(bearing(uLat, uLon, bLat, bLon));
    // The heading at Berlin towards the user, not the reverse of the outgoing one. On a great
    // circle the two differ by more than a half turn: here it is 296, where 47 + 180 would give
    // 227.
    const int from = int(bearing(bLat, bLon, uLat, uLon));
    // 0.6213712 converts kilometres to statute miles, the "sm" of the report.
    const int miles = int(haversineKm(uLat, uLon, bLat, bLon) * 0.6213712);
    EXPECT_EQ(lines[9], QStringLiteral("Bearing to: %1    Bearing from: %2").arg(to).arg(from));
    EXPECT_EQ(lines[10], QStringLiteral("Distance: %1 sm     Locator: JO62QM").arg(miles));
    // The literals pin the helper formulas themselves, so a mistake shared by bearing() or
    // haversineKm() and the program would still show.
    EXPECT_EQ(to, 47);     // the well-known great-circle heading from New England to Berlin
    EXPECT_EQ(miles, 3867); // 6223 km, as between the squares FN31PR and JO62QM
}

TEST_F(CountriesPanel, SunTimesOfTheUserPlaceInUtcAndLocalTime)
{
    const ScopedEnv now("FIELDKIT_NOW", "2024-06-21T18:00:00Z");
    const ScopedEnv zone("TZ", "America/New_York");
    // The C library keeps the zone it read earlier, so a changed TZ takes effect for it once
    // tzset() reads the variable again. This comes before the harness so that the panel starts in
    // New York time.
    tzset();
    PanelHarness h(QStringLiteral("Countries"));
    h.ui().clear(); // the start-up's own messages are not the panel's
    h.steps({"set:txtSun_Latitude=32.3", "set:txtSun_Longitude=-110.8", "click:tnln_compute"});
    // Tucson (NOAA solar calculator's method, math/noaa_suntimes.py): sunrise
    // 12:17, noon 19:25, sunset 02:33 UTC the next day; New York keeps
    // daylight time in June, so local is UTC - 4 h to the minute.
    struct Sun {
        const char* utc;
        const char* local;
        // The day of the month in UTC, the UTC minutes since midnight, and the day of the month in
        // local time. The days are kept apart because sunset falls on the 22nd in UTC but still on
        // the 21st in New York.
        int day, minutes, localDay;
    };
    for (const Sun& s : {Sun{"lblSunrise", "lblSunRiseLocal", 21, 12 * 60 + 17, 21},
                         Sun{"lblSolarNoon", "lblSolarNoonLocal", 21, 19 * 60 + 25, 21},
                         Sun{"lblSunSet", "lblSunSetLocal", 22, 2 * 60 + 33, 21}}) {
        const QString utc = h.text(s.utc), local = h.text(s.local);
        // Fatal, because minutesOf() reads fixed columns and gives meaningless numbers for a label
        // of another shape.
        ASSERT_TRUE(utc.startsWith(QStringLiteral("06/%1/2024 ").arg(s.day)) && utc.endsWith(u" UTC")) << utc.toStdString();
        ASSERT_TRUE(local.startsWith(QStringLiteral("06/%1/2024 ").arg(s.localDay)) && local.endsWith(u" LCL"))
            << local.toStdString();
        int day = 0, localDay = 0;
        const int minutes = minutesOf(utc, day);
        EXPECT_NEAR(minutes, s.minutes, 1) << utc.toStdString();
        // Going from local back to UTC can pass midnight, which the remainder takes care of: 22:33
        // local is 1353 minutes, plus 240 is 1593, and modulo 1440 leaves 153, which is 02:33 UTC.
        // No tolerance is needed, since both labels show the same instant.
        EXPECT_EQ((minutesOf(local, localDay) + 4 * 60) % 1440, minutes) << local.toStdString();
    }
    // Longitude -110.8 + 180 = 69.2 gives D (60), 4 (8) and 1.2 * 12 = 14.4, letter O. Latitude
    // 32.3 + 90 = 122.3 gives M (120), 2 and 0.3 * 24 = 7.2, letter H.
    EXPECT_EQ(h.text("txtGrid"), "DM42OH") << "the locator follows typed coordinates";
    EXPECT_EQ(AppSettings()->GetSetting(QStringLiteral("Latitude"), ""), "32.3");
    EXPECT_EQ(AppSettings()->GetSetting(QStringLiteral("Longitude"), ""), "-110.8");
    // TZ has to be gone before tzset() is called, since the call takes whatever the environment
    // holds at that moment. The destructor of zone runs later, with no tzset() after it.
    qunsetenv("TZ");
    tzset();
}

TEST_F(CountriesPanel, PolarDayShowsNoSunriseInsteadOfAnError)
{
    const ScopedEnv now("FIELDKIT_NOW", "2024-06-21T12:00:00Z");
    PanelHarness h(QStringLiteral("Countries"));
    h.ui().clear(); // the start-up's own messages are not the panel's
    // At 69.65 degrees north the sun does not set in late June, so the equation for the hour angle
    // of sunrise has no solution. The panel has to recognise that case instead of failing in the
    // arithmetic.
    h.steps({"set:txtSun_Latitude=69.65", "set:txtSun_Longitude=18.96", "click:tnln_compute"});
    EXPECT_TRUE(h.errors().empty());
    EXPECT_EQ(h.text("lblSunrise"), "none, sun up all day");
    EXPECT_EQ(h.text("lblSunSet"), "none, sun up all day");
    // Solar noon depends on the longitude and the date, not on the sun crossing the horizon, so it
    // keeps a time even in polar day.
    EXPECT_TRUE(h.text("lblSolarNoon").endsWith(u" UTC"));
}

TEST_F(CountriesPanel, AnInvalidLocatorChangesAndStoresNothing)
{
    PanelHarness h(QStringLiteral("Countries"));
    h.ui().clear(); // the start-up's own messages are not the panel's
    // A valid place is calculated and stored first, so that each refused locator below has known
    // fields, times and settings to leave alone.
    h.steps({"set:txtSun_Latitude=10", "set:txtSun_Longitude=20", "click:tnln_compute"});
    const QString sunrise = h.text("lblSunrise");
    // Shorter than a square names no place either: "FN" is no South Pole.
    for (const char* locator : {"fn31pr12", "ZZ99AA", "FN31P!", "FN", "f", "FN3"}) {
        // The list covers a locator that is too long, letters outside the range of their position,
        // a character that is no letter, and three that stop short of a full square.
        h.step(QStringLiteral("set:txtGrid=%1").arg(QString::fromLatin1(locator)));
        h.step("click:tnln_compute");
        ASSERT_FALSE(h.ui().events().empty());
        // Events pile up over the loop, so the last one is the answer to this locator.
        const QString text = h.ui().events().back().text;
        // The message shows the locator in capitals even when it was typed in small letters.
        EXPECT_TRUE(text.startsWith(QString::fromLatin1(locator).toUpper() + QStringLiteral(" is not a valid Maidenhead locator")))
            << text.toStdString();
        EXPECT_EQ(h.focus(), "txtGrid");
        EXPECT_EQ(h.text("txtSun_Latitude"), "10");
        EXPECT_EQ(h.text("txtSun_Longitude"), "20");
        // The old times stay on display together with the coordinates they belong to.
        EXPECT_EQ(h.text("lblSunrise"), sunrise);
        EXPECT_EQ(AppSettings()->GetSetting(QStringLiteral("Latitude"), ""), "10");
        EXPECT_EQ(AppSettings()->GetSetting(QStringLiteral("Longitude"), ""), "20");
    }
}

TEST_F(CountriesPanel, RefusedPlacesLeaveEverything)
{
    struct Row {
        const char* latitude;
        const char* longitude;
        const char* message;
        // The control that has the focus afterwards, which is the field the message complains
        // about.
        const char* focus;
    };
    const Row rows[] = {
        {"north", "20", "Latitude is not a numerical value, please try again", "txtSun_Latitude"},
        {"", "20", "Latitude is not a numerical value, please try again", "txtSun_Latitude"},
        {"10", "20,5", "Longitude is not a numerical value, please try again", "txtSun_Longitude"},
        {"91", "20", "Latitude must lie between -90 and 90, please try again", "txtSun_Latitude"},
        {"10", "-180.5", "Longitude must lie between -180 and 180, please try again", "txtSun_Longitude"},
    };
    for (const Row& r : rows) {
        // A new harness for each row, so no row starts with fields or messages left by the one
        // before.
        PanelHarness h(QStringLiteral("Countries"));
        h.ui().clear(); // the start-up's own messages are not the panel's
        h.step(QStringLiteral("set:txtSun_Latitude=%1").arg(QString::fromLatin1(r.latitude)));
        h.step(QStringLiteral("set:txtSun_Longitude=%1").arg(QString::fromLatin1(r.longitude)));
        h.step("click:tnln_compute");
        ASSERT_EQ(h.messages().size(), 1u) << r.message;
        EXPECT_EQ(h.messages().front(), QString::fromLatin1(r.message));
        EXPECT_EQ(h.focus(), QString::fromLatin1(r.focus));
        // "000" is what the label shows before any calculation, so seeing it proves that none took
        // place.
        EXPECT_EQ(h.text("lblSunrise"), "000");
        // The fallback "none" comes back when nothing is stored under the key. An empty fallback
        // could not tell a missing entry from an empty one.
        EXPECT_EQ(AppSettings()->GetSetting(QStringLiteral("Latitude"), "none"), "none");
    }
}

TEST_F(CountriesPanel, StoredPlaceInEitherSeparatorShowsInTheLocalesForm)
{
    struct Row {
        const char* latitude;
        const char* longitude;
        const char* pointLatitude; // shown under a point locale, empty: no place
        const char* commaLatitude; // shown under a comma locale
    };
    const Row rows[] = {
        {"41,5", "-72,5", "41.5", "41,5"}, // written under a comma locale
        {"41.5", "-72.5", "41.5", "41,5"},
        {"41.7291666666667", "-72.7083333333333", "41.7291666666667", "41,7291666666667"},
        {"north", "-72.5", "", ""}, // as good as no place: the panel still opens
        {"41.5", "", "", ""},
    };
    for (const QLocale& locale : {QLocale(QLocale::English, QLocale::UnitedStates), QLocale(QLocale::German, QLocale::Germany)}) {
        // In force before the harness is built, so the panel starts, reads and formats under this
        // locale, and it is undone after the harness has gone.
        const ScopedLocale scoped(locale);
        const bool comma = locale.decimalPoint() == u",";
        for (const Row& r : rows) {
            PanelHarness h(QStringLiteral("Countries"));
            h.ui().clear(); // the start-up's own messages are not the panel's
            // These values bypass the panel, which is already open. Going to another panel and
            // back makes it read them, as it would at a start.
            AppSettings()->SaveSetting(QStringLiteral("Latitude"), QString::fromLatin1(r.latitude));
            AppSettings()->SaveSetting(QStringLiteral("Longitude"), QString::fromLatin1(r.longitude));
            h.steps({"open:Radio Horizion", "open:Countries"});
            const QString shown = QString::fromLatin1(comma ? r.commaLatitude : r.pointLatitude);
            EXPECT_TRUE(h.errors().empty()) << r.latitude;
            EXPECT_EQ(h.text("txtSun_Latitude"), shown) << r.latitude;
            // A usable place calculates the sun times as soon as the panel opens, without a click.
            // An unusable one leaves the label at "000".
            EXPECT_EQ(h.text("lblSunrise") != "000", !shown.isEmpty()) << r.latitude;
            if (shown.isEmpty())
                continue;
            // The fields as shown are taken as they stand.
            h.step("click:tnln_compute");
            // The streamed text is evaluated only when the check fails, and then there is a
            // message for front() to return.
            EXPECT_TRUE(h.messages().empty()) << r.latitude << ": " << h.messages().front().toStdString();
            // Calculating stores the place in the form of the current locale: "41.5" becomes
            // "41,5" under the German one. That is why the reader has to accept both separators.
            EXPECT_EQ(AppSettings()->GetSetting(QStringLiteral("Latitude"), ""), shown) << r.latitude;
        }
    }
}

TEST_F(CountriesPanel, ThePlaceTypedLastIsThePlaceUsedAndStored)
{
    // One harness serves all the steps, and each row starts from the state the previous row left.
    // Their order is part of the test.
    PanelHarness h(QStringLiteral("Countries"));
    h.ui().clear(); // the start-up's own messages are not the panel's
    struct Step {
        const char* name;
        std::vector<const char*> steps;
        const char* latitude; // the fields and the stored place afterwards
        const char* longitude;
        const char* grid;
    };
    // FN31PR's middle is 41 + 17.5/24, -74 + 15.5/12 degrees; JO62QM's
    // 52 + 12.5/24, 12 + 16.5/12; DM42OH holds 32.3, -110.8.
    const Step steps[] = {
        {"a locator", {"set:txtGrid=FN31PR", "click:tnln_compute"}, "41.7291666666667", "-72.7083333333333", "FN31PR"},
        {"coordinates typed after it", {"set:txtSun_Latitude=32.3", "set:txtSun_Longitude=-110.8", "click:tnln_compute"},
         "32.3", "-110.8", "DM42OH"},
        {"calculate again", {"click:tnln_compute"}, "32.3", "-110.8", "DM42OH"},
        {"a locator typed after them", {"set:txtGrid=jo62qm", "click:tnln_compute"}, "52.5208333333333", "13.375", "jo62qm"},
        {"one coordinate typed after it", {"set:txtSun_Longitude=13.5", "click:tnln_compute"}, "52.5208333333333", "13.5",
         "JO62SM"},
    };
    // Whichever was edited last wins. "Calculate again" shows that the earlier locator does not
    // come back, and the last row keeps the latitude that came from the locator while the
    // longitude is the typed one. A typed locator keeps its letter case, as "jo62qm" does; one
    // worked out from coordinates is in capitals.
    for (const Step& s : steps) {
        for (const char* step : s.steps)
            h.step(QString::fromLatin1(step));
        EXPECT_TRUE(h.messages().empty()) << s.name;
        EXPECT_EQ(h.text("txtSun_Latitude"), s.latitude) << s.name;
        EXPECT_EQ(h.text("txtSun_Longitude"), s.longitude) << s.name;
        EXPECT_EQ(h.text("txtGrid"), s.grid) << s.name;
        EXPECT_EQ(AppSettings()->GetSetting(QStringLiteral("Latitude"), ""), s.latitude) << s.name;
        EXPECT_EQ(AppSettings()->GetSetting(QStringLiteral("Longitude"), ""), s.longitude) << s.name;
    }
}

TEST_F(CountriesPanel, RepeatedCityNamesAreEachReachable)
{
    PanelHarness h(QStringLiteral("Countries"));
    h.ui().clear(); // the start-up's own messages are not the panel's
    h.steps({"pick:cboMiscCountry=United States of America", "pick:cboMiscState=Arkansas"});
    const QJsonArray items = h.control("cboMiscCity").value("items").toArray();
    EXPECT_TRUE(items.contains(QStringLiteral("Salem (Fulton County)")));
    EXPECT_TRUE(items.contains(QStringLiteral("Salem (Saline County)")));
    // The bare name must not be listed, because it could not say which of the two cities is meant.
    EXPECT_FALSE(items.contains(QStringLiteral("Salem")));
    h.step("pick:cboMiscCity=Salem (Fulton County)");
    // The latitudes differ by more than a degree and a half, so they show which of the two entries
    // was really looked up.
    EXPECT_TRUE(h.text("Memo1").contains(u" Latitude: 36.371180  N"));
    h.step("pick:cboMiscCity=Salem (Saline County)");
    EXPECT_TRUE(h.text("Memo1").contains(u" Latitude: 34.628980  N"));
}

TEST_F(CountriesPanel, CountryWithoutRegionsListsItsCitiesAtOnce)
{
    PanelHarness h(QStringLiteral("Countries"));
    h.ui().clear(); // the start-up's own messages are not the panel's
    h.step("pick:cboMiscCountry=Gibraltar");
    // The default is true so that a missing "enabled" entry fails this check instead of passing
    // it. The check after Germany is picked uses false for the same reason.
    EXPECT_FALSE(h.control("cboMiscState").value("enabled").toBool(true));
    const QJsonArray items = h.control("cboMiscCity").value("items").toArray();
    EXPECT_TRUE(items.contains(QStringLiteral("Gibraltar")));
    h.step("pick:cboMiscCity=Gibraltar");
    // The heading is city, comma, region, two spaces, country. With no region the two spaces
    // follow the comma directly.
    EXPECT_TRUE(h.text("Memo1").startsWith(u"Gibraltar,  Gibraltar\n"));
    // Choosing another country enables the regions again.
    h.step("pick:cboMiscCountry=Germany");
    EXPECT_TRUE(h.control("cboMiscState").value("enabled").toBool(false));
    // Gibraltar's cities have to disappear at once. Germany has regions, so its city list stays
    // empty until one is picked.
    EXPECT_TRUE(h.control("cboMiscCity").value("items").toArray().isEmpty());
}

TEST_F(CountriesPanel, NewZealandCitiesAreFoundByNameAlone)
{
    PanelHarness h(QStringLiteral("Countries"));
    h.ui().clear(); // the start-up's own messages are not the panel's
    h.steps({"pick:cboMiscCountry=New Zealand", "pick:cboMiscState=Canterbury", "pick:cboMiscCity=Addington"});
    // A southern latitude keeps its minus sign in the decimal form, while the degrees, minutes and
    // seconds carry the letter S and no sign: 0.55 degrees are 33 minutes.
    EXPECT_TRUE(h.text("Memo1").contains(u" Latitude: -43.550000  S043:33:00.00"));
}

// Records map downloads; the test answers them.
class MapServiceFake : public NetworkService {
public:
    struct Download {
        QString url, file;
        // Kept so that the test can finish the download itself, at a moment and with a result of
        // its choice.
        std::function<void(const DownloadResult&)> done;
    };
    std::vector<Download> downloads;
    // Ids handed to cancel(), in order. A cancelled download also stays in downloads with its
    // callback.
    std::vector<int> cancelled;

    void getText(const QString&, QObject*, std::function<void(const TextReply&)>) override {}
    void probe(const QString&, QObject*, std::function<void(bool)>) override {}
    int download(const QString& url, const QString& file, QObject*, std::function<void(qint64, qint64)>,
                 std::function<void(const DownloadResult&)> done) override
    {
        downloads.push_back({url, file, std::move(done)});
        // The id is the count after adding, so ids start at 1 and download id sits at downloads[id
        // - 1].
        return int(downloads.size());
    }
    void cancel(int id) override { cancelled.push_back(id); }
    void cancelAll() override {}
    int pending() const override { return 0; }
};

// Gives the map time to send its request. It waits for kSettleMs after the last change, and the
// events have to be processed meanwhile, as a plain sleep would not let its timer fire. The extra
// 200 ms are a margin.
void settle()
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < TMapView::kSettleMs + 200)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

// Puts the fake in place of the network service around each test. The harness lives inside the
// test body, so the fake is there before a map is created and outlasts it.
class CountriesMap : public CountriesPanel {
protected:
    void SetUp() override
    {
        CountriesPanel::SetUp();
        auto fake = std::make_unique<MapServiceFake>();
        // Ownership moves to installNetworkService() on the next line. This plain pointer is for
        // looking into the fake and is valid as long as the fake stays installed.
        service = fake.get();
        previous = installNetworkService(std::move(fake));
    }
    void TearDown() override { installNetworkService(std::move(previous)); }

    MapServiceFake* service = nullptr;
    std::unique_ptr<NetworkService> previous;
    // As members these are set before SetUp() runs and restored after TearDown().
    ScopedEnv url{"FIELDKIT_MAPS_URL", "http://127.0.0.1:9"};
    ScopedEnv key{"FIELDKIT_MAPS_KEY", "test-key"};
};

TEST_F(CountriesMap, ZoomStepsSendOneRequestWithPointsInItsNumbers)
{
    // With a comma locale, numbers written in the user's form would break the request, where the
    // comma separates latitude from longitude.
    const ScopedLocale comma(QLocale(QLocale::German, QLocale::Germany));
    PanelHarness h(QStringLiteral("Countries"));
    h.ui().clear(); // the start-up's own messages are not the panel's
    h.steps({"pick:cboMiscCountry=Germany", "pick:cboMiscState=State of Berlin", "pick:cboMiscCity=Berlin"});
    for (int zoom = 15; zoom >= 8; --zoom)
        h.step(QStringLiteral("slide:ScrollBar1=%1").arg(zoom));
    h.step("pick:RadioGroup1=Terrain");
    EXPECT_EQ(h.control("ScrollBar1").value("max").toInt(), 22) << "the service's image goes to its deepest zoom";
    EXPECT_TRUE(service->downloads.empty()) << "nothing goes out while the user is still changing the view";
    settle();
    // The picks, eight slider steps and the change of map type each restart the wait, so a single
    // request goes out, and it carries the last zoom, 8.
    ASSERT_EQ(service->downloads.size(), 1u);
    const QString url = service->downloads[0].url;
    EXPECT_TRUE(url.startsWith(u"http://127.0.0.1:9/maps/api/staticmap?center=52.52437,13.41053&zoom=8&size="))
        << url.toStdString();
    EXPECT_TRUE(url.contains(u"&maptype=terrain&sensor=false&&markers=color:yellow|label:S|52.52437,13.41053&key=test-key"))
        << url.toStdString();
    // The memo keeps the user's separator.
    EXPECT_TRUE(h.text("Memo1").contains(u" Latitude: 52,524370  N"));

    // Another change replaces the request still in flight.
    h.step("slide:ScrollBar1=9");
    settle();
    ASSERT_EQ(service->downloads.size(), 2u);
    // The first download was never answered, so it still counts as running when the second view
    // settles. Its id, 1, is cancelled.
    EXPECT_EQ(service->cancelled, std::vector<int>{1});
}

TEST_F(CountriesMap, FailedAndGoodAnswersShowInTheMapArea)
{
    PanelHarness h(QStringLiteral("Countries"));
    h.ui().clear(); // the start-up's own messages are not the panel's
    h.steps({"pick:cboMiscCountry=Germany", "pick:cboMiscState=State of Berlin", "pick:cboMiscCity=Berlin"});
    auto* map = h.form().findChild<TMapView*>(QStringLiteral("WebBrowser1"));
    ASSERT_NE(map, nullptr);
    // The state is "loading" from the moment the view changes, before a request has gone out.
    // mapAnswer() below relies on this.
    EXPECT_EQ(map->state(), "loading");
    settle();
    ASSERT_EQ(service->downloads.size(), 1u);
    DownloadResult failed;
    failed.error = QStringLiteral("Host requires authentication");
    service->downloads[0].done(failed);
    EXPECT_EQ(map->state(), "The map could not be loaded: Host requires authentication");

    h.step("slide:ScrollBar1=12");
    settle();
    ASSERT_EQ(service->downloads.size(), 2u);
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(Qt::green);
    // The fake writes no file, so the test plays the server and puts the picture where the map
    // asked for it. This has to come before done(), which makes the map read the file. Naming the
    // format keeps save() from depending on the file's suffix.
    ASSERT_TRUE(image.save(service->downloads[1].file, "PNG"));
    DownloadResult ok;
    ok.ok = true;
    service->downloads[1].done(ok);
    EXPECT_EQ(map->state(), "service map");

    // Something that is no picture is a failure too.
    h.step("slide:ScrollBar1=13");
    settle();
    ASSERT_EQ(service->downloads.size(), 3u);
    QFile junk(service->downloads[2].file);
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("<html>quota exceeded</html>");
    junk.close();
    // The transfer itself is reported as a success, so the map has to find out from the file's
    // content that there is no picture.
    service->downloads[2].done(ok);
    EXPECT_EQ(map->state(), "The map could not be loaded: the map service sent no image");
}

TEST_F(CountriesPanel, WithoutAServiceTheWorldMapIsDrawnAndNothingIsSent)
{
    const ScopedEnv key("FIELDKIT_MAPS_KEY", "");
    PanelHarness h(QStringLiteral("Countries"));
    h.ui().clear(); // the start-up's own messages are not the panel's
    h.steps({"pick:cboMiscCountry=Germany", "pick:cboMiscState=State of Berlin", "pick:cboMiscCity=Berlin",
             "slide:ScrollBar1=3"});
    // The wait is as long as for a service, so a request sent by mistake would have had its time
    // to appear in lastRequest().
    settle();
    auto* map = h.form().findChild<TMapView*>(QStringLiteral("WebBrowser1"));
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->state(), "world map");
    EXPECT_TRUE(map->lastRequest().isEmpty());
    // The drawing has land, sea and the great-circle path in it.
    const QImage shot = map->grab().toImage();
    QSet<QRgb> colours;
    for (int y = 0; y < shot.height(); y += 4)
        for (int x = 0; x < shot.width(); x += 4)
            colours.insert(shot.pixel(x, y));
    // A blank or evenly filled area would give one colour. Every fourth pixel in both directions
    // is enough to meet the large areas of the drawing.
    EXPECT_GT(colours.size(), 3);
}

TEST_F(CountriesPanel, TheDrawnMapZoomsNoCloserThanItsOutlineShows)
{
    const ScopedEnv key("FIELDKIT_MAPS_KEY", "");
    PanelHarness h(QStringLiteral("Countries"));
    h.ui().clear(); // the start-up's own messages are not the panel's
    // Zoom 22 is asked for on purpose: the slider has to fall back to the deepest step the drawing
    // allows, and its position with it.
    h.steps({"set:txtGrid=FN31PR", "click:tnln_compute", "pick:cboMiscCountry=Germany",
             "pick:cboMiscState=State of Berlin", "pick:cboMiscCity=Berlin", "slide:ScrollBar1=22"});
    const QJsonObject bar = h.control("ScrollBar1");
    const int deepest = bar.value("max").toInt();
    EXPECT_LT(deepest, 22);
    EXPECT_GT(deepest, 16) << "Hartford and Berlin at zoom 16 are far from the outline's detail";
    EXPECT_EQ(bar.value("position").toInt(), deepest);
    // Every step offered still changes the picture.
    auto* map = h.form().findChild<TMapView*>(QStringLiteral("WebBrowser1"));
    ASSERT_NE(map, nullptr);
    const QImage atDeepest = map->grab().toImage();
    // If the limit were set too deep, the last two steps would draw the same picture.
    h.step(QStringLiteral("slide:ScrollBar1=%1").arg(deepest - 1));
    EXPECT_NE(map->grab().toImage(), atDeepest);
    // The whole world at zoom 0 offers every step up to the deepest again.
    h.step("slide:ScrollBar1=0");
    // The limit must not depend on the zoom in use, or zooming out fully would take away the steps
    // needed to come back.
    EXPECT_EQ(h.control("ScrollBar1").value("max").toInt(), deepest);
}

TEST(CountriesText, StoredNumbersWithEitherSeparator)
{
    struct Row {
        const char* text;
        bool ok;
        double value;
    };
    // A single comma counts as the decimal separator, also before an exponent, so "1,5E1" is 15.
    // Text with both separators, as in "1.234,5", is refused rather than guessed at.
    const Row rows[] = {
        {"41.7291666666667", true, 41.7291666666667}, {"41,7291666666667", true, 41.7291666666667},
        {"-72.7", true, -72.7}, {"-72,7", true, -72.7}, {"12", true, 12}, {"1,5E1", true, 15},
        {"north", false, 0}, {"1.234,5", false, 0}, {"", false, 0},
    };
    // The same table runs under both locales, because the reading of a stored number must not
    // depend on the current one.
    for (const QLocale& locale : {QLocale(QLocale::English, QLocale::UnitedStates), QLocale(QLocale::German, QLocale::Germany)}) {
        const ScopedLocale scoped(locale);
        for (const Row& r : rows) {
            double v = 0;
            EXPECT_EQ(countrytext::readStoredNumber(QString::fromLatin1(r.text), v), r.ok) << r.text;
            if (r.ok) {
                EXPECT_DOUBLE_EQ(v, r.value) << r.text;
            }
        }
    }
}

TEST(CountriesRestart, StoredPlaceSurvivesARestartAndALocaleChange)
{
    QTemporaryDir data;
    prepareDataFolder(data.path());
    const QMap<QString, QString> now{{QStringLiteral("FIELDKIT_NOW"), QStringLiteral("2024-06-21T18:00:00Z")}};
    // Each runCountries() call here uses the same data folder, which is what carries the place
    // from one run to the next.
    runCountries(data.path(), {QStringLiteral("set:txtSun_Latitude=32.3"), QStringLiteral("set:txtSun_Longitude=-110.8"),
                               QStringLiteral("click:tnln_compute")}, now);

    QMap<QString, QString> german = now;
    // LC_ALL takes precedence over LANG and the other locale variables, so the run is German
    // whatever the test machine has set.
    german.insert(QStringLiteral("LC_ALL"), QStringLiteral("de_DE.UTF-8"));
    german.insert(QStringLiteral("LANG"), QStringLiteral("de_DE.UTF-8"));
    for (const auto& env : {now, german}) {
        // No steps are given, so what the controls show comes from the stored place alone.
        const QJsonObject doc = runCountries(data.path(), {}, env);
        for (const QJsonValue& e : doc.value(QStringLiteral("events")).toArray())
            EXPECT_FALSE(e.toObject().value(QStringLiteral("text")).toString().contains(u"not a valid floating point"));
        const bool comma = env.contains(QStringLiteral("LC_ALL"));
        // Shown in the locale's own form, whichever it was stored in.
        EXPECT_EQ(controlText(doc, "txtSun_Latitude"), comma ? "32,3" : "32.3");
        EXPECT_EQ(controlText(doc, "txtSun_Longitude"), comma ? "-110,8" : "-110.8");
        // Tucson's sunrise, 12:17 UTC by the NOAA calculator's method.
        const QString sunrise = controlText(doc, "lblSunrise");
        // The locale changes the date's separators but not the order: the month still comes first.
        // minutesOf() goes by column and reads both forms.
        EXPECT_TRUE(sunrise.startsWith(comma ? u"06.21.2024 " : u"06/21/2024 ") && sunrise.endsWith(u" UTC"))
            << sunrise.toStdString();
        int day = 0;
        EXPECT_NEAR(minutesOf(sunrise, day), 12 * 60 + 17, 1) << sunrise.toStdString();
    }
    // Written under a comma locale, read under a point locale.
    runCountries(data.path(), {QStringLiteral("set:txtSun_Latitude=-33,9"), QStringLiteral("set:txtSun_Longitude=151,2"),
                               QStringLiteral("click:tnln_compute")}, german);
    const QJsonObject doc = runCountries(data.path(), {}, now);
    EXPECT_EQ(controlText(doc, "txtSun_Latitude"), "-33.9");
    // Sydney, winter: the sun rises near 07:00 AEST, the evening before in UTC.
    int day = 0;
    const QString sunrise = controlText(doc, "lblSunrise");
    EXPECT_TRUE(sunrise.startsWith(u"06/20/2024 ")) << sunrise.toStdString();
    // 07:00 at UTC+10 is 21:00 UTC on the previous day, the 20th. The reference is a round figure,
    // hence ten minutes of tolerance instead of one.
    EXPECT_NEAR(minutesOf(sunrise, day), 21 * 60, 10) << sunrise.toStdString();
}

// Pixels of the home marker's blue in a screenshot of the window.
int homeMarkerPixels(const QString& png)
{
    const QImage shot(png);
    // A picture that did not load has no pixels and would count as 0, the very result expected
    // when there is no home. This check makes a missing screenshot fail.
    EXPECT_FALSE(shot.isNull()) << png.toStdString();
    int n = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            n += shot.pixel(x, y) == qRgb(0x40, 0x90, 0xff);
    return n;
}

TEST(CountriesRestart, CityBeforeAnyPlaceAsksForTheUsersPlaceAndDrawsNoHome)
{
    QTemporaryDir data;
    prepareDataFolder(data.path());
    const QStringList berlin{QStringLiteral("pick:cboMiscCountry=Germany"), QStringLiteral("pick:cboMiscState=State of Berlin"),
                             QStringLiteral("pick:cboMiscCity=Berlin")};
    const QString noHome = data.filePath(QStringLiteral("no-home.png"));
    const QJsonObject doc = runCountries(data.path(), berlin, {{QStringLiteral("RIGBENCH_SCREENSHOT"), noHome}});
    const QStringList lines = controlText(doc, "Memo1").split(u'\n');
    // The report keeps its 11 lines without a user's place; the last two change their text, not
    // their position.
    ASSERT_EQ(lines.size(), 11);
    EXPECT_EQ(lines[9], "Bearings and distance: set your location");
    EXPECT_EQ(lines[10], "Locator: JO62QM");
    EXPECT_EQ(homeMarkerPixels(noHome), 0);

    // With a place given, the same report measures from it and the map marks it.
    const QString home = data.filePath(QStringLiteral("home.png"));
    // The place is set ahead of the same picks in the same folder, so the place is the difference
    // between the two runs.
    const QJsonObject placed = runCountries(
        data.path(),
        QStringList{QStringLiteral("set:txtGrid=FN31PR"), QStringLiteral("click:tnln_compute")} + berlin,
        {{QStringLiteral("RIGBENCH_SCREENSHOT"), home}});
    EXPECT_TRUE(controlText(placed, "Memo1").contains(u"Distance: 3867 sm     Locator: JO62QM"));
    EXPECT_GT(homeMarkerPixels(home), 20);
}

} // namespace

namespace {

// Runs the event loop until the map has an answer (or five seconds pass).
QString mapAnswer(TMapView* map)
{
    QElapsedTimer t;
    t.start();
    // On a timeout the state returned is still "loading", which matches no answer the callers
    // expect, so a stalled transfer fails the test instead of hanging it.
    while ((map->state() == u"loading") && t.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return map->state();
}

TEST_F(CountriesPanel, MapFromAServiceOverTls)
{
    QTemporaryDir dir;
    const TestCertificates certs = makeTestCertificates(dir.path());
    ASSERT_FALSE(certs.caFile.isEmpty()) << "the openssl tool made no test certificates";
    LocalHttpServer server(certs.server);
    // The environment is complete before the service and the panel are built, so both can find the
    // test authority, the address and the key from the start.
    const ScopedEnv ca("FIELDKIT_EXTRA_CA", certs.caFile.toLocal8Bit());
    const ScopedEnv url("FIELDKIT_MAPS_URL", server.url().toLocal8Bit());
    const ScopedEnv key("FIELDKIT_MAPS_KEY", "test-key");
    auto previous = installNetworkService(std::make_unique<QtNetworkService>());

    {
        // The inner scope destroys the harness and its map before the previous service is put
        // back, so the map does not outlive the service it was using.
        PanelHarness h(QStringLiteral("Countries"));
        h.steps({"pick:cboMiscCountry=Germany", "pick:cboMiscState=State of Berlin", "pick:cboMiscCity=Berlin"});
        auto* map = h.form().findChild<TMapView*>(QStringLiteral("WebBrowser1"));
        ASSERT_NE(map, nullptr);
        // Nothing is served yet: the server's refusal is what the map area says.
        EXPECT_TRUE(mapAnswer(map).startsWith(u"The map could not be loaded: ")) << map->state().toStdString();
        // Kept so that the route can be set up for exactly this request and the later one compared
        // with it.
        const QUrl sent(map->lastRequest());
        ASSERT_EQ(sent.scheme(), "https");

        QBuffer png;
        png.open(QIODevice::WriteOnly);
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        ASSERT_TRUE(image.save(&png, "PNG"));
        // An HTTP request names path and query without scheme or host, so these are removed from
        // the key. It is taken in encoded form, as it travels.
        server.route(sent.toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority), {200, "image/png", png.data(), {}});
        // The same view again brings the same request.
        h.steps({"slide:ScrollBar1=15", "slide:ScrollBar1=16"});
        // Moving the slider to 15 and back restarts the wait, and the request goes out after it.
        // settle() covers that delay, and mapAnswer() then waits for the transfer itself.
        settle();
        EXPECT_EQ(mapAnswer(map), "service map");
        EXPECT_EQ(QUrl(map->lastRequest()), sent);
    }
    installNetworkService(std::move(previous));
}

} // namespace
