#pragma once
// "LC Filter Designer": a low, high, band pass or band stop of any order
// and any classic family, from its edges and impedances, of the order typed
// or the least that meets a mask (a stop-band edge and its attenuation).
// The prototypes are computed (rf/Prototype.h, rf/AllPolePrototypes.h,
// rf/EllipticPrototype.h) and transformed (rf/LcFilterDesign.h); this adds
// the checks and messages of the designer. SI units: ohms, hertz, henries.
#include "Circuit.h"
#include "LcFilterDesign.h"
#include "Outcome.h"

#include <optional>
#include <string>
#include <vector>

namespace lcdesigner {

enum class Family { Butterworth, Chebyshev, Bessel, Gaussian, Legendre, Elliptic };

enum class Field { Ripple, StopAtten, PassEdge, StopEdge, Order, SourceZ, LoadZ, Centre, Bandwidth, ResonatorL };

struct Input {
    rf::Response response = rf::Response::LowPass;
    Family family = Family::Chebyshev;
    rf::LadderForm form = rf::LadderForm::MinimumInductor;
    rf::BandPassForm bandPassForm = rf::BandPassForm::Lumped;
    double rippleDb = 0.1;           // Chebyshev and elliptic
    double stopDb = 40;              // the mask's attenuation; the elliptic's stop band
    double passEdgeHz = 0;           // low and high pass
    std::optional<double> stopEdgeHz; // the mask's stop-band edge, when one is given
    std::optional<int> order;        // none: the least order for the mask
    double sourceOhms = 50;
    double loadOhms = 50;
    double centreHz = 0;             // band pass and band stop
    double bandwidthHz = 0;
    double resonatorHenries = 0;     // a coupled-resonator band pass
};

struct Design {
    rf::Circuit circuit;
    int order = 0;
    bool orderFromMask = false;
    // The attenuation at the mask's stop-band edge and what it has beyond
    // the mask's, dB; none without a stop-band edge.
    std::optional<double> stopEdgeDb;
    std::optional<double> marginDb;
    std::vector<double> notchesHz; // an elliptic's transmission zeros, after the transformation
    std::string note;              // what the designer had to decide for the user, or empty
};

// The orders each family is made for.
int leastOrder(Family family);
int mostOrder(Family family);

Outcome<Design, Field> design(const Input& in);

} // namespace lcdesigner
