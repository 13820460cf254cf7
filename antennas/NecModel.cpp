#include "NecModel.h"

#include "ExactText.h"
#include "Units.h"

#include <algorithm>
#include <cmath>
#include <limits>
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

// The cards that compute the pattern cuts at the frequency solved last.
// RP mode 0 (space wave), then theta points, phi points, XNDA 1000 (power
// gains in dBi, no normalisation or averaging), the first theta and phi
// and their steps.
void patternCards(std::ostream& out, bool overGround)
{
    const std::string step = n(kPatternStepDegrees);
    out << "RP 0 " << kElevationCutPoints << " 1 1000 -90 0 " << step << " 0\n";
    if (overGround) {
        const int elevations = static_cast<int>(std::lround(90 / kPatternStepDegrees));
        out << "RP 0 " << elevations << " " << kAzimuthCutPoints << " 1000 " << step << " 0 " << step << " " << step << "\n";
    } else {
        out << "RP 0 1 " << kAzimuthCutPoints << " 1000 90 0 0 " << step << "\n";
    }
}

// Shortest distance between the segments p0-p1 and q0-q1 (Eberly's
// closest-points method, clamped to both segments).
double segmentDistance(Point p0, Point p1, Point q0, Point q1)
{
    const auto sub = [](Point a, Point b) { return Point{a.x - b.x, a.y - b.y, a.z - b.z}; };
    const auto dot = [](Point a, Point b) { return a.x * b.x + a.y * b.y + a.z * b.z; };
    const Point d1 = sub(p1, p0), d2 = sub(q1, q0), r = sub(p0, q0);
    const double a = dot(d1, d1), e = dot(d2, d2), f = dot(d2, r);
    double s = 0, t = 0;
    if (a <= 0 && e <= 0) {
        s = t = 0;
    } else if (a <= 0) {
        t = std::clamp(f / e, 0.0, 1.0);
    } else {
        const double c = dot(d1, r);
        if (e <= 0) {
            s = std::clamp(-c / a, 0.0, 1.0);
        } else {
            const double b = dot(d1, d2), denom = a * e - b * b;
            s = denom > 0 ? std::clamp((b * f - c * e) / denom, 0.0, 1.0) : 0.0;
            t = (b * s + f) / e;
            if (t < 0) {
                t = 0;
                s = std::clamp(-c / a, 0.0, 1.0);
            } else if (t > 1) {
                t = 1;
                s = std::clamp((b - c) / a, 0.0, 1.0);
            }
        }
    }
    const Point gap = sub({p0.x + d1.x * s, p0.y + d1.y * s, p0.z + d1.z * s}, {q0.x + d2.x * t, q0.y + d2.y * t, q0.z + d2.z * t});
    return std::sqrt(dot(gap, gap));
}

bool samePoint(Point a, Point b, double tolerance)
{
    return std::hypot(a.x - b.x, a.y - b.y, a.z - b.z) <= tolerance;
}

bool joined(const Wire& v, const Wire& w)
{
    const double tolerance = 1e-6 * std::max(wireLength(v), wireLength(w));
    for (Point p : {v.a, v.b})
        for (Point q : {w.a, w.b})
            if (samePoint(p, q, tolerance))
                return true;
    return false;
}

// The shortest segment of a wire: the first of a wire tapered upward.
double shortestSegment(const Wire& w)
{
    return std::min(endSegment(w, true), endSegment(w, false));
}

void writeFrequency(std::ostream& out, double hertz)
{
    out << "FR 0 1 0 0 " << n(mhz(hertz)) << " 0\n";
}

