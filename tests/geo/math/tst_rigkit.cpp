// Locators, great-circle distance and bearing, DMS texts and sun times,
// against hand-worked locator arithmetic, an independent haversine, and
// published sunrise tables.
#include "Errors.h"
#include "Rigkit.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

namespace {

using LatLon = TRigkit::LatLon;

LatLon at(double lat, double lon)
{
    LatLon p;
    p.Latitude = lat;
    p.Longitude = lon;
    return p;
}

// Haversine on the same sphere: a different formula from the law of cosines
// the program uses, so a slip in either shows.
double haversineKm(double lat1, double lon1, double lat2, double lon2)
{
    const double r = 3.14159265358979323846 / 180;
    const double dphi = (lat2 - lat1) * r, dl = (lon2 - lon1) * r;
    const double h = std::pow(std::sin(dphi / 2), 2) + std::cos(lat1 * r) * std::cos(lat2 * r) * std::pow(std::sin(dl / 2), 2);
    return 2 * 6367 * std::asin(std::sqrt(h));
}

// Days since 30 December 1899 of a civil date and time.
TDateTime date(int y, int m, int d, int hh = 0, int mm = 0)
{
    const int a = (14 - m) / 12, yy = y + 4800 - a, mo = m + 12 * a - 3;
    const long jdn = d + (153 * mo + 2) / 5 + 365L * yy + yy / 4 - yy / 100 + yy / 400 - 32045;
    return double(jdn - 2415019) + (hh * 60 + mm) / 1440.0;
}

TEST(Locator, ToPlaceIsTheMiddleOfTheSubSquare)
{
    struct Row {
        const char* locator;
        double lat, lon;
    };
    const Row rows[] = {
        {"fn31", 41.4791667, -73.0416667},   // completed to FN31LL
        {"FN31pr", 41.7291667, -72.7083333},
        {"JO62QM", 52.5208333, 13.375},
        {"AA00AA", -89.9791667, -179.9583333}, // the south-west corner sub-square
        {"RR99XX", 89.9791667, 179.9583333},   // the north-east corner sub-square
    };
    for (const Row& r : rows) {
        const auto reading = TRigkit::ReadLocator(r.locator);
        EXPECT_TRUE(reading.matched) << r.locator;
        EXPECT_NEAR(reading.place.Latitude, r.lat, 5e-8) << r.locator;
        EXPECT_NEAR(reading.place.Longitude, r.lon, 5e-8) << r.locator;
    }
    EXPECT_EQ(TRigkit::ReadLocator("fn31").completed, "FN31LL");
}

TEST(Locator, TextThatIsNoLocatorGivesZeroAndSaysSo)
{
    // Shorter than a square (two letters, two digits) is no place either.
    for (const char* text : {"FN31PR12", "FN31PRX", "ZZ00AA", "FNAAPR", "FN31PZ", "FN31 PR", "", "F", "FN", "fn3"}) {
        const auto reading = TRigkit::ReadLocator(text);
        EXPECT_FALSE(reading.matched) << text;
        EXPECT_EQ(reading.place.Latitude, 0) << text;
        EXPECT_EQ(reading.place.Longitude, 0) << text;
    }
    EXPECT_EQ(TRigkit::ReadLocator("fn31p").completed, "FN31PL");
    EXPECT_EQ(TRigkit::ReadLocator("fn3").completed, "FN3"); // the warning shows what was typed
}

TEST(Locator, FromPlace)
{
    struct Row {
        double lat, lon;
        const char* locator;
    };
    const Row rows[] = {
        {41.729166, -72.708333, "FN31PR"}, {32.3, -110.8, "DM42OH"}, {0, 0, "JJ00AA"},
        {90, 180, "SS00AA"}, {-90, -180, "AA00AA"}, {-33.9, 151.2, "QF56OC"},
        {52.52, 13.405, "JO62QM"},
    };
    for (const Row& r : rows)
        EXPECT_EQ(TRigkit::LatLongToLocator(r.lat, r.lon), r.locator) << r.lat << ", " << r.lon;
    EXPECT_EQ(TRigkit::LatLongToLocator(at(41.729166, -72.708333)), "FN31PR");
}

TEST(Locator, RoundTripLandsInTheSameSubSquare)
{
    for (double lat = -89.5; lat < 90; lat += 7.3)
        for (double lon = -179.5; lon < 180; lon += 11.1) {
            const std::string loc = TRigkit::LatLongToLocator(lat, lon);
            const LatLon centre = TRigkit::LocatorToLatLong(loc);
            EXPECT_LE(std::fabs(centre.Latitude - lat), 1.0 / 48 + 1e-9) << loc;
            EXPECT_LE(std::fabs(centre.Longitude - lon), 1.0 / 24 + 1e-9) << loc;
            EXPECT_EQ(TRigkit::LatLongToLocator(centre), loc);
        }
}

TEST(GreatCircle, DistanceAndBearingBetweenLocators)
{
    // One degree of latitude on a 6367 km sphere: 6367 * pi / 180.
    EXPECT_NEAR(TRigkit::Distance("FN31", "FN32"), 111.125, 0.001);
    EXPECT_NEAR(TRigkit::Azimuth("FN31", "FN32"), 0, 1e-9);
    EXPECT_NEAR(TRigkit::Azimuth("FN32", "FN31"), 180, 1e-9);
    EXPECT_NEAR(TRigkit::Distance("FN31PR", "JO62QM"), 6222.7, 0.05);
    EXPECT_NEAR(TRigkit::Azimuth("FN31PR", "JO62QM"), 47.08, 0.005);
    EXPECT_NEAR(TRigkit::Azimuth("JO62QM", "FN31PR"), 296.09, 0.005);
}

TEST(GreatCircle, DistanceAgreesWithHaversine)
{
    struct Row {
        double lat1, lon1, lat2, lon2;
    };
    const Row rows[] = {
        {41.73, -72.71, 52.52, 13.38},  // Hartford - Berlin
        {32.3, -110.8, -33.9, 151.2},   // Tucson - Sydney, across the date line
        {0, 0, 0, 179},                 // along the equator
        {89, 0, -89, 0},                // nearly antipodal along a meridian
        {10, 10, 10.0001, 10.0001},     // a few metres
    };
    for (const Row& r : rows)
        EXPECT_NEAR(TRigkit::Distance(at(r.lat1, r.lon1), at(r.lat2, r.lon2)),
                    haversineKm(r.lat1, r.lon1, r.lat2, r.lon2), 1e-3)
            << r.lat1 << "," << r.lon1 << " - " << r.lat2 << "," << r.lon2;
}

TEST(GreatCircle, PlaceAndItselfAndAntipodes)
{
    const LatLon p = at(41.7291667, -72.7083333);
    EXPECT_EQ(TRigkit::Distance(p, p), 0);
    EXPECT_EQ(TRigkit::Azimuth(p, p), 0); // undefined; a fixed value
    EXPECT_NEAR(TRigkit::Distance(at(0, 0), at(0, 180)), 6367 * TRigkit::kPi, 1e-6);
    EXPECT_NEAR(TRigkit::Distance(at(0, 0), at(0, 90)), 6367 * TRigkit::kPi / 2, 1e-6); // x = 0
}

TEST(GreatCircle, BearingOnTheEquatorIsTheLimit)
{
    // Both places on the equator: e = 0, and the bearing is due east or west
    // instead of a division by zero.
    struct Row {
        LatLon a, b;
        double bearing;
    };
    const Row rows[] = {
        {at(0, 0), at(0, 10), 90},
        {at(0, 10), at(0, 0), 270},
        {at(0, 170), at(0, -170), 90},  // east across the date line
        {at(0, -170), at(0, 170), 270},
        {at(0, 0), at(0, 90), 90},      // x = 0 as well
    };
    for (const Row& r : rows)
        EXPECT_NEAR(TRigkit::Azimuth(r.a, r.b), r.bearing, 1e-9) << r.a.Longitude << " -> " << r.b.Longitude;
}

TEST(GreatCircle, BearingStaysInZeroTo360)
{
    for (double lon = -179; lon < 180; lon += 17)
        for (double lat = -80; lat <= 80; lat += 20) {
            const double b = TRigkit::Azimuth(at(41.7, -72.7), at(lat, lon));
            EXPECT_GE(b, 0);
            EXPECT_LT(b, 360);
        }
}

TEST(Dms, TextOfDegrees)
{
    struct Row {
        double value;
        const char* text;
    };
    const Row rows[] = {
        {12.75, "012:45:00.00"},
        {32.3, "032:18:00.00"},     // not 032:17:59.99: rounded before it is split
        {-110.8, "110:48:00.00"},   // the sign is dropped
        {45.123456, "045:07:24.44"},
        {0, "000:00:00.00"},
        {179.999999, "180:00:00.00"}, // rounding carries into the degrees
        {0.0000013, "000:00:00.00"},
        {0.0000014, "000:00:00.01"},
    };
    for (const Row& r : rows)
        EXPECT_EQ(TRigkit::RealtoDMS(r.value), r.text) << r.value;
}

TEST(Dms, ToDecimalDegrees)
{
    EXPECT_NEAR(TRigkit::DMStoReal("N41", "43", "45"), 41.7291667, 1e-7);
    EXPECT_NEAR(TRigkit::DMStoReal("S33", "54", "0"), -33.9, 1e-12);
    EXPECT_NEAR(TRigkit::DMStoReal("W110", "48", "0"), -110.8, 1e-12);
    EXPECT_NEAR(TRigkit::DMStoReal("E13", "22", "30.5"), 13.3751389, 1e-7);
    EXPECT_NEAR(TRigkit::DMStoReal("s33", "54", "0"), 33.9, 1e-12); // only upper-case letters turn the sign
    EXPECT_NEAR(TRigkit::DMStoReal("E13", "22", "30,5", ','), 13.3751389, 1e-7);
    for (auto parts : {std::array<const char*, 3>{"N4x", "0", "0"}, {"N41", "4.5", "0"}, {"N41", "1", "ten"},
                       {"", "1", "1"}, {"N41", "1", "30.5,"}})
        EXPECT_THROW(TRigkit::DMStoReal(parts[0], parts[1], parts[2]), ConvertError) << parts[0] << parts[1] << parts[2];
    EXPECT_THROW(TRigkit::DMStoReal("E13", "22", "30.5", ','), ConvertError);
}

TEST(Num, IntegerAndFraction)
{
    EXPECT_EQ(TRigkit::Num(12.75).ip, 12);
    EXPECT_DOUBLE_EQ(TRigkit::Num(12.75).fp, 0.75);
    EXPECT_EQ(TRigkit::Num(-12.75).ip, -12); // toward zero
    EXPECT_DOUBLE_EQ(TRigkit::Num(-12.75).fp, -0.75);
    EXPECT_THROW(TRigkit::Num(3e9), RbError);
}

TEST(SunTimes, DayOfYear)
{
    EXPECT_EQ(rigkit::dayOfYear(date(2024, 1, 1)), 1);
    EXPECT_EQ(rigkit::dayOfYear(date(2024, 2, 29, 23, 59)), 60);
    EXPECT_EQ(rigkit::dayOfYear(date(2024, 6, 21, 18)), 173);
    EXPECT_EQ(rigkit::dayOfYear(date(2023, 12, 31)), 365);
    EXPECT_EQ(rigkit::dayOfYear(date(2024, 12, 31)), 366);
    EXPECT_EQ(rigkit::dayOfYear(date(1900, 3, 1)), 60); // 1900 is no leap year
}

TEST(SunTimes, AgreeWithTheNoaaCalculatorWithinAMinute)
{
    // The NOAA solar calculator's times, rounded to the minute as it shows
    // them. They come from noaa_suntimes.py beside this file: the
    // calculator's own method (Meeus' solar coordinates in Julian centuries,
    // checked there against a root search of the sun's altitude), not the
    // fractional-year series under test. The series cut after its 2 gamma
    // terms missed London's and Anchorage's winter sunrise by 2 and 3
    // minutes and Reykjavik's summer sunset by 5.
    struct Row {
        const char* place;
        double lat, lon;
        TDateTime day, rise, noon, set;
    };
    const Row rows[] = {
        {"London", 51.5074, -0.1278, date(2024, 12, 21), date(2024, 12, 21, 8, 4), date(2024, 12, 21, 11, 59),
         date(2024, 12, 21, 15, 54)},
        {"Reykjavik", 64.1466, -21.9426, date(2024, 6, 21), date(2024, 6, 21, 2, 55), date(2024, 6, 21, 13, 30),
         date(2024, 6, 22, 0, 4)},
        {"Anchorage", 61.2181, -149.9003, date(2024, 12, 21), date(2024, 12, 21, 19, 15), date(2024, 12, 21, 21, 58),
         date(2024, 12, 22, 0, 42)},
        {"Helsinki", 60.1699, 24.9384, date(2024, 3, 20), date(2024, 3, 20, 4, 21), date(2024, 3, 20, 10, 28),
         date(2024, 3, 20, 16, 36)},
        {"Berlin", 52.52437, 13.41053, date(2024, 6, 21), date(2024, 6, 21, 2, 43), date(2024, 6, 21, 11, 8),
         date(2024, 6, 21, 19, 33)},
        {"Tucson", 32.3, -110.8, date(2024, 6, 21), date(2024, 6, 21, 12, 17), date(2024, 6, 21, 19, 25),
         date(2024, 6, 22, 2, 33)},
        {"Singapore", 1.29, 103.85, date(2024, 9, 22), date(2024, 9, 21, 22, 54), date(2024, 9, 22, 4, 57),
         date(2024, 9, 22, 11, 1)},
        {"Quito", -0.18, -78.47, date(2024, 3, 20), date(2024, 3, 20, 11, 18), date(2024, 3, 20, 17, 21),
         date(2024, 3, 20, 23, 24)},
        {"Sydney", -33.9, 151.2, date(2024, 1, 15), date(2024, 1, 14, 18, 59), date(2024, 1, 15, 2, 4),
         date(2024, 1, 15, 9, 9)},
        {"Cape Town", -33.9249, 18.4241, date(2024, 6, 21), date(2024, 6, 21, 5, 51), date(2024, 6, 21, 10, 48),
         date(2024, 6, 21, 15, 45)},
        {"Ushuaia", -54.8, -68.3, date(2024, 12, 21), date(2024, 12, 21, 7, 52), date(2024, 12, 21, 16, 32),
         date(2024, 12, 22, 1, 12)},
    };
    const double minute = 1.0 / 1440;
    for (const Row& r : rows) {
        const auto day = TRigkit::CalculateSolarTimes(r.lat, r.lon, r.day);
        ASSERT_EQ(day.daylight, TRigkit::Daylight::RisesAndSets) << r.place;
        EXPECT_NEAR(day.sunrise, r.rise, 1.01 * minute) << r.place;
        EXPECT_NEAR(day.solarNoon, r.noon, 1.01 * minute) << r.place;
        EXPECT_NEAR(day.sunset, r.set, 1.01 * minute) << r.place;
    }
}

TEST(SunTimes, EquinoxOnTheEquatorIsTwelveHoursAndSeven)
{
    // With the sun's radius and refraction (0.833 degrees) the sun is up
    // 2 x 0.833 / 15 h = 6.7 min longer than half a day where it climbs
    // straight up, and noon lies halfway between rising and setting.
    const auto day = TRigkit::CalculateSolarTimes(0, 0, date(2024, 3, 20));
    const double minutes = (day.sunset - day.sunrise) * 1440;
    EXPECT_NEAR(minutes, 12 * 60 + 6.7, 2.0);
    EXPECT_NEAR(day.solarNoon, (day.sunrise + day.sunset) / 2, 1.5 / 1440);
    // Noon at 0 degrees is 12:00 less the equation of time, about -7.5 min
    // on 20 March (the sun runs slow).
    EXPECT_NEAR((day.solarNoon - date(2024, 3, 20)) * 1440, 720 + 7.5, 1.5);
}

TEST(SunTimes, WorkedExampleAndTheTimeOfDayPlaysNoPart)
{
    TDateTime rise = 0, noon = 0, set = 0;
    // Sydney in January: sunrise at -301.5 minutes, truncated toward zero to
    // 18:59 of the day before (NOAA: 18:59, noon 02:04, sunset 09:09).
    ASSERT_TRUE(TRigkit::CalculateSolarTimes(-33.9, 151.2, date(2024, 1, 15), rise, noon, set));
    EXPECT_NEAR(rise, date(2024, 1, 14, 18, 59), 1e-9);
    EXPECT_NEAR(noon, date(2024, 1, 15, 2, 3), 1e-9);
    EXPECT_NEAR(set, date(2024, 1, 15, 9, 8), 1e-9);
    // The same day at 18:00 gives the same three times as at midnight.
    const auto midnight = TRigkit::CalculateSolarTimes(32.3, -110.8, date(2024, 6, 21));
    ASSERT_TRUE(TRigkit::CalculateSolarTimes(32.3, -110.8, date(2024, 6, 21, 18), rise, noon, set));
    EXPECT_EQ(rise, midnight.sunrise);
    EXPECT_EQ(noon, midnight.solarNoon);
    EXPECT_EQ(set, midnight.sunset);
    EXPECT_NEAR(rise, date(2024, 6, 21, 12, 17), 1.01 / 1440);
}

TEST(SunTimes, PolarDayAndNight)
{
    struct Row {
        double lat;
        TDateTime day;
        TRigkit::Daylight daylight;
    };
    const Row rows[] = {
        {69.65, date(2024, 6, 21), TRigkit::Daylight::AlwaysUp},    // Tromso, midnight sun
        {69.65, date(2024, 12, 21), TRigkit::Daylight::AlwaysDown}, // polar night
        {-77.85, date(2024, 12, 21), TRigkit::Daylight::AlwaysUp},  // McMurdo
        {90, date(2024, 6, 21), TRigkit::Daylight::AlwaysUp},       // the pole is taken as 89.8
        {-90, date(2024, 6, 21), TRigkit::Daylight::AlwaysDown},
    };
    for (const Row& r : rows) {
        const auto day = TRigkit::CalculateSolarTimes(r.lat, 18.96, r.day);
        EXPECT_EQ(day.daylight, r.daylight) << r.lat;
        EXPECT_TRUE(std::isfinite(day.solarNoon));
    }
    TDateTime rise = 0, noon = 0, set = 0;
    EXPECT_FALSE(TRigkit::CalculateSolarTimes(69.65, 18.96, date(2024, 6, 21), rise, noon, set));
}

} // namespace
