#pragma once
// Elliptic (Cauer) low-pass prototypes computed from their ripple and
// stop-band attenuation, any order from 2 to 15: the poles and transmission
// zeros from the Jacobi elliptic functions, the ladder by Darlington
// synthesis with the zeros extracted one by one as parallel L-C traps in the
// series arms. Even orders are the usual modified type (the highest zero
// moved to infinity), so that both ends are terminated equally.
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
// stop-band attenuation not above the ripple.
std::optional<EllipticPrototype> ellipticPrototype(int order, double rippleDb, double stopDb);

// The least order whose stop band reaches stopDb by stopEdge (times the
// ripple's edge, above 1); none beyond kMostEllipticOrder.
std::optional<int> leastEllipticOrder(double rippleDb, double stopDb, double stopEdge);

} // namespace rf