// Everything before the frequency cards: the comment, the geometry, the
// ground, the kernel, the feed, the loads and the lines.
void structureCards(std::ostream& out, const Model& model)
{
    out << "CM " << (model.comment.empty() ? "Rigbench antenna" : model.comment) << "\n";
    out << "CE\n";
    for (size_t i = 0; i < model.wires.size(); ++i) {
        const Wire& w = model.wires[i];
        const bool tapered = w.taper != 1;
        out << "GW " << i + 1 << " " << w.segments << " " << n(w.a.x) << " " << n(w.a.y) << " " << n(w.a.z) << " " << n(w.b.x)
            << " " << n(w.b.y) << " " << n(w.b.z) << " " << n(tapered ? 0 : w.radius) << "\n";
        if (tapered)
            out << "GC 0 0 " << n(w.taper) << " " << n(w.radius) << " " << n(w.radius) << "\n";
    }
    const bool overGround = model.ground != Ground::FreeSpace;
    out << "GE " << (overGround ? 1 : 0) << "\n";
    if (model.ground == Ground::Perfect)
        out << "GN 1\n";
    else if (model.ground == Ground::Average)
        out << "GN 2 0 0 0 " << n(kAverageGroundPermittivity) << " " << n(kAverageGroundConductivity) << "\n";
    if (needsExtendedKernel(model))
        out << "EK\n";
    out << "EX 0 " << model.feed.tag << " " << model.feed.segment << " 0 1 0\n";
    for (const SeriesLoad& l : model.loads)
        out << "LD 0 " << l.at.tag << " " << l.at.segment << " " << l.at.segment << " " << n(l.ohms) << " " << n(l.henries) << " "
            << n(l.farads) << "\n";
    for (const TransmissionLine& t : model.lines)
        out << "TL " << t.from.tag << " " << t.from.segment << " " << t.to.tag << " " << t.to.segment << " "
            << n(t.crossed ? -t.impedance : t.impedance) << " " << n(t.length) << " 0 0 " << n(t.endConductance)
            << " 0\n";
}

} // namespace

int segmentCount(double length, double shortestWavelength, double radius, int perWavelength)
{
    const double longest = shortestWavelength / perWavelength;
    int count = std::max(1, static_cast<int>(std::ceil(length / longest)));
    // The minimum count, as far as it leaves segments long enough for the
    // ordinary kernel.
    const double fitting = radius > 0 ? std::floor(length / (kOrdinaryKernelRadii * radius)) : kMinimumSegments;
    count = std::max(count, static_cast<int>(std::min<double>(kMinimumSegments, fitting)));
    if (count % 2 == 0)
        ++count;
    return count;
}

double Frequencies::lastHz() const
{
    return ratio > 1 ? firstHz * std::pow(ratio, points - 1) : firstHz + stepHz * (points - 1);
}

double shortestWavelength(const Frequencies& f)
{
    const double highest = std::max({f.firstHz, f.lastHz(), f.patternHz});
    return units::kC0 / highest;
}

Wire taperedFromBase(Point a, Point b, double radius, double shortestWavelength)
{
    Wire w{a, b, radius, 1, 1};
    const double length = wireLength(w);
    const double longest = shortestWavelength / 20;
    const double first = std::max(std::min(length / 200, shortestWavelength / 80), 4 * radius);
    if (length <= 2 * first) {
        w.segments = segmentCount(length, shortestWavelength, radius);
        return w;
    }
    // The ratio that reaches the longest segment allowed by the top (from
    // length = (ratio * last - first) / (ratio - 1)), within 1.2.
    const double ratio = length > longest ? std::clamp((length - first) / (length - longest), 1.0001, 1.2) : 1.2;
    w.segments = std::max(2, static_cast<int>(std::ceil(std::log(1 + length * (ratio - 1) / first) / std::log(ratio))));
    w.taper = ratio;
    return w;
}

double endSegment(const Wire& w, bool atA)
{
    const double length = wireLength(w);
    if (w.taper == 1 || w.segments <= 1)
        return length / std::max(1, w.segments);
    const double first = length * (w.taper - 1) / (std::pow(w.taper, w.segments) - 1);
    return atA ? first : first * std::pow(w.taper, w.segments - 1);
}

