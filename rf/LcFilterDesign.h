#pragma once
// LC filters of any order from a low-pass prototype ladder: the low-pass
// itself scaled to its edge and impedance, the high-pass, band-pass and
// band-stop by the classic frequency transformations, in either dual form,
// and the narrow-band coupled-resonator band-passes hams build (top-C and
// top-L coupled, every resonator's inductor one value). The order a mask
// needs, and the prototypes between unequal terminations. SI units.
#include "Circuit.h"
#include "Prototype.h"

#include <optional>

namespace rf {

enum class Response { LowPass, HighPass, BandPass, BandStop };
// Minimum-inductor: a shunt capacitor first; minimum-capacitor: a series
// inductor first (the dual ladder).
enum class LadderForm { MinimumInductor, MinimumCapacitor };
enum class BandPassForm { Lumped, TopCCoupled, TopLCoupled };

// Coupled resonators beyond this fractional bandwidth drift from their
// prototype: the couplings and the end matching are right at the centre
// only, and move with the frequency across the pass band. Up to 15 % three
// and five resonators keep their centre within about 1 % and their -3 dB
// width within 4 %; both errors grow as the square of the bandwidth.
inline constexpr double kMostCoupledFractionalBandwidth = 0.15;

// An all-pole prototype as a ladder: 1 ohm source, 1 rad/s, a shunt
// capacitor first, load g(n+1) ohms (its resistance, or after a series
// inductor its conductance's inverse, as Prototype.h has it).
Circuit prototypeLadder(const LowPassPrototype& prototype);

struct LcRequest {
    Response response = Response::LowPass;
    LadderForm form = LadderForm::MinimumInductor;
    BandPassForm bandPassForm = BandPassForm::Lumped; // band-pass only
    double sourceOhms = 50;
    double edgeHz = 0;      // low- and high-pass: the pass band's edge
    double centreHz = 0;    // band-pass and band-stop: the geometric centre
    double bandwidthHz = 0; // and the width between the pass band's edges
    double resonatorHenries = 0; // a coupled-resonator band-pass's inductors
};

// The filter from a normalised prototype ladder (prototypeLadder, or an
// elliptic one); the load is the prototype's, scaled with the source. Any
// ladder of inductors, capacitors and two-part arms transforms branch by
// branch: impedances times sourceOhms; low-pass s -> s / wc; high-pass
// s -> wc / s (an L becomes a C, a trap's L || C a C || L); band-pass
// s -> (s^2 + w0^2) / (s B) (a series L becomes a series L-C, a shunt C a
// shunt tank); band-stop s -> s B / (s^2 + w0^2) (a series L becomes a
// tank in series, a shunt C a series L-C to ground). Under either band
// transformation a series trap L || C becomes a series L-C across a tank
// (Joint::SeriesAcrossParallel): the band-pass's from its L and C in that
// order, the band-stop's from its C and L. MinimumCapacitor is
// the dual ladder of the same response, a series inductor first and each
// trap a series L-C to ground; its load is the inverse of the prototype's
// at 1 ohm. Each pair of a branch lists its inductor first; parts are renamed
// C1, L1, C2 ... from the source.
//
// Coupled-resonator band-passes (TopCCoupled, TopLCoupled) take an
// all-pole prototype in either form and ignore LcRequest::form: n shunt tanks,
// each inductor resonatorHenries, coupled by series capacitors (or
// inductors) with k(i,i+1) = FBW / sqrt(g_i g_(i+1)), each tank's capacitor
// reduced by what the couplings put across it; the ends reach their
// external Q g0 g1 / FBW and g_n g_(n+1) / FBW through a series capacitor
// from the source and to the load, worked as a series R-C turned parallel
// at the centre (narrow band: exact at the centre only).
//
// None where the request cannot be met: a bandwidth not below twice the
// centre; a prototype with traps in the MinimumCapacitor form under the
// band-pass or band-stop transform (each shunt trap would become a tank in
// series with a series L-C to ground, which no branch holds); a coupled form wider than 15 % of its centre (up to there
// the centre stays within about 1 % and the -3 dB width within 4 % of the
// design, for 3 and 5 resonators; beyond, both drift as the square of the
// bandwidth, the couplings and end matches being right at the centre only),
// with a prototype that has traps or fewer than two elements, with a part
// that comes out negative (an inductor whose reactance is too high for the
// source to load it through a capacitor, or one whose reactance is so low
// that the end's parallel resistance would be below the source's), or a
// resonator inductance that is not above zero.
std::optional<Circuit> lcFilter(const Circuit& prototype, const LcRequest& wanted);

// Butterworth and Chebyshev between a source of 1 ohm and a load of
// loadOhms (Takahasi's closed forms, as Matthaei, Young and Jones give
// them): prototypeLadder of the result, a shunt capacitor first, ends in
// loadOhms; the transducer gain is the family's times the mismatch at DC.
// None where the family cannot reach that load at that order in this form:
// an even order ends in a series inductor and reaches only loads below the
// source (a Chebyshev's not above tanh^2(beta / 4), bounded by its ripple).
// A load R above the source at an even order is the MinimumCapacitor form of
// the prototype for 1 / R.
std::optional<LowPassPrototype> butterworthBetween(int order, double loadOhms);
std::optional<LowPassPrototype> chebyshevBetween(int order, double rippleDb, double loadOhms);

// The least order of Butterworth or Chebyshev whose attenuation at
// stopEdge (times the pass-band edge, above 1; for a band-pass or
// band-stop the ratio after the transformation) reaches stopDb; none above
// maxOrder.
std::optional<int> leastButterworthOrder(double stopEdge, double stopDb, int maxOrder = 30);
std::optional<int> leastChebyshevOrder(double rippleDb, double stopEdge, double stopDb, int maxOrder = 30);

// The low-pass ratio a band-pass's (or band-stop's) stop-band edge stands
// for after the transformation: |f/f0 - f0/f| f0 / B, or its inverse for a
// band-stop. A low-pass's is stopHz / centreHz and a high-pass's
// centreHz / stopHz, centreHz then being the edge.
double lowPassEquivalent(Response response, double centreHz, double bandwidthHz, double stopHz);

} // namespace rf
