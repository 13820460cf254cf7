#pragma once
// Normalised low-pass prototypes of LC ladders between resistive
// terminations: element values g1 ... gn for a 1 ohm source and a cut-off of
// 1 rad/s (g1 the element next to the source, shunt capacitor and series
// inductor alternately, or the dual ladder), and g(n+1), the load: its
// resistance over the source's after a shunt capacitor, its conductance
// (times the source's resistance) after a series inductor.
//
// Closed forms: Matthaei, Young and Jones, Microwave Filters,
// Impedance-Matching Networks, and Coupling Structures, section 4.05
// (Butterworth, and the Chebyshev recursion with beta, gamma, a_k, b_k).
// The designers' fifth-order rows are kept as the handbooks print them
// (sources at each row), not computed, so what the designers show stays
// what they have always shown.
#include <array>
#include <cstddef>
#include <optional>
#include <vector>

namespace rf {

struct LowPassPrototype {
    std::vector<double> g; // g1 ... gn
    double load = 1;       // g(n+1)
};

// Maximally flat, 3 dB down at the cut-off: g_k = 2 sin((2k - 1) pi / 2n),
// load 1. None for an order below 1.
std::optional<LowPassPrototype> butterworth(int order);

// Equal ripple of rippleDb (dB) in the pass band, the cut-off at the
// ripple's edge. An odd order is equally terminated (load 1); an even one
// needs g(n+1) = coth^2(beta / 4), above 1 (the mismatch that gives the
// ripple at DC). None for an order below 1, or a ripple that is not above zero
// or not finite.
std::optional<LowPassPrototype> chebyshev(int order, double rippleDb);

// The pass-band ripples and stop-band depths the designers offer.
enum class Ripple { Db001, Db0044, Db02 };  // 0.01, 0.044, 0.2 dB
enum class StopBand { Db40, Db50, Db60 };   // 40, 50, 60 dB, elliptic only
double rippleDb(Ripple ripple);

// Fifth-order, equally terminated: g1 ... g5 from the source side.
using FifthOrder = std::array<long double, 5>;
FifthOrder fifthOrderChebyshev(Ripple ripple);
FifthOrder fifthOrderButterworth();
// Maximally flat delay, g1 = 0.1743 the smallest, next to the source.
FifthOrder fifthOrderBessel();

// Fifth-order elliptic (Cauer) low-pass, shunt capacitor first: k1 ... k7
// are C1, L1, C2 (across L1), C3, L2, C4 (across L2), C5.
using EllipticFifthOrder = std::array<long double, 7>;
EllipticFifthOrder fifthOrderElliptic(Ripple ripple, StopBand stop);
// One fixed set, offered as "optimal" beside the table.
EllipticFifthOrder fifthOrderEllipticOptimal();

// A row for a designer that works in double (each entry the double its
// printed digits give).
template <std::size_t N>
std::array<double, N> inDouble(const std::array<long double, N>& row)
{
    std::array<double, N> d{};
    for (std::size_t k = 0; k < N; ++k)
        d[k] = double(row[k]);
    return d;
}

} // namespace rf
