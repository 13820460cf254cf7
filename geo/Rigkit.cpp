#include "Rigkit.h"

#include "Errors.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <regex>

namespace {

using LatLon = TRigkit::LatLon;

double letterValue(char c, char base)
{
    return double(c - base);
}

std::string upper(std::string s)
{
    for (char& c : s)
        if (c >= 'a' && c <= 'z')
            c = char(c - 'a' + 'A');
    return s;
}

// The central angle of the law of cosines, x limited to [-1, 1] so that a
// place and itself give 0 rather than the arccosine of 1 + epsilon.
struct Arc {
    long double phi1, lambda1, phi2, lambda2;
    long double theta;
};

Arc centralAngle(const LatLon& a, const LatLon& b)
{
    Arc r{};
    r.phi1 = TRigkit::DegToRad(a.Latitude);
    r.lambda1 = TRigkit::DegToRad(a.Longitude);
    r.phi2 = TRigkit::DegToRad(b.Latitude);
    r.lambda2 = TRigkit::DegToRad(b.Longitude);
    double x = double(std::cos(r.lambda1 - r.lambda2) * std::cos(r.phi1) * std::cos(r.phi2)
                      + std::sin(r.phi1) * std::sin(r.phi2));
    x = std::clamp(x, -1.0, 1.0);
    if (x == 0) {
        r.theta = TRigkit::kPi / 2;
        return r;
    }
    r.theta = std::atan(std::fabs(std::sqrt(1.0L - (long double)x * x) / x));
    if (x < 0)
        r.theta = TRigkit::kPi - r.theta;
    return r;
}

// --- NOAA sun-time steps ---------------------------------------------------

constexpr double kYearFactor = 0.01721420632103996; // 2 pi / 365

double FractionalYear(int n)
{
    return (n - 1) * kYearFactor;
}

double FractionalYear(int n, int hour)
{
    return (n - 1 + hour / 24.0) * kYearFactor;
}

double EquationOfTime(double g) // minutes
{
    return 229.18 * (0.000075 + 0.001868 * std::cos(g) - 0.032077 * std::sin(g) - 0.014615 * std::cos(2 * g)
                     - 0.040849 * std::sin(2 * g));
}

// The whole series, to the 3 gamma terms: stopping at 2 gamma puts the
// declination up to 0.17 degrees off, which moves sunrise and sunset by
// several minutes at high latitudes (London in December, Reykjavik in June).
double SolarDeclination(double g) // radians
{
    return 0.006918 - 0.399912 * std::cos(g) + 0.070257 * std::sin(g) - 0.006758 * std::cos(2 * g)
        + 0.000907 * std::sin(2 * g) - 0.002697 * std::cos(3 * g) + 0.00148 * std::sin(3 * g);
}

// The hour angle's cosine; outside [-1, 1] the sun stays up (below -1) or
// down (above 1) all day, and the state says which.
double HourAngle(bool rising, double phi, double delta, TRigkit::Daylight& state)
{
    const double c = std::cos(TRigkit::DegToRad(90.833)) / (std::cos(phi) * std::cos(delta))
        - std::tan(phi) * std::tan(delta);
    if (c < -1 || c > 1) {
        state = c < -1 ? TRigkit::Daylight::AlwaysUp : TRigkit::Daylight::AlwaysDown;
        return 0;
    }
    const double ha = std::acos(c);
    return rising ? ha : -ha;
}

double riseOrSetMinutes(bool rising, int n, double phi, double L, TRigkit::Daylight& state)
{
    // Sunset's first estimate takes the next day's sun, as the model does.
    const double g0 = FractionalYear(rising ? n : n + 1);
    const double t0 = 720 + 4 * (L - TRigkit::RadToDeg(HourAngle(rising, phi, SolarDeclination(g0), state)))
        - EquationOfTime(g0);
    const double g1 = FractionalYear(n, int(std::trunc(t0 / 60)));
    return 720 + 4 * (L - TRigkit::RadToDeg(HourAngle(rising, phi, SolarDeclination(g1), state)))
        - EquationOfTime(g1);
}

double SunriseMinutes(int n, double phi, double L, TRigkit::Daylight& state)
{
    return riseOrSetMinutes(true, n, phi, L, state);
}

double SunsetMinutes(int n, double phi, double L, TRigkit::Daylight& state)
{
    return riseOrSetMinutes(false, n, phi, L, state);
}

double SolarNoonMinutes(int n, double L)
{
    const double g1 = FractionalYear(n, int(std::trunc(L / 15 + 12)));
    return 720 + 4 * L - EquationOfTime(g1);
}

TDateTime onDay(TDateTime date, double minutes)
{
    return std::trunc(date) + std::trunc(minutes) / 1440.0;
}

} // namespace

