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

// The frequencies solved: one, or a linear sweep of points from first in
// steps of step. The patterns are computed at patternHz alone.
struct Frequencies {
    double firstHz = 0;
    double stepHz = 0;
    int points = 1;
    double patternHz = 0;
};

struct Model {
    std::string comment;
    std::vector<Wire> wires;
    SegmentRef feed;
    std::vector<SeriesLoad> loads;
    std::vector<TransmissionLine> lines;
    Ground ground = Ground::FreeSpace;
    Frequencies frequencies;
};

// The pattern cuts every deck asks for, in degrees as NEC measures them
// (theta from the zenith, phi from the x axis): the azimuth cut at the
// horizon, theta 90, phi 0 to 360; and the elevation cut in the plane of
// phi 0, theta -90 to 90, so it runs from the horizon behind (phi 180)
// over the zenith to the horizon in front. nec2c takes a negative theta as
// the direction on the far side of the zenith.
inline constexpr double kPatternStepDegrees = 5;

// Segments for a wire of this length: no segment longer than a twentieth
// of the shortest wavelength solved, at least one, and an odd count so that
// a feed can sit on the centre segment.
int segmentCount(double length, double shortestWavelength);

// The wavelength at the highest frequency the model solves.
double shortestWavelength(const Frequencies& frequencies);

// Where a wire's segments are shorter than three times its radius (the thin
// wire approximation NEC relies on then fails), one sentence per such wire;
// empty when every wire is fine.
std::vector<std::string> thinWireProblems(const Model& model);

// The NEC-2 input deck: CM/CE, a GW per wire, GE, GN, EX, LD, TL, FR (and
// XQ for a sweep, then FR at the pattern frequency), the two RP cuts, EN.
std::string deck(const Model& model);

// A model made in free space raised by height (metres) over average
// ground. A vertical made on a perfect ground is given the four radials of
// its own length that the perfect ground stood for, and raised with them.
Model overAverageGround(Model model, double height);

// A half-wave dipole along the y axis, fed at its centre, so that it
// radiates broadside along x (phi 0). In free space at z = 0 without a
// height, else at that height over average ground.
Model halfWaveDipole(double length, double hertz, double wireDiameter, std::optional<double> height = std::nullopt);

// A quarter-wave vertical on the z axis over a perfect ground, fed at its
// base.
Model quarterWaveVertical(double length, double hertz, double wireDiameter);

} // namespace nec
