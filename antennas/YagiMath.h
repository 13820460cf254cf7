#pragma once
// A four-element wide-band Yagi (reflector, driven element, two directors)
// scaled to a frequency: every length and spacing is the design's figure in
// metres times MHz divided by the frequency. The design was optimised for
// elements of 12.5 mm average diameter. SI units: hertz in, metres out.
#include "Outcome.h"

namespace yagi {

enum class Field { Frequency };

struct Values {
    double reflector = 0;
    double driven = 0;
    double director1 = 0;
    double director2 = 0;
    double d1 = 0; // reflector to driven element
    double d2 = 0; // driven element to director 1
    double d3 = 0; // director 1 to director 2
    double boom() const { return d1 + d2 + d3; }
};

// The bands the design holds in: its 12.5 mm elements stay thin beside the
// wavelength (0.6 % of it at 148 MHz) up to the 2 m band, where NEC-2 finds
// SWR 1.4 and 14 dB front-to-back. Above it the scaled lengths no longer make
// this antenna: SWR 4 at 222 MHz, 38 at 435 MHz, and at 1296 MHz a beam
// firing backwards. The 160 m band is its lowest.
inline constexpr double kLowestHz = 1.8e6;
inline constexpr double kHighestHz = 148e6;

// unit: the length the results are shown in, in metres (a foot, a metre),
// so that a dimension too large or too small to show is refused.
Outcome<Values, Field> compute(double frequency, double unit);

} // namespace yagi
