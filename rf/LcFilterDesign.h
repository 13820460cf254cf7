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

// An all-pole prototype as a ladder: 1 ohm source, 1 rad/s, a shunt
// capacitor first, load g(n+1) ohms (its resistance, or after a series
// inductor its conductance's inverse, as Prototype.h has it).
Circuit prototypeLadder(const LowPassPrototype& prototype);

struct LcSpec {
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
// elliptic one); the load is the prototype's, scaled with the source. None
// where the spec cannot be met (a bandwidth not below twice the centre, a
// coupled form whose coupling capacitors or inductors come out negative,
// a resonator inductance that is not above zero).
std::optional<Circuit> lcFilter(const Circuit& prototype, const LcSpec& spec);

// Butterworth and Chebyshev between a source of 1 ohm and a load of
// loadOhms (Takahasi's closed forms, as Matthaei, Young and Jones give
// them); none where the family cannot reach that load at that order (an even
// Chebyshev's load is bounded by its ripple).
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
// band-stop.
double lowPassEquivalent(Response response, double centreHz, double bandwidthHz, double stopHz);

} // namespace rf