TRigkit::LocatorReading TRigkit::ReadLocator(const std::string& value)
{
    LocatorReading r;
    std::string s = upper(value);
    // Two letters alone name a field of 20 by 10 degrees, no place one can
    // compute from: shorter than a square is no locator.
    if (s.size() < 4) {
        r.completed = s;
        return r;
    }
    while (s.size() <= 5)
        s += 'L';
    r.completed = s;
    static const std::regex pattern("^[A-R]{2}[0-9]{2}[A-X]{2}$");
    if (!std::regex_match(s, pattern))
        return r;
    r.matched = true;
    r.place.Latitude = letterValue(s[1], 'A') * 10 - 90 + letterValue(s[3], '0') + letterValue(s[5], 'A') / 24
        + 1.0 / 48;
    r.place.Longitude = -(180 - letterValue(s[0], 'A') * 20 - letterValue(s[2], '0') * 2
                          - letterValue(s[4], 'A') / 12 - 1.0 / 24);
    return r;
}

std::string TRigkit::LatLongToLocator(double Latitude, double Longitude)
{
    double a = Longitude + 180;
    double c = Latitude + 90;
    const double F1 = std::trunc(a / 20);
    a = a - F1 * 20;
    const double F2 = std::trunc(c / 10);
    c = c - F2 * 10;
    const double S1 = std::trunc(a / 2);
    const double S2 = std::trunc(c);
    a = a - S1 * 2;
    c = c - S2;
    const double U1 = std::trunc(a * 12);
    const double U2 = std::trunc(c * 24);
    return {char('A' + int(F1)), char('A' + int(F2)), char('0' + int(S1)), char('0' + int(S2)),
            char('A' + int(U1)), char('A' + int(U2))};
}

double TRigkit::Distance(const LatLon& a, const LatLon& b)
{
    return double(kEarthRadiusKm * centralAngle(a, b).theta);
}

double TRigkit::Distance(const std::string& a, const std::string& b)
{
    const LatLon lb = LocatorToLatLong(b);
    const LatLon la = LocatorToLatLong(a);
    return Distance(la, lb);
}

double TRigkit::Azimuth(const LatLon& a, const LatLon& b)
{
    const Arc r = centralAngle(a, b);
    const long double o = std::sin(r.lambda2 - r.lambda1) * std::cos(r.phi2) * std::cos(r.phi1);
    const long double e = std::sin(r.phi2) - std::sin(r.phi1) * std::cos(r.theta);
    long double A;
    if (e == 0) {
        // |o / e| is infinite: the bearing is due east or west (nothing for a
        // place and itself).
        A = o > 0 ? kPi / 2 : o < 0 ? 3 * kPi / 2 : 0;
    } else {
        A = std::atan(std::fabs(o / e));
        if (e < 0)
            A = kPi - A;
        if (o < 0)
            A = -A;
        if (A < 0)
            A = A + 2 * kPi;
    }
    return RadToDeg(double(A));
}

double TRigkit::Azimuth(const std::string& a, const std::string& b)
{
    const LatLon lb = LocatorToLatLong(b);
    const LatLon la = LocatorToLatLong(a);
    return Azimuth(la, lb);
}

