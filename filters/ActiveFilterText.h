#pragma once
// How the active filter designer writes its component values: on the panel
// in pF / nF / uF and Ω / KΩ with two decimals but at least three
// significant digits (the user's decimal separator), in the exported
// schematic with the simulator's scale letters and always a point.
#include <QString>

namespace activefiltertext {

// Up to 100 pF in pF, up to 100 nF in nF, above in uF ("10.00 nF", "0.220 uF").
QString shownCapacitor(double farads);
// Below 1000 Ω in Ω, from there in KΩ ("69.35 KΩ").
QString shownResistor(double ohms);

// The same ranges with the letters p, n, u ("100.00p", "0.15n").
QString exportedCapacitor(double farads);
// Below 1000 Ω the whole ohms ("999"), from there kilohms with one decimal ("1.0K").
QString exportedResistor(double ohms);

} // namespace activefiltertext
