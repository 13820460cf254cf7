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

// The band the design holds in: its 12.5 mm elements stay thin beside the
// wavelength (under about 1 %) up to the 70 cm band; above, NEC-2 finds the
// beam firing backwards (at 1296 MHz) and the scaled lengths no longer make
// this antenna. The 160 m band is its lowest.
inline constexpr double kLowestHz = 1.8e6;
inline constexpr double kHighestHz = 450e6;

// unit: the length the results are shown in, in metres (a foot, a metre),
// so that a dimension too large or too small to show is refused.
Outcome<Values, Field> compute(double frequency, double unit);

} // namespace yagi
