#pragma once
// Dimensions of a hentenna: a tall rectangular wire loop, fed through a
// horizontal matching section near its bottom.
//
// The loop is half a wavelength high and a sixth of a wavelength wide; the
// feed line starts about a tenth of a wavelength above the bottom, and the
// outside length is the loop's perimeter, 2 (H + W). The builder's figures
// in inches times MHz (5904, 1968, 1180) keep the dimensions that were cut
// and tuned on real antennas, so they are used as given rather than from c.
// SI units throughout: hertz in, metres out.
#include "Outcome.h"

namespace hentenna {

enum class Field { Frequency };

struct Values {
    double length = 0; // total outside length of the loop, m
    double height = 0; // H, m
    double width = 0;  // W, m
    double match = 0;  // S, the matching section above the bottom, m
};

// unit: the length the results are shown in, in metres (an inch, a metre),
// so that a dimension too large or too small to show is refused.
Outcome<Values, Field> compute(double frequency, double unit);

} // namespace hentenna
