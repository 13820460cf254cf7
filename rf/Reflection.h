#pragma once
// An impedance seen as a reflection against a reference, and what is read
// from a reflection: one place for every subsystem (filters, matching
// networks, the Smith chart, the antenna analysis).
#include <complex>

namespace rf {

using Complex = std::complex<double>;

// Gamma = (Z - Z0) / (Z + Z0) against a real reference Z0 (Pozar eq. 2.35).
Complex reflection(Complex z, double z0);

// The impedance of a reflection: Z = Z0 (1 + Gamma) / (1 - Gamma).
Complex impedance(Complex gamma, double z0);

// The standing-wave ratio (1 + |Gamma|) / (1 - |Gamma|) (Pozar eq. 2.41);
// infinity for |Gamma| >= 1.
double swr(Complex gamma);

// Where a quantity crosses level between two samples (x1, y1) and (x2, y2),
// on the straight line through them: a band edge between two points of a
// sweep. No clamping: a level outside y1..y2 gives an x outside x1..x2.
double crossing(double x1, double y1, double x2, double y2, double level);

} // namespace rf
