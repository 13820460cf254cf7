#include "NecModel.h"

#include "ExactText.h"
#include "Units.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace nec {

namespace {

double wireLength(const Wire& w)
{
    return std::hypot(w.b.x - w.a.x, w.b.y - w.a.y, w.b.z - w.a.z);
}

// Numbers on the cards: the shortest text that reads back exactly, with a
// point in any locale. nec2c reads the cards free-field.
std::string n(double value)
{
    return exactText(value);
}

double mhz(double hertz)
{
    return hertz / units::kMHz;
}

// The cards that compute the two pattern cuts at the frequency solved last.
void patternCards(std::ostream& out)
{
    const int azimuthPoints = static_cast<int>(std::lround(360 / kPatternStepDegrees)) + 1;
    const int elevationPoints = static_cast<int>(std::lround(180 / kPatternStepDegrees)) + 1;
    const std::string step = n(kPatternStepDegrees);
    // RP mode 0 (space wave), then theta points, phi points, XNDA 1000
    // (power gains in dBi, no normalisation or averaging), the first theta
    // and phi and their steps.
    out << "RP 0 1 " << azimuthPoints << " 1000 90 0 0 " << step << "\n";
    out << "RP 0 " << elevationPoints << " 1 1000 -90 0 " << step << " 0\n";
}

} // namespace

int segmentCount(double length, double shortestWavelength)
{
    const double longest = shortestWavelength / 20;
    int count = std::max(1, static_cast<int>(std::ceil(length / longest)));
    if (count % 2 == 0)
        ++count;
    return count;
}

double shortestWavelength(const Frequencies& f)
{
    const double highest = std::max({f.firstHz, f.firstHz + f.stepHz * (f.points - 1), f.patternHz});
    return units::kC0 / highest;
}

std::vector<std::string> thinWireProblems(const Model& model)
{
    std::vector<std::string> problems;
    for (size_t i = 0; i < model.wires.size(); ++i) {
        const Wire& w = model.wires[i];
        const double segment = wireLength(w) / w.segments;
        if (segment < 3 * w.radius) {
            std::ostringstream text;
            text << "Wire " << i + 1 << ": its segments are " << n(segment) << " m long, shorter than three times its radius of "
                 << n(w.radius) << " m; use fewer segments or a thinner wire";
            problems.push_back(text.str());
        }
    }
    return problems;
}

std::string deck(const Model& model)
{
    std::ostringstream out;
    out << "CM " << (model.comment.empty() ? "Rigbench antenna" : model.comment) << "\n";
    out << "CE\n";
    for (size_t i = 0; i < model.wires.size(); ++i) {
        const Wire& w = model.wires[i];
        out << "GW " << i + 1 << " " << w.segments << " " << n(w.a.x) << " " << n(w.a.y) << " " << n(w.a.z) << " " << n(w.b.x)
            << " " << n(w.b.y) << " " << n(w.b.z) << " " << n(w.radius) << "\n";
    }
    const bool overGround = model.ground != Ground::FreeSpace;
    out << "GE " << (overGround ? 1 : 0) << "\n";
    if (model.ground == Ground::Perfect)
        out << "GN 1\n";
    else if (model.ground == Ground::Average)
        out << "GN 2 0 0 0 " << n(kAverageGroundPermittivity) << " " << n(kAverageGroundConductivity) << "\n";
    out << "EX 0 " << model.feed.tag << " " << model.feed.segment << " 0 1 0\n";
    for (const SeriesLoad& l : model.loads)
        out << "LD 0 " << l.at.tag << " " << l.at.segment << " " << l.at.segment << " " << n(l.ohms) << " " << n(l.henries) << " "
            << n(l.farads) << "\n";
    for (const TransmissionLine& t : model.lines)
        out << "TL " << t.from.tag << " " << t.from.segment << " " << t.to.tag << " " << t.to.segment << " "
            << n(t.crossed ? -t.impedance : t.impedance) << " " << n(t.length) << " 0 0 " << n(t.endConductance)
            << " 0\n";
    const Frequencies& f = model.frequencies;
    if (f.points > 1) {
        // A sweep with patterns at every point would repeat both cuts at
        // each frequency (nec2c computes a second RP card at the last
        // frequency only); so the sweep gives the impedances (XQ), and the
        // pattern frequency is solved once more for the cuts.
        out << "FR 0 " << f.points << " 0 0 " << n(mhz(f.firstHz)) << " " << n(mhz(f.stepHz)) << "\n";
        out << "XQ\n";
    }
    out << "FR 0 1 0 0 " << n(mhz(f.points > 1 ? f.patternHz : f.firstHz)) << " 0\n";
    patternCards(out);
    out << "EN\n";
    return out.str();
}

Model overAverageGround(Model model, double height)
{
    // A vertical on a perfect ground stands on its image; over real ground
    // it gets the ground plane the image stood for: four quarter-wave
    // radials at its base, raised with it.
    std::vector<Wire> radials;
    if (model.ground == Ground::Perfect) {
        const double length = units::kC0 / model.frequencies.patternHz / 4;
        for (const Wire& w : model.wires) {
            if (w.a.z != 0 || w.a.x != w.b.x || w.a.y != w.b.y)
                continue;
            for (const Point d : {Point{1, 0, 0}, Point{0, 1, 0}, Point{-1, 0, 0}, Point{0, -1, 0}})
                radials.push_back({w.a, {w.a.x + d.x * length, w.a.y + d.y * length, w.a.z}, w.radius,
                                   segmentCount(length, shortestWavelength(model.frequencies))});
        }
    } else if (model.ground != Ground::FreeSpace) {
        return model;
    }
    model.wires.insert(model.wires.end(), radials.begin(), radials.end());
    for (Wire& w : model.wires) {
        w.a.z += height;
        w.b.z += height;
    }
    model.ground = Ground::Average;
    return model;
}

Model halfWaveDipole(double length, double hertz, double wireDiameter, std::optional<double> height)
{
    Model m;
    m.comment = "Half-wave dipole";
    m.frequencies = {hertz, 0, 1, hertz};
    const double z = height.value_or(0);
    const int segments = segmentCount(length, shortestWavelength(m.frequencies));
    m.wires.push_back({{0, -length / 2, z}, {0, length / 2, z}, wireDiameter / 2, segments});
    m.feed = {1, segments / 2 + 1};
    m.ground = height ? Ground::Average : Ground::FreeSpace;
    return m;
}

Model quarterWaveVertical(double length, double hertz, double wireDiameter)
{
    Model m;
    m.comment = "Quarter-wave vertical over perfect ground";
    m.frequencies = {hertz, 0, 1, hertz};
    const int segments = segmentCount(length, shortestWavelength(m.frequencies));
    m.wires.push_back({{0, 0, 0}, {0, 0, length}, wireDiameter / 2, segments});
    m.feed = {1, 1};
    m.ground = Ground::Perfect;
    return m;
}

} // namespace nec
