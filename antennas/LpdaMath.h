#pragma once
// A log-periodic dipole array from its band, the diameter of its shortest
// element, its feed impedance, the taper tau and the relative spacing sigma
// (Carrel's design procedure): the bandwidth figures, the number of
// elements, every element length and spacing, the terminating stub, the
// shortest element's average characteristic impedance and the impedance the
// feeder connecting the elements must have. SI units: hertz, metres, ohms.
#include "Outcome.h"

#include <vector>

namespace lpda {

enum class Field { LowestFrequency, HighestFrequency, Impedance, Diameter };

struct Input {
    double f1 = 0;       // lowest frequency
    double fn = 0;       // highest frequency
    double zo = 50;      // characteristic input impedance Zc,in
    double diameter = 0; // of the shortest element
    double diameterUnit = 1e-3; // the unit the diameter was typed in, in metres
    double taper = 0.85;
    double spacing = 0.068;
};

struct Element {
    double length = 0;  // the dipole, tip to tip
    double spacing = 0; // from the previous, longer element; 0 for the first
};

struct Design {
    double bandwidth = 0;      // B = fn / f1
    double optimalSpacing = 0; // sigma for the most gain at this taper
    double cotAlpha = 0;       // cotangent of the apex half-angle
    double activeBandwidth = 0;    // Bar
    double structureBandwidth = 0; // Bs
    int n = 0;
    std::vector<Element> elements; // n of them, the longest first
    double stub = 0;               // terminating stub, an eighth of the longest wavelength
    double zcn = 0;                // average characteristic impedance of the shortest element
    double feederImpedance = 0;    // Zc,feed

    double boom() const;        // sum of the spacings
    double totalLength() const; // sum of the element lengths
};

// A design needs at least one element; more than this many would only come
// from mistyped frequencies.
constexpr int kMaxElements = 1000;

// sigma_opt = 0.243 tau - 0.051, the line of greatest directivity.
double optimalSpacing(double taper);

Outcome<Design, Field> design(const Input& in);

} // namespace lpda
