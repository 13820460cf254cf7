#include "LcDesignerMath.h"

#include "AllPolePrototypes.h"
#include "EllipticPrototype.h"
#include "ExactText.h"
#include "TwoPort.h"
#include "Units.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>
#include <numbers>
#include <tuple>
#include <utility>

namespace lcdesigner {

namespace {

using Problem = InputProblem<Field>;

const char* familyName(Family family)
{
    switch (family) {
    case Family::Butterworth:
        return "Butterworth";
    case Family::Chebyshev:
        return "Chebyshev";
    case Family::Bessel:
        return "Bessel";
    case Family::Gaussian:
        return "Gaussian";
    case Family::Legendre:
        return "Legendre";
    case Family::Elliptic:
        return "Elliptic";
    }
    return "";
}

// The equally terminated all-pole prototype of a family, as computed.
std::optional<rf::LowPassPrototype> computedPrototype(Family family, int order, double rippleDb)
{
    switch (family) {
    case Family::Butterworth:
        return rf::butterworth(order);
    case Family::Chebyshev:
        return rf::chebyshev(order, rippleDb);
    case Family::Bessel:
        return rf::bessel(order);
    case Family::Gaussian:
        return rf::gaussian(order);
    case Family::Legendre:
        return rf::legendre(order);
    case Family::Elliptic:
        break;
    }
    return std::nullopt;
}

// The synthesised prototypes take milliseconds in quadruple precision and
// depend on their order (and ripple) alone: each is made once, however often
// a design of it is made again.
std::optional<rf::LowPassPrototype> equalPrototype(Family family, int order, double rippleDb)
{
    if (family == Family::Butterworth || family == Family::Chebyshev)
        return computedPrototype(family, order, rippleDb);
    static std::mutex guard;
    static std::map<std::pair<Family, int>, std::optional<rf::LowPassPrototype>> made;
    const std::lock_guard lock(guard);
    const auto key = std::make_pair(family, order);
    auto at = made.find(key);
    if (at == made.end())
        at = made.emplace(key, computedPrototype(family, order, rippleDb)).first;
    return at->second;
}

std::optional<rf::EllipticPrototype> ellipticFor(int order, double rippleDb, double stopDb)
{
    static std::mutex guard;
    static std::map<std::tuple<int, double, double>, std::optional<rf::EllipticPrototype>> made;
    const std::lock_guard lock(guard);
    const auto key = std::make_tuple(order, rippleDb, stopDb);
    auto at = made.find(key);
    if (at == made.end()) {
        // A few recent designs are plenty: the user moves one figure at a time.
        if (made.size() > 64)
            made.clear();
        at = made.emplace(key, rf::ellipticPrototype(order, rippleDb, stopDb)).first;
    }
    return at->second;
}

// A normalised ladder's attenuation (dB) at w rad/s.
double attenuationAt(const rf::Circuit& ladder, double w)
{
    return -rf::decibels(rf::sParameters(ladder, w / units::kTwoPi).s21);
}

// The low-pass ratio of the mask's stop-band edge (above 1 when it lies in
// the stop band), or none where it lies in the pass band.
std::optional<double> stopRatio(const Input& in)
{
    const double stop = *in.stopEdgeHz;
    double ratio = 0;
    switch (in.response) {
    case rf::Response::LowPass:
        ratio = stop / in.passEdgeHz;
        break;
    case rf::Response::HighPass:
        ratio = in.passEdgeHz / stop;
        break;
    case rf::Response::BandPass:
    case rf::Response::BandStop:
        ratio = rf::lowPassEquivalent(in.response, in.centreHz, in.bandwidthHz, stop);
        break;
    }
    if (!(ratio > 1) || !std::isfinite(ratio))
        return std::nullopt;
    return ratio;
}

std::optional<int> leastOrderFor(const Input& in, double ratio)
{
    switch (in.family) {
    case Family::Butterworth:
        return rf::leastButterworthOrder(ratio, in.stopDb, mostOrder(in.family));
    case Family::Chebyshev:
        return rf::leastChebyshevOrder(in.rippleDb, ratio, in.stopDb, mostOrder(in.family));
    case Family::Elliptic:
        return rf::leastEllipticOrder(in.rippleDb, in.stopDb, ratio);
    case Family::Bessel:
    case Family::Gaussian:
    case Family::Legendre:
        break;
    }
    // No closed form: the least order whose prototype reaches the mask.
    for (int n = leastOrder(in.family); n <= mostOrder(in.family); ++n)
        if (const auto p = equalPrototype(in.family, n, in.rippleDb);
            p && attenuationAt(rf::prototypeLadder(*p), ratio) >= in.stopDb)
            return n;
    return std::nullopt;
}

// Where a prototype's notch at w rad/s falls after the transformation: a
// band's notches come in pairs, f1 f2 = f0^2, one each side of the centre,
// f2 - f1 = B w for a band pass and B / w for a band stop.
std::vector<double> notchesOf(const Input& in, double w)
{
    switch (in.response) {
    case rf::Response::LowPass:
        return {w * in.passEdgeHz};
    case rf::Response::HighPass:
        return {in.passEdgeHz / w};
    case rf::Response::BandPass:
    case rf::Response::BandStop:
        break;
    }
    const double apart = in.response == rf::Response::BandPass ? in.bandwidthHz * w : in.bandwidthHz / w;
    const double sum = std::sqrt(apart * apart + 4 * in.centreHz * in.centreHz);
    return {(sum - apart) / 2, (sum + apart) / 2};
}

std::string ohms(double r)
{
    return exactText(r) + " ohms";
}

} // namespace

int leastOrder(Family family)
{
    return family == Family::Elliptic ? rf::kLeastEllipticOrder : 1;
}

int mostOrder(Family family)
{
    switch (family) {
    case Family::Butterworth:
    case Family::Chebyshev:
        return 30;
    case Family::Bessel:
    case Family::Gaussian:
    case Family::Legendre:
        return rf::kMostSynthesisedOrder;
    case Family::Elliptic:
        return rf::kMostEllipticOrder;
    }
    return 1;
}

Outcome<Design, Field> design(const Input& in)
{
    const bool lowOrHigh = in.response == rf::Response::LowPass || in.response == rf::Response::HighPass;
    const bool coupled = in.response == rf::Response::BandPass && in.bandPassForm != rf::BandPassForm::Lumped;
    if (lowOrHigh) {
        if (auto problem = firstNotPositive<Field>({{in.passEdgeHz, "The pass-band edge", Field::PassEdge}}))
            return *problem;
    } else {
        if (auto problem = firstNotPositive<Field>(
                {{in.centreHz, "The centre", Field::Centre}, {in.bandwidthHz, "The bandwidth", Field::Bandwidth}}))
            return *problem;
        if (coupled && !(in.bandwidthHz <= rf::kMostCoupledFractionalBandwidth * in.centreHz))
            return Problem{"A coupled-resonator band pass is for narrow bands: the bandwidth must be at most 15 % of the "
                           "centre, try again",
                           Field::Bandwidth};
    }
    if (auto problem = firstNotPositive<Field>(
            {{in.sourceOhms, "The source impedance", Field::SourceZ}, {in.loadOhms, "The load impedance", Field::LoadZ}}))
        return *problem;
    if ((in.family == Family::Chebyshev || in.family == Family::Elliptic) && !(in.rippleDb >= 0.001 && in.rippleDb <= 3))
        return Problem{"The ripple must be from 0.001 to 3 dB, try again", Field::Ripple};
    if (in.family == Family::Elliptic && !(in.stopDb > in.rippleDb))
        return Problem{"The stop-band attenuation must be more than the ripple, try again", Field::StopAtten};
    if (in.family == Family::Elliptic && coupled)
        return Problem{"A coupled-resonator band pass is made from an all-pole family: choose another family or the "
                       "lumped form"};
    if (in.family == Family::Elliptic && !lowOrHigh && in.form == rf::LadderForm::MinimumCapacitor)
        return Problem{"An elliptic band pass or band stop in the minimum-C form would need a tank in series with a "
                       "resonator to ground in each arm: choose the minimum-L form"};
    if (coupled && !(in.resonatorHenries > 0))
        return Problem{"The resonator inductance must be greater than zero, try again", Field::ResonatorL};

    Design d;
    if (in.order) {
        if (*in.order < leastOrder(in.family) || *in.order > mostOrder(in.family))
            return Problem{std::string("The order of a ") + familyName(in.family) + " filter must be a whole number from "
                               + std::to_string(leastOrder(in.family)) + " to " + std::to_string(mostOrder(in.family))
                               + ", try again",
                           Field::Order};
        d.order = *in.order;
    }
    std::optional<double> ratio;
    if (in.stopEdgeHz) {
        if (!(in.stopDb > 0))
            return Problem{"The stop-band attenuation must be greater than zero, try again", Field::StopAtten};
        ratio = stopRatio(in);
        if (!ratio)
            return Problem{"The stop-band edge must lie in the stop band, beyond the pass band's edge, try again",
                           Field::StopEdge};
    }
    if (!in.order) {
        if (!ratio)
            return Problem{"Enter the order, or a stop-band edge and its attenuation for the least order, try again",
                           Field::Order};
        const std::optional<int> least = leastOrderFor(in, *ratio);
        if (!least)
            return Problem{std::string("No ") + familyName(in.family) + " filter up to order "
                               + std::to_string(mostOrder(in.family))
                               + " meets this mask: widen the transition or lower the attenuation",
                           Field::StopEdge};
        d.order = *least;
        d.orderFromMask = true;
    }

    // The normalised prototype, its load as the family allows.
    rf::Circuit prototype;
    const double loadRatio = in.loadOhms / in.sourceOhms;
    const bool equal = std::fabs(loadRatio - 1) < 1e-12;
    if (in.family == Family::Elliptic) {
        const auto e = ellipticFor(d.order, in.rippleDb, in.stopDb);
        if (!e)
            return Problem{"No elliptic filter of this order, ripple and stop band can be computed, try other values",
                           Field::Order};
        prototype = e->ladder;
        for (double w : e->notchesRadPerS)
            for (double hz : notchesOf(in, w))
                d.notchesHz.push_back(hz);
        std::sort(d.notchesHz.begin(), d.notchesHz.end());
        if (!equal)
            d.note = "Elliptic filters are designed between equal terminations: the load is the source's "
                     + ohms(in.sourceOhms);
    } else {
        std::optional<rf::LowPassPrototype> p;
        if (in.family == Family::Butterworth && !equal)
            p = rf::butterworthBetween(d.order, loadRatio);
        else if (in.family == Family::Chebyshev && !equal)
            p = rf::chebyshevBetween(d.order, in.rippleDb, loadRatio);
        else
            p = equalPrototype(in.family, d.order, in.rippleDb);
        if (!p && !equal)
            return Problem{std::string("A ") + familyName(in.family) + " filter of order " + std::to_string(d.order)
                               + " cannot work into this load: choose another load or order",
                           Field::LoadZ};
        if (!p)
            return Problem{"No prototype of this order can be computed, try another order", Field::Order};
        prototype = rf::prototypeLadder(*p);
        if (!equal && in.family != Family::Butterworth && in.family != Family::Chebyshev)
            d.note = std::string(familyName(in.family)) + " filters are designed between equal terminations: the load is "
                     "the source's " + ohms(in.sourceOhms);
        else if (equal && prototype.loadOhms() != 1)
            d.note = "An even-order Chebyshev is not terminated equally: its load is "
                     + ohms(in.sourceOhms * prototype.loadOhms());
    }

    rf::LcRequest wanted;
    wanted.response = in.response;
    wanted.form = in.form;
    wanted.bandPassForm = in.bandPassForm;
    wanted.sourceOhms = in.sourceOhms;
    wanted.edgeHz = in.passEdgeHz;
    wanted.centreHz = in.centreHz;
    wanted.bandwidthHz = in.bandwidthHz;
    wanted.resonatorHenries = in.resonatorHenries;
    const std::optional<rf::Circuit> filter = rf::lcFilter(prototype, wanted);
    if (!filter)
        return Problem{coupled ? "This coupled-resonator band pass cannot be built with these values (a coupling or "
                                 "tuning capacitor comes out negative): choose a narrower band or another inductance"
                               : "This filter cannot be built with these values, try others"};
    d.circuit = *filter;
    if (in.stopEdgeHz) {
        d.stopEdgeDb = -rf::decibels(rf::sParameters(d.circuit, *in.stopEdgeHz).s21);
        d.marginDb = *d.stopEdgeDb - in.stopDb;
    }
    return d;
}

} // namespace lcdesigner
