#pragma once
// Elliptic (Cauer) low-pass prototypes computed from their ripple and
// stop-band attenuation, any order from 2 to 15: the poles and transmission
// zeros from the Jacobi elliptic functions, the ladder by Darlington
// synthesis with the zeros extracted one by one as parallel L-C traps in the
// series arms. Even orders are the usual modified type c (the highest zero
// moved to infinity and the lowest reflection zero to DC), so that both ends
// are terminated equally; they fall as 1/w^2 beyond their last notch.
#include "Circuit.h"

#include <optional>
#include <vector>

namespace rf {

inline constexpr int kLeastEllipticOrder = 2;
inline constexpr int kMostEllipticOrder = 15;

struct EllipticPrototype {
    // 1 ohm at both ends, the ripple's edge at 1 rad/s (values in F and H):
    // shunt capacitors and series arms of an inductor with its trap's
    // capacitor across it (Joint::Parallel, the inductor first), from the
    // source; the last arm or shunt capacitor at the load.
    Circuit ladder;
    std::vector<double> notchesRadPerS; // the transmission zeros, rising
    double stopEdgeRadPerS = 0;         // where stopDb is first reached
    double rippleDb = 0;
    double stopDb = 0;                  // the least attenuation beyond the edge
};

// None outside the orders above, or for a ripple not in (0, 3] dB or a
// stop-band attenuation not above the ripple; none too where the ladder
// would need a negative part: an odd order with a shallow stop band and a
// small ripple (10 dB with 0.1 dB or less; 20 to 30 dB with 0.01 dB or less
// from the seventh order on), or a transition band of a few parts in 1e9.
std::optional<EllipticPrototype> ellipticPrototype(int order, double rippleDb, double stopDb);

// The least order whose stop band reaches stopDb by stopEdge (times the
// ripple's edge, above 1) and whose ladder exists; none beyond
// kMostEllipticOrder.
std::optional<int> leastEllipticOrder(double rippleDb, double stopDb, double stopEdge);

} // namespace rf
