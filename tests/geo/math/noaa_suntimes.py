#!/usr/bin/env python3
"""Sunrise, solar noon and sunset in UTC by the NOAA solar calculator's own
method (J. Meeus, "Astronomical Algorithms": the sun's geometric mean
longitude and anomaly, equation of centre, apparent longitude, corrected
obliquity, declination and equation of time in Julian centuries from J2000,
the 90.833 degree zenith, and a second pass at the first estimate's instant).

This is a different model from the program's fractional-year series; the
tests of the sun times take their expected minutes from it.

    python3 noaa_suntimes.py LAT LON YYYY-MM-DD
"""
import math
import sys


def julian_day(y, m, d):
    if m <= 2:
        y -= 1
        m += 12
    a = y // 100
    b = 2 - a + a // 4
    return math.floor(365.25 * (y + 4716)) + math.floor(30.6001 * (m + 1)) + d + b - 1524.5


def sun(t):
    """Declination (degrees) and equation of time (minutes) at t Julian centuries."""
    l0 = (280.46646 + t * (36000.76983 + 0.0003032 * t)) % 360
    m = 357.52911 + t * (35999.05029 - 0.0001537 * t)
    e = 0.016708634 - t * (0.000042037 + 0.0000001267 * t)
    mr = math.radians(m)
    c = (math.sin(mr) * (1.914602 - t * (0.004817 + 0.000014 * t))
         + math.sin(2 * mr) * (0.019993 - 0.000101 * t) + math.sin(3 * mr) * 0.000289)
    true_long = l0 + c
    omega = 125.04 - 1934.136 * t
    app_long = true_long - 0.00569 - 0.00478 * math.sin(math.radians(omega))
    seconds = 21.448 - t * (46.815 + t * (0.00059 - t * 0.001813))
    eps0 = 23 + (26 + seconds / 60) / 60
    eps = eps0 + 0.00256 * math.cos(math.radians(omega))
    decl = math.degrees(math.asin(math.sin(math.radians(eps)) * math.sin(math.radians(app_long))))
    y = math.tan(math.radians(eps) / 2) ** 2
    l0r = math.radians(l0)
    eqt = (y * math.sin(2 * l0r) - 2 * e * math.sin(mr) + 4 * e * y * math.sin(mr) * math.cos(2 * l0r)
           - 0.5 * y * y * math.sin(4 * l0r) - 1.25 * e * e * math.sin(2 * mr))
    return decl, 4 * math.degrees(eqt)


def centuries(jd):
    return (jd - 2451545.0) / 36525.0


def hour_angle(lat, decl):
    latr, dr = math.radians(lat), math.radians(decl)
    arg = math.cos(math.radians(90.833)) / (math.cos(latr) * math.cos(dr)) - math.tan(latr) * math.tan(dr)
    return math.degrees(math.acos(arg))


def rise_set_utc(rising, jd, lat, lon):
    def once(at):
        decl, eqt = sun(centuries(at))
        ha = hour_angle(lat, decl)
        if not rising:
            ha = -ha
        return 720 - 4 * (lon + ha) - eqt
    first = once(jd)
    return once(jd + first / 1440)


def noon_utc(jd, lon):
    first = 720 - 4 * lon - sun(centuries(jd - lon / 360))[1]
    return 720 - 4 * lon - sun(centuries(jd + first / 1440))[1]


def text(minutes):
    day = math.floor(round(minutes) / 1440)
    m = round(minutes) - day * 1440
    return "%02d:%02d%s (%.2f min)" % (m // 60, m % 60, {0: "", -1: " the day before", 1: " the next day"}[day], minutes)


if __name__ == "__main__":
    lat, lon = float(sys.argv[1]), float(sys.argv[2])
    y, m, d = (int(p) for p in sys.argv[3].split("-"))
    jd = julian_day(y, m, d)
    print("sunrise", text(rise_set_utc(True, jd, lat, lon)))
    print("noon   ", text(noon_utc(jd, lon)))
    print("sunset ", text(rise_set_utc(False, jd, lat, lon)))