void balanceJunctions(Model& model)
{
    const std::vector<Wire> before = model.wires;
    // The feed, the loads and the lines stay at the same place along their
    // wires: a centre segment stays the centre one.
    const auto remapped = [&] {
        const auto keep = [&](SegmentRef& r) {
            if (r.tag < 1 || r.tag > static_cast<int>(before.size()))
                return;
            const int was = before[size_t(r.tag - 1)].segments;
            const int now = model.wires[size_t(r.tag - 1)].segments;
            if (was == now)
                return;
            const double along = (r.segment - 0.5) / was;
            r.segment = std::clamp(static_cast<int>(std::floor(along * now)) + 1, 1, now);
        };
        keep(model.feed);
        for (SeriesLoad& l : model.loads)
            keep(l.at);
        for (TransmissionLine& t : model.lines) {
            keep(t.from);
            keep(t.to);
        }
    };
    // Cutting one wire finer can only shorten its segments, so a few
    // passes settle every junction.
    for (int pass = 0; pass < 8; ++pass) {
        bool changed = false;
        for (Wire& w : model.wires) {
            if (w.taper != 1)
                continue;
            const double length = wireLength(w);
            double limit = length / w.segments;
            for (const Wire& v : model.wires) {
                if (&v == &w)
                    continue;
                const double tolerance = 1e-6 * std::max(length, wireLength(v));
                for (const bool vAtA : {true, false})
                    for (Point p : {w.a, w.b})
                        if (samePoint(p, vAtA ? v.a : v.b, tolerance))
                            limit = std::min(limit, 2 * endSegment(v, vAtA));
            }
            int count = std::max(w.segments, static_cast<int>(std::ceil(length / limit - 1e-9)));
            if (count % 2 == 0)
                ++count;
            if (count != w.segments) {
                w.segments = count;
                changed = true;
            }
        }
        if (!changed)
            break;
    }
    remapped();
}

bool needsExtendedKernel(const Model& model)
{
    return std::any_of(model.wires.begin(), model.wires.end(),
                       [](const Wire& w) { return shortestSegment(w) < kOrdinaryKernelRadii * w.radius; });
}

std::string lengthText(double metres)
{
    const bool small = std::fabs(metres) < 1;
    std::ostringstream text;
    text.precision(3);
    text << (small ? metres * 1000 : metres) << (small ? " mm" : " m");
    return text.str();
}

std::vector<std::string> thinWireProblems(const Model& model)
{
    std::vector<std::string> problems;
    std::string thick;
    double shortest = std::numeric_limits<double>::infinity(), radius = 0;
    for (size_t i = 0; i < model.wires.size(); ++i) {
        const Wire& w = model.wires[i];
        const double segment = shortestSegment(w);
        if (segment < kExtendedKernelRadii * w.radius) {
            thick += (thick.empty() ? "" : ", ") + std::to_string(i + 1);
            if (segment / w.radius < shortest / std::max(radius, 1e-300)) {
                shortest = segment;
                radius = w.radius;
            }
        }
    }
    if (!thick.empty())
        problems.push_back((thick.find(',') == std::string::npos ? "Wire " : "Wires ") + thick + ": segments shorter than twice the wire's radius (" + lengthText(shortest)
                           + " against a radius of " + lengthText(radius)
                           + "); the wire is too thick for this frequency");
    std::string close;
    double nearest = std::numeric_limits<double>::infinity(), radii = 0;
    for (size_t i = 0; i < model.wires.size(); ++i)
        for (size_t j = i + 1; j < model.wires.size(); ++j) {
            const Wire& v = model.wires[i];
            const Wire& w = model.wires[j];
            if (joined(v, w))
                continue;
            const double distance = segmentDistance(v.a, v.b, w.a, w.b);
            if (distance < 2 * (v.radius + w.radius)) {
                close += (close.empty() ? "" : ", ") + std::to_string(i + 1) + " and " + std::to_string(j + 1);
                if (distance < nearest) {
                    nearest = distance;
                    radii = v.radius + w.radius;
                }
            }
        }
    if (!close.empty())
        problems.push_back("Wires " + close + " come within " + lengthText(nearest)
                           + " of each other, less than twice their radii together (" + lengthText(radii)
                           + "); NEC-2 cannot tell them apart");
    return problems;
}

