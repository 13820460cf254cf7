#pragma once
// How the active filter designer writes its component values: on the panel
// in pF / nF / uF / mF and Ω with its prefixes (KΩ, MΩ, ...), two decimals
// but at least three significant digits, in the user's locale; in the
// exported schematic with the simulator's scale letters p, n, u and K and
// always a point.
#include <QString>

namespace activefiltertext {

// "10.00 nF", "0.220 uF", "9100.00 mF" (see activefilter::shownCapacitorUnit).
QString shownCapacitor(double farads);
// "999.90 Ω", "69.35 KΩ", "15.92 GΩ" (see activefilter::shownResistorUnit).
QString shownResistor(double ohms);

// Up to 100 pF in pF, up to 100 nF in nF, above in uF ("100.00p", "0.15n").
QString exportedCapacitor(double farads);
// Below 1000 Ω the whole ohms ("999"), from there kilohms with one decimal ("1.0K").
QString exportedResistor(double ohms);

} // namespace activefiltertext