double TRigkit::DMStoReal(const std::string& deg, const std::string& min, const std::string& sec,
                          char decimalSeparator)
{
    const auto notNumber = [](const std::string& text) {
        return ConvertError("'" + text + "' is not a valid " + "number");
    };
    const auto integer = [&](const std::string& text) {
        int v = 0;
        const char* end = text.data() + text.size();
        const auto [p, ec] = std::from_chars(text.data(), end, v);
        if (text.empty() || ec != std::errc() || p != end)
            throw notNumber(text);
        return v;
    };
    if (deg.empty())
        throw notNumber(deg);
    const int D = integer(deg.substr(1));
    const int M = integer(min);
    // The seconds as a number with the given separator: blanks around, an
    // optional sign, digits with one separator, an optional exponent.
    std::string s = sec;
    const auto first = s.find_first_not_of(' ');
    const auto last = s.find_last_not_of(' ');
    s = first == std::string::npos ? std::string() : s.substr(first, last - first + 1);
    if (decimalSeparator != '.') {
        if (s.find('.') != std::string::npos)
            throw notNumber(sec);
        std::replace(s.begin(), s.end(), decimalSeparator, '.');
    }
    if (!s.empty() && s[0] == '+')
        s.erase(0, 1);
    double S = 0;
    const char* end = s.data() + s.size();
    const auto [p, ec] = std::from_chars(s.data(), end, S);
    if (s.empty() || ec != std::errc() || p != end || !std::isfinite(S))
        throw notNumber(sec);
    const double sign = (deg[0] == 'S' || deg[0] == 'W') ? -1.0 : 1.0;
    return (D + (M + S / 60) / 60) * sign;
}

std::string TRigkit::RealtoDMS(double value)
{
    if (!std::isfinite(value))
        throw RbError("Invalid floating point operation");
    // Rounded to the hundredth of a second before it is split, so 32.3
    // (32.29999... in binary) reads 32:18:00.00 rather than 32:17:59.99.
    const long long hundredths = std::llround(std::fabs(value) * 360000.0);
    const long long D = hundredths / 360000;
    const long long M = hundredths / 6000 % 60;
    const long long S = hundredths / 100 % 60;
    const long long H = hundredths % 100;
    char text[64];
    std::snprintf(text, sizeof text, "%.3lld:%.2lld:%.2lld.%.2lld", D, M, S, H);
    return text;
}

TRigkit::Numbers TRigkit::Num(double x)
{
    const double ip = std::trunc(x);
    if (!(ip >= -2147483648.0 && ip <= 2147483647.0))
        throw RbError("Invalid floating point operation");
    return {std::int32_t(ip), x - ip};
}

TRigkit::SolarDay TRigkit::CalculateSolarTimes(double dLatitude, double dLongitude, TDateTime dtDesiredDate)
{
    const int N = rigkit::dayOfYear(dtDesiredDate);
    double latitude = dLatitude;
    if (latitude >= -90 && latitude < -89.8)
        latitude = -89.8;
    else if (latitude > 89.8 && latitude <= 90)
        latitude = 89.8;
    const double phi = DegToRad(latitude);
    const double L = -dLongitude;

    SolarDay day;
    const double rise = SunriseMinutes(N, phi, L, day.daylight);
    const double set = SunsetMinutes(N, phi, L, day.daylight);
    day.solarNoon = onDay(dtDesiredDate, SolarNoonMinutes(N, L));
    if (day.daylight == Daylight::RisesAndSets) {
        day.sunrise = onDay(dtDesiredDate, rise);
        day.sunset = onDay(dtDesiredDate, set);
    }
    return day;
}

bool TRigkit::CalculateSolarTimes(double dLatitude, double dLongitude, TDateTime dtDesiredDate,
                                  TDateTime& dtSunrise, TDateTime& dtSolarNoon, TDateTime& dtSunset)
{
    const SolarDay day = CalculateSolarTimes(dLatitude, dLongitude, dtDesiredDate);
    dtSunrise = day.sunrise;
    dtSolarNoon = day.solarNoon;
    dtSunset = day.sunset;
    return day.daylight == Daylight::RisesAndSets;
}

namespace rigkit {

int dayOfYear(TDateTime value)
{
    // Civil date from a day count (H. Hinnant, "chrono-Compatible Low-Level
    // Date Algorithms"), counted here from 1 March of year 0.
    const long long days = (long long)std::floor(value) - 25569 + 719468; // 25569: 1970-01-01
    const long long era = (days >= 0 ? days : days - 146096) / 146097;
    const long long doe = days - era * 146097;
    const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100); // from 1 March
    const long long mp = (5 * doy + 2) / 153;
    const long long month = mp < 10 ? mp + 3 : mp - 9;
    const long long year = yoe + era * 400 + (month <= 2);
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    // Days before 1 March of this year: 59, or 60 in a leap year.
    return int(month <= 2 ? doy - 305 : doy + 59 + (leap ? 1 : 0) + 1);
}

} // namespace rigkit
