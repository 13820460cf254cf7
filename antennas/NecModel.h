#pragma once
// An antenna as the NEC-2 engine sees it: straight wires, one voltage
// feed, series RLC loads, transmission lines between segments and a
// ground, and the input deck that nec2c reads. SI units throughout (metres,
// hertz, ohms, henries, farads); the deck writer converts frequencies to
// the MHz the cards take.
#include <optional>
#include <string>
#include <vector>

namespace nec {

struct Point {
    double x = 0, y = 0, z = 0;
};

struct Wire {
    Point a, b;
    double radius = 0;
    int segments = 1;
    // Each segment this many times as long as the one before it, from end
    // a (a GC card); 1 cuts the wire evenly. A wire fed or loaded at its
    // base is tapered so that the feed sits in a short segment at the base.
    double taper = 1;
};

// A segment of a wire as the cards name it: the wire's tag (the wires are
// tagged 1, 2, ... in their order) and the segment counted from 1 at end a.
struct SegmentRef {
    int tag = 1;
    int segment = 1;
};

// A series R-L-C in one segment (LD type 0). A capacitance of 0 means no
// capacitor, as NEC reads it.
struct SeriesLoad {
    SegmentRef at;
    double ohms = 0;
    double henries = 0;
    double farads = 0;
};

// A lossless line between two segments. A crossed (transposed) line is
// written with a negative characteristic impedance, as the NEC-2 manual
// asks for a 180 degree phase reversal.
struct TransmissionLine {
    SegmentRef from, to;
    double impedance = 50;
    double length = 0;
    bool crossed = false;
    // A shunt conductance across the line's far end, siemens: a short
    // there (a shorted stub) is a conductance far above the line's own.
    double endConductance = 0;
};

// What a shorted line end is given: far above any line's admittance.
inline constexpr double kShortedEnd = 1e10;

enum class Ground { FreeSpace, Perfect, Average };

// Average ground as the usual amateur references take it.
inline constexpr double kAverageGroundPermittivity = 13;
inline constexpr double kAverageGroundConductivity = 0.005; // S/m

// The frequencies solved: one, or a sweep of points from first in steps of
// step (or, with a ratio, each the one before times the ratio). The
// patterns are computed at patternHz alone.
struct Frequencies {
    double firstHz = 0;
    double stepHz = 0;
    int points = 1;
    double patternHz = 0;
    double ratio = 0; // above 1: a sweep in equal ratios, stepHz unused

    double lastHz() const;
};

struct Model {
    std::string comment;
    // What a height over ground is measured to ("the feed point", "the
    // lowest wire"), and the z of that point in the model as made: raised
    // over ground, the model is lifted so that this point is at the height.
    std::string heightMeaning = "the feed point";
    double heightDatum = 0;
    std::vector<Wire> wires;
    SegmentRef feed;
    std::vector<SeriesLoad> loads;
    std::vector<TransmissionLine> lines;
    Ground ground = Ground::FreeSpace;
    Frequencies frequencies;
};

// The pattern cuts every deck asks for, in degrees as NEC measures them
// (theta from the zenith, phi from the x axis): first the elevation cut in
// the plane of phi 0, theta -90 to 90, so it runs from the horizon behind
// (phi 180) over the zenith to the horizon in front (nec2c takes a negative
// theta as the direction on the far side of the zenith); then the azimuth
// cut, phi 0 to 360. In free space that is one cut at the horizon, theta
// 90; over ground, where the horizon has no field, a cut at every
// elevation from 5 to 90 degrees, so that the one through the main lobe
// can be shown.
inline constexpr double kPatternStepDegrees = 5;
inline constexpr int kElevationCutPoints = 37;
inline constexpr int kAzimuthCutPoints = 73;

// Segments for a wire of this length and radius: no segment longer than the
// shortest wavelength solved over perWavelength, at least kMinimumSegments
// where the wire is long enough for them to stay eight radii long, and an
// odd count so that a feed can sit on the centre segment.
inline constexpr int kMinimumSegments = 5;
int segmentCount(double length, double shortestWavelength, double radius = 0, int perWavelength = 20);

// A wire from a to b fed or loaded at a: its segments grow from a short one
// at a (the shorter of a two-hundredth of the wire and an eightieth of the
// wavelength, but about four radii at the least) to no more than a twentieth of the
// wavelength, each at most 1.2 times the one before.
Wire taperedFromBase(Point a, Point b, double radius, double shortestWavelength);

// The length of the segment at end a (or b) of a wire.
double endSegment(const Wire& wire, bool atA);

// Where two wires meet end to end, a segment far longer than its neighbour
// across the junction misplaces the current there: the evenly cut wire of
// the two is cut finer until no segment is more than twice as long as the
// one it meets. Tapered wires keep their cut.
void balanceJunctions(Model& model);

// The wavelength at the highest frequency the model solves.
double shortestWavelength(const Frequencies& frequencies);

// The thin-wire approximation NEC-2 relies on: its ordinary kernel holds
// while every segment is at least eight radii long; the extended kernel (an
// EK card) holds down to two radii. Shorter segments, or wires whose
// surfaces come within their radii of each other without being joined,
// cannot be modelled at all.
inline constexpr double kOrdinaryKernelRadii = 8;
inline constexpr double kExtendedKernelRadii = 2;
bool needsExtendedKernel(const Model& model);

// Where wires' segments are shorter than two radii, one sentence naming
// them all; where two wires that do not meet come closer than twice the sum
// of their radii, one sentence naming every such pair; empty when every
// wire is fine.
std::vector<std::string> thinWireProblems(const Model& model);

// A length for a message: three significant digits, in millimetres below a
// metre ("21.2 mm", "14.2 m").
std::string lengthText(double metres);

// Every segment of the model.
int totalSegments(const Model& model);

// The lowest point of any wire, its radius counted, metres.
double lowestPoint(const Model& model);

// The NEC-2 input deck: CM/CE, a GW per wire (with a GC where tapered),
// GE, GN, EK where the wires need it, EX, LD, TL, FR (and XQ for a sweep,
// then FR at the pattern frequency), the RP cuts, EN.
std::string deck(const Model& model);

// The deck of the same model that solves the feed impedance alone at each
// of these frequencies, no pattern.
std::string impedanceDeck(const Model& model, const std::vector<double>& hertz);

// A model made in free space raised over average ground so that the point
// its height is measured to stands at height (metres). A vertical made on a
// perfect ground is given the four radials of its own length that the
// perfect ground stood for, and raised with them.
Model overAverageGround(Model model, double height);

// A half-wave dipole along the y axis, fed at its centre, so that it
// radiates broadside along x (phi 0). In free space at z = 0 without a
// height, else at that height over average ground.
Model halfWaveDipole(double length, double hertz, double wireDiameter, std::optional<double> height = std::nullopt);

// A quarter-wave vertical on the z axis over a perfect ground, fed at its
// base.
Model quarterWaveVertical(double length, double hertz, double wireDiameter);

} // namespace nec
