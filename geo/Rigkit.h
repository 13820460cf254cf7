#pragma once
// Geodesy and sun-time arithmetic: Maidenhead locators, great-circle distance
// and initial bearing on a spherical earth (radius 6367 km), degree/minute/
// second texts, and the UTC times of sunrise, solar noon and sunset from the
// NOAA approximation ("General Solar Position Calculations", NOAA Global
// Monitoring Division: fractional year, equation of time, declination, hour
// angle of the 90.833 degree zenith).
//
// Degrees north and east positive; kilometres; bearings clockwise from true
// north in [0, 360); date-times in days since 30 December 1899, in UTC.
#include <cstdint>
#include <string>

using TDateTime = double;

struct TRigkit {
    struct LatLon {
        double Latitude = 0;
        double Longitude = 0;
        std::string County; // carried along, never read here
        bool Valid = false; // carried along, never read here
    };

    struct Numbers {
        std::int32_t ip = 0;
        double fp = 0;
    };

    // A locator as read: the place (the centre of its sub-square), whether
    // the text is a locator, and the text as completed ("FN31" -> "FN31LL").
    struct LocatorReading {
        LatLon place;
        bool matched = false;
        std::string completed;
    };

    enum class Daylight { RisesAndSets, AlwaysUp, AlwaysDown };

    struct SolarDay {
        TDateTime sunrise = 0;
        TDateTime solarNoon = 0;
        TDateTime sunset = 0;
        // Polar day or night: sunrise and sunset then have no value.
        Daylight daylight = Daylight::RisesAndSets;
    };

    static constexpr double kEarthRadiusKm = 6367.0;
    static constexpr double kPi = 3.1415926535897932385;

    // A four-character locator means its middle sub-square "LL". Text that
    // is no locator, fewer than four characters included, gives (0, 0) and
    // matched = false; the caller warns.
    static LocatorReading ReadLocator(const std::string& value);
    static LatLon LocatorToLatLong(const std::string& value) { return ReadLocator(value).place; }

    // Expects -180 <= Longitude < 180 and -90 <= Latitude < 90.
    static std::string LatLongToLocator(double Latitude, double Longitude);
    static std::string LatLongToLocator(const LatLon& ll) { return LatLongToLocator(ll.Latitude, ll.Longitude); }

    static double Distance(const LatLon& a, const LatLon& b);
    static double Distance(const std::string& a, const std::string& b);
    // On the equator, or with both places on one meridian's great circle, the
    // bearing is the limit of the two-argument arctangent: 90 or 270 degrees
    // east or west, 0 for a place and itself.
    static double Azimuth(const LatLon& a, const LatLon& b);
    static double Azimuth(const std::string& a, const std::string& b);

    static double DegToRad(double value) { return value * kPi / 180.0; }
    static double RadToDeg(double value) { return value * 180.0 / kPi; }

    // deg: a hemisphere letter, then whole degrees; "S" and "W" are negative.
    // sec uses decimalSeparator. Raises ConvertError on a part that is not a number.
    static double DMStoReal(const std::string& deg, const std::string& min, const std::string& sec,
                            char decimalSeparator = '.');
    // "ddd:mm:ss.hh" of |value|, rounded to the hundredth of a second shown.
    static std::string RealtoDMS(double value);

    // Raises RbError when trunc(x) does not fit 32 bits.
    static Numbers Num(double x);

    static SolarDay CalculateSolarTimes(double dLatitude, double dLongitude, TDateTime dtDesiredDate);
    // The same with the three times as out-values; false for polar day or night.
    static bool CalculateSolarTimes(double dLatitude, double dLongitude, TDateTime dtDesiredDate,
                                    TDateTime& dtSunrise, TDateTime& dtSolarNoon, TDateTime& dtSunset);
};

namespace rigkit {

// Day of the year (1 January = 1) of a date-time's calendar day.
int dayOfYear(TDateTime value);

} // namespace rigkit
