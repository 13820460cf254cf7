#pragma once
// NEC-2 models of the antenna designs, built from each design's own
// figures, so that nec2c can give a second opinion on them. SI throughout:
// metres, hertz, henries. Each wire is cut into segments by segmentCount at
// the design frequency (the top of the band for the LPDA).
//
// Each model names the point a height over ground is measured to (the feed
// point of a horizontal antenna, the lowest wire of a loop, the base of a
// vertical), and stands clear of the ground only from some height on.
//
// The axes are the same for every model: a horizontal antenna lies in the
// x-y plane with its elements along y, and a beam fires along +x (phi 0);
// a loop stands in the y-z plane, radiating along x. Without a height the
// model is in free space centred on z = 0; with one it stands over average
// ground at that height (what the height is measured to is said per model).
#include "HentennaMath.h"
#include "LpdaMath.h"
#include "MobileAntennaMath.h"
#include "MoxonMath.h"
#include "NecModel.h"
#include "NecTuning.h"
#include "YagiMath.h"

#include <functional>
#include <optional>

namespace nec {

// A square loop of the design's total length (a quarter of it per side),
// upright in the y-z plane and fed at the middle of its bottom side. A
// height is that of the bottom side.
Model fullWaveLoop(double totalLength, double hertz, double wireDiameter, std::optional<double> height = std::nullopt);

// An inverted vee of this total length: two legs drooping from the apex in
// the y-z plane, 90 degrees between them, joined by a short feed wire at
// the apex (a fiftieth of the length), fed at its centre. The apex at z = 0
// in free space, else at that height over average ground.
Model invertedVee(double totalLength, double hertz, double wireDiameter, std::optional<double> height = std::nullopt);

// A Moxon rectangle of the outline's A (width) and B, C, D (driven tail,
// gap, reflector tail): the driven element at the front (+x), fed at its
// centre, the reflector E behind it. A height is that of the rectangle.
Model moxonRectangle(const moxon::Values& outline, double hertz, double wireDiameter,
                     std::optional<double> height = std::nullopt);

// A hentenna: the H by W loop upright in the y-z plane, with the feed bar
// across it S above the bottom, fed at its middle. A height is that of the
// bottom side.
Model hentenna(const hentenna::Values& design, double hertz, double wireDiameter,
               std::optional<double> height = std::nullopt);

// The four-element Yagi: reflector at x = 0, the driven element (fed at its
// centre) D1 ahead, the directors D2 and D3 further on. A height is that of
// the boom.
Model yagi(const yagi::Values& design, double hertz, double wireDiameter, std::optional<double> height = std::nullopt);

// The LPDA: its elements along y, the longest at x = 0 and each shorter one
// its spacing further along +x; consecutive element centres joined by a
// crossed line of the design's feeder impedance, fed at the shortest
// element. The model solves the band from f1 to fn in equal ratios, with
// the patterns at the geometric mean of the two: in `points` steps, or,
// without a count, kLpdaPointsPerPeriod in each period of the array (the
// band over which its pattern of impedance repeats, a factor of 1/tau).
// The terminating stub runs from the longest element's centre, shorted at
// its far end.
inline constexpr int kLpdaPointsPerPeriod = 8;
inline constexpr double kLpdaActiveFactor = 2;
Model lpda(const lpda::Design& design, double f1, double fn, double wireDiameter,
           std::optional<double> height = std::nullopt, int points = 0);

// The coil Q a mobile whip is modelled with unless told otherwise: a good
// air-wound loading coil.
inline constexpr double kDefaultCoilQ = 200;

// The mobile whip: a vertical radiator of the entry's height and diameter
// over a perfect ground, fed at its base through the loading coil, a series
// load of the designed inductance and R = wL/Q in the fed segment.
Model mobileWhip(const mobile::Input& entry, const mobile::Values& design, double coilQ = kDefaultCoilQ);

// ---- what each design's tune trims ----

// A wire antenna's radiator, to resonance: make builds the model of a
// radiator of the length given.
TuneProblem radiatorTuning(std::function<Model(double length)> make, double length);

// The mobile whip's loading coil, to resonance.
TuneProblem whipTuning(const mobile::Input& entry, const mobile::Values& design, double coilQ = kDefaultCoilQ);

// The hentenna's feed bar height above the bottom and its loop height, to
// the best SWR on feedOhms.
TuneProblem hentennaTuning(const hentenna::Values& design, double hertz, double wireDiameter, double feedOhms = 50);
hentenna::Values hentennaTuned(hentenna::Values design, const std::vector<double>& values);

// The Moxon's two tails (the gap between them kept), to the best SWR with
// the front-to-back held within 1 dB of the design's.
TuneProblem moxonTuning(const moxon::Values& outline, double hertz, double wireDiameter, double feedOhms = 50);
moxon::Values moxonTuned(moxon::Values outline, const std::vector<double>& values);

// The Yagi's driven element (and, when asked, its reflector), to the best
// SWR at the design frequency with the gain held within 0.5 dB and the
// front-to-back within 1 dB.
TuneProblem yagiTuning(const yagi::Values& design, double hertz, double wireDiameter, bool reflectorToo = false,
                       double feedOhms = 50);
yagi::Values yagiTuned(yagi::Values design, const std::vector<double>& values);

// The LPDA's feeder impedance and stub, to the least worst SWR over its band.
TuneProblem lpdaTuning(const lpda::Design& design, double f1, double fn, double wireDiameter, double feedOhms);

} // namespace nec
