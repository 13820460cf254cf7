#pragma once
// A low-pass / high-pass duplexer: both ladders share the corner frequency
// and impedance and are built from the same singly terminated Butterworth
// prototype g1 ... gn (Zverev, Handbook of Filter Synthesis; the other branch
// looks like an open or a short to each ladder outside its own band).
// Position k gives Lk and Ck. Odd k: Lk = gk R / w in series in the low
// pass, Ck = 1 / (gk R w) in series in the high pass. Even k: Ck = gk / (R w)
// shunt in the low pass, Lk = R / (gk w) shunt in the high pass. Every
// position resonates at the corner: Lk Ck = 1 / w^2.
#include "Outcome.h"

#include <vector>

namespace duplexer {

enum class Field { Frequency, Impedance };

struct Position {
    double l = 0; // H
    double c = 0; // F
};

// g1 ... gn for 3, 5, 7 or 9 poles, as rounded in the builder's table; empty
// for any other count.
const std::vector<double>& prototype(int poles);

// Positions 1 ... n.
Outcome<std::vector<Position>, Field> design(const std::vector<double>& g, double frequency, double impedance);

} // namespace duplexer