int totalSegments(const Model& model)
{
    int total = 0;
    for (const Wire& w : model.wires)
        total += w.segments;
    return total;
}

double lowestPoint(const Model& model)
{
    double lowest = std::numeric_limits<double>::infinity();
    for (const Wire& w : model.wires)
        lowest = std::min({lowest, w.a.z - w.radius, w.b.z - w.radius});
    return lowest;
}

std::string deck(const Model& model)
{
    std::ostringstream out;
    structureCards(out, model);
    const Frequencies& f = model.frequencies;
    if (f.points > 1) {
        // A sweep with patterns at every point would repeat the cuts at
        // each frequency (nec2c computes a later RP card at the last
        // frequency only); so the sweep gives the impedances (XQ), and the
        // pattern frequency is solved once more for the cuts.
        if (f.ratio > 1)
            out << "FR 1 " << f.points << " 0 0 " << n(mhz(f.firstHz)) << " " << n(f.ratio) << "\n";
        else
            out << "FR 0 " << f.points << " 0 0 " << n(mhz(f.firstHz)) << " " << n(mhz(f.stepHz)) << "\n";
        out << "XQ\n";
    }
    writeFrequency(out, f.points > 1 ? f.patternHz : f.firstHz);
    patternCards(out, model.ground != Ground::FreeSpace);
    out << "EN\n";
    return out.str();
}

std::string impedanceDeck(const Model& model, const std::vector<double>& hertz)
{
    std::ostringstream out;
    structureCards(out, model);
    for (double f : hertz) {
        writeFrequency(out, f);
        out << "XQ\n";
    }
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
            // Tapered from the base like the vertical, so the segments
            // meeting at the feed are alike.
            for (const Point d : {Point{1, 0, 0}, Point{0, 1, 0}, Point{-1, 0, 0}, Point{0, -1, 0}})
                radials.push_back(taperedFromBase(w.a, {w.a.x + d.x * length, w.a.y + d.y * length, w.a.z}, w.radius,
                                                  shortestWavelength(model.frequencies)));
        }
    } else if (model.ground != Ground::FreeSpace) {
        return model;
    }
    model.wires.insert(model.wires.end(), radials.begin(), radials.end());
    const double lift = height - model.heightDatum;
    for (Wire& w : model.wires) {
        w.a.z += lift;
        w.b.z += lift;
    }
    model.heightDatum = height;
    model.ground = Ground::Average;
    return model;
}

Model halfWaveDipole(double length, double hertz, double wireDiameter, std::optional<double> height)
{
    Model m;
    m.comment = "Half-wave dipole";
    m.frequencies = {hertz, 0, 1, hertz};
    const double z = height.value_or(0);
    const int segments = segmentCount(length, shortestWavelength(m.frequencies), wireDiameter / 2);
    m.wires.push_back({{0, -length / 2, z}, {0, length / 2, z}, wireDiameter / 2, segments});
    m.feed = {1, segments / 2 + 1};
    m.ground = height ? Ground::Average : Ground::FreeSpace;
    m.heightDatum = z;
    return m;
}

Model quarterWaveVertical(double length, double hertz, double wireDiameter)
{
    Model m;
    m.comment = "Quarter-wave vertical over perfect ground";
    m.frequencies = {hertz, 0, 1, hertz};
    m.wires.push_back(taperedFromBase({0, 0, 0}, {0, 0, length}, wireDiameter / 2, shortestWavelength(m.frequencies)));
    m.feed = {1, 1};
    m.ground = Ground::Perfect;
    m.heightMeaning = "the base of the vertical";
    return m;
}

} // namespace nec
