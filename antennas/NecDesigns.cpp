#include "NecDesigns.h"

#include "Units.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace nec {

namespace {

// One design frequency: solved there, patterns there.
Frequencies at(double hertz)
{
    return {hertz, 0, 1, hertz};
}

// Segments per wavelength of a design made for one frequency: beams of
// thick elements close together need twice the usual twentieth for their
// feed impedance to settle within 2 %.
constexpr int kSegmentsPerWavelength = 40;

// Builds the wires of a model, each cut by the segmentation rule at one
// wavelength, and remembers the tags.
class Wires {
public:
    Wires(Model& model, double wavelength, double radius, int perWavelength = kSegmentsPerWavelength)
        : m_model(model), m_wavelength(wavelength), m_radius(radius), m_perWavelength(perWavelength)
    {
    }

    // Adds the wire from a to b, cut for the model's wavelength or a longer
    // one; returns its tag.
    int add(Point a, Point b, double wavelength = 0)
    {
        const double length = std::hypot(b.x - a.x, b.y - a.y, b.z - a.z);
        m_model.wires.push_back({a, b, m_radius,
                                 segmentCount(length, std::max(wavelength, m_wavelength), m_radius, m_perWavelength)});
        return static_cast<int>(m_model.wires.size());
    }

    // Adds a wire fed or loaded at a, cut finest there; returns its tag.
    int addFromBase(Point a, Point b)
    {
        m_model.wires.push_back(taperedFromBase(a, b, m_radius, m_wavelength));
        return static_cast<int>(m_model.wires.size());
    }

    // The segment length a wire of this length is cut into.
    double segmentOf(double length) const
    {
        return length / segmentCount(length, m_wavelength, m_radius, m_perWavelength);
    }

    // The centre segment of the wire with this tag (the counts are odd).
    SegmentRef centre(int tag) const { return {tag, m_model.wires[tag - 1].segments / 2 + 1}; }

private:
    Model& m_model;
    double m_wavelength;
    double m_radius;
    int m_perWavelength;
};

// Over average ground at a height, else in free space.
Ground groundFor(const std::optional<double>& height)
{
    return height ? Ground::Average : Ground::FreeSpace;
}

// A model solved at one frequency, over average ground at a height, else in
// free space, with its wires still to come. heightMeaning names the point a
// height is measured to.
Model begun(const char* comment, double hertz, const std::optional<double>& height, const char* heightMeaning)
{
    Model m;
    m.comment = comment;
    m.frequencies = at(hertz);
    m.ground = groundFor(height);
    m.heightMeaning = heightMeaning;
    return m;
}

// The model with its junctions settled and the point its height is
// measured to at z.
Model finished(Model m, double datum)
{
    balanceJunctions(m);
    m.heightDatum = datum;
    return m;
}

// A horizontal element of this length along y at x, centred on y = 0.
std::pair<Point, Point> element(double x, double length, double z)
{
    return {{x, -length / 2, z}, {x, length / 2, z}};
}

} // namespace

Model invertedVee(double totalLength, double hertz, double wireDiameter, std::optional<double> height)
{
    Model m = begun("Inverted vee", hertz, height, "the apex");
    const double z = height.value_or(0);
    Wires w(m, units::kC0 / hertz, wireDiameter / 2);
    // The feed wire across the apex is one segment as long as those of the
    // legs, so the current is alike on both sides of each bend.
    const double feed = w.segmentOf(totalLength / 2);
    // Each leg 45 degrees below the horizontal.
    const double leg = (totalLength - feed) / 2;
    const double run = leg / std::sqrt(2.0);
    m.wires.push_back({{0, -feed / 2, z}, {0, feed / 2, z}, wireDiameter / 2, 1});
    const int fed = static_cast<int>(m.wires.size());
    w.add({0, -feed / 2, z}, {0, -feed / 2 - run, z - run});
    w.add({0, feed / 2, z}, {0, feed / 2 + run, z - run});
    m.feed = w.centre(fed);
    return finished(std::move(m), z);
}

Model fullWaveLoop(double totalLength, double hertz, double wireDiameter, std::optional<double> height)
{
    Model m = begun("Full-wave square loop", hertz, height, "the lowest wire");
    const double side = totalLength / 4;
    const double bottom = height.value_or(-side / 2);
    const double top = bottom + side;
    const double y = side / 2;
    Wires w(m, units::kC0 / hertz, wireDiameter / 2);
    const int fed = w.add({0, -y, bottom}, {0, y, bottom});
    w.add({0, y, bottom}, {0, y, top});
    w.add({0, y, top}, {0, -y, top});
    w.add({0, -y, top}, {0, -y, bottom});
    m.feed = w.centre(fed);
    return finished(std::move(m), bottom);
}

Model moxonRectangle(const moxon::Values& outline, double hertz, double wireDiameter, std::optional<double> height)
{
    Model m = begun("Moxon rectangle", hertz, height, "the rectangle");
    const double a = static_cast<double>(outline.metres[0]);
    const double b = static_cast<double>(outline.metres[1]);
    const double d = static_cast<double>(outline.metres[3]);
    const double e = static_cast<double>(outline.metres[4]);
    const double z = height.value_or(0);
    const double front = e / 2, back = -e / 2, y = a / 2;
    Wires w(m, units::kC0 / hertz, wireDiameter / 2);
    const auto [d0, d1] = element(front, a, z);
    const int driven = w.add(d0, d1);
    w.add({front, y, z}, {front - b, y, z});
    w.add({front, -y, z}, {front - b, -y, z});
    const auto [r0, r1] = element(back, a, z);
    w.add(r0, r1);
    w.add({back, y, z}, {back + d, y, z});
    w.add({back, -y, z}, {back + d, -y, z});
    m.feed = w.centre(driven);
    return finished(std::move(m), z);
}

Model hentenna(const hentenna::Values& design, double hertz, double wireDiameter, std::optional<double> height)
{
    Model m = begun("Hentenna", hertz, height, "the lowest wire");
    const double bottom = height.value_or(-design.height / 2);
    const double top = bottom + design.height;
    const double bar = bottom + design.match;
    const double y = design.width / 2;
    Wires w(m, units::kC0 / hertz, wireDiameter / 2);
    w.add({0, -y, bottom}, {0, y, bottom});
    w.add({0, y, bottom}, {0, y, bar});
    w.add({0, y, bar}, {0, y, top});
    w.add({0, y, top}, {0, -y, top});
    w.add({0, -y, top}, {0, -y, bar});
    w.add({0, -y, bar}, {0, -y, bottom});
    const int fed = w.add({0, -y, bar}, {0, y, bar});
    m.feed = w.centre(fed);
    return finished(std::move(m), bottom);
}

Model yagi(const yagi::Values& design, double hertz, double wireDiameter, std::optional<double> height)
{
    Model m = begun("Four-element Yagi", hertz, height, "the boom");
    const double z = height.value_or(0);
    Wires w(m, units::kC0 / hertz, wireDiameter / 2);
    const double xs[] = {0, design.d1, design.d1 + design.d2, design.boom()};
    const double lengths[] = {design.reflector, design.driven, design.director1, design.director2};
    int driven = 0;
    for (int i = 0; i < 4; ++i) {
        const auto [a, b] = element(xs[i], lengths[i], z);
        const int tag = w.add(a, b);
        if (i == 1)
            driven = tag;
    }
    m.feed = w.centre(driven);
    return finished(std::move(m), z);
}

Model lpda(const lpda::Design& design, double f1, double fn, double wireDiameter, std::optional<double> height, int points)
{
    Model m;
    m.comment = "Log-periodic dipole array";
    m.heightMeaning = "the boom";
    if (points <= 0) {
        const double tau = design.elements.size() > 1 ? design.elements[1].length / design.elements[0].length : 0.9;
        const double periods = std::log(fn / f1) / std::log(1 / std::clamp(tau, 0.5, 0.99));
        points = std::max(11, static_cast<int>(std::ceil(periods * kLpdaPointsPerPeriod)) + 1);
    }
    const int steps = std::max(points, 2) - 1;
    // Equal ratios: the array repeats itself in the logarithm of the
    // frequency, so each period gets as many points.
    m.frequencies = {f1, 0, steps + 1, std::sqrt(f1 * fn), std::pow(fn / f1, 1.0 / steps)};
    m.ground = groundFor(height);
    const double z = height.value_or(0);
    // Each element is cut into twentieths of the wavelength at twice its
    // own half-wave frequency (or the top of the band, if lower): above
    // that it lies behind the active region, carrying little current, and
    // the array's feed impedance settles (within 2 % when cut twice as
    // finely) with a third of the segments a cut for the top of the band
    // takes, and a twenty-seventh of the time.
    Wires w(m, units::kC0 / fn, wireDiameter / 2, 20);
    double x = 0;
    for (size_t i = 0; i < design.elements.size(); ++i) {
        const lpda::Element& e = design.elements[i];
        x += e.spacing;
        const auto [a, b] = element(x, e.length, z);
        const int tag = w.add(a, b, 2 * e.length / kLpdaActiveFactor);
        if (i > 0)
            m.lines.push_back({w.centre(tag - 1), w.centre(tag), design.feederImpedance, e.spacing, true});
    }
    m.feed = w.centre(static_cast<int>(m.wires.size()));
    // The terminating stub behind the longest element: a line of the
    // feeder's impedance and the stub's length, shorted at its far end. A
    // line must end on a segment, so it ends on a short wire far from the
    // array, whose shorted end carries no current and so does not radiate.
    if (design.stub > 0 && !design.elements.empty()) {
        const double away = 100 * units::kC0 / f1;
        const double piece = design.elements.back().length / 20;
        const int anchor = w.add({-away, -piece / 2, z}, {-away, piece / 2, z});
        m.lines.push_back({w.centre(1), w.centre(anchor), design.feederImpedance, design.stub, false, kShortedEnd});
    }
    m.heightDatum = z;
    return m;
}

Model mobileWhip(const mobile::Input& entry, const mobile::Values& design, double coilQ)
{
    Model m;
    m.comment = "Base-loaded mobile whip over perfect ground";
    m.heightMeaning = "the base of the whip";
    const double hertz = entry.frequencyHz;
    m.frequencies = at(hertz);
    m.ground = Ground::Perfect;
    Wires w(m, units::kC0 / hertz, entry.radiatorDiameterMetres / 2);
    const int whip = w.addFromBase({0, 0, 0}, {0, 0, entry.heightMetres});
    m.feed = {whip, 1};
    const double reactance = units::kTwoPi * hertz * design.inductance;
    m.loads.push_back({m.feed, reactance / coilQ, design.inductance, 0});
    return m;
}

TuneProblem radiatorTuning(std::function<Model(double length)> make, double length)
{
    TuneProblem t;
    t.dimensions = {dimension("Radiator length", length)};
    t.model = [make = std::move(make)](const std::vector<double>& v) { return make(v[0]); };
    t.goal = TuneGoal::Resonance;
    return t;
}

TuneProblem whipTuning(const mobile::Input& entry, const mobile::Values& design, double coilQ)
{
    TuneProblem t;
    t.dimensions = {dimension("Loading coil", design.inductance)};
    t.model = [entry, design, coilQ](const std::vector<double>& v) {
        mobile::Values coil = design;
        coil.inductance = v[0];
        return mobileWhip(entry, coil, coilQ);
    };
    t.goal = TuneGoal::Resonance;
    return t;
}

TuneProblem hentennaTuning(const hentenna::Values& design, double hertz, double wireDiameter, double feedOhms)
{
    TuneProblem t;
    t.dimensions = {dimension("Feed bar above the bottom (S)", design.match), dimension("Loop height (H)", design.height)};
    t.model = [design, hertz, wireDiameter](const std::vector<double>& v) {
        return hentenna(hentennaTuned(design, v), hertz, wireDiameter);
    };
    t.goal = TuneGoal::BestSwr;
    t.feedOhms = feedOhms;
    return t;
}

hentenna::Values hentennaTuned(hentenna::Values design, const std::vector<double>& values)
{
    design.match = values.at(0);
    design.height = values.at(1);
    design.length = 2 * (design.height + design.width);
    return design;
}

TuneProblem moxonTuning(const moxon::Values& outline, double hertz, double wireDiameter, double feedOhms)
{
    TuneProblem t;
    t.dimensions = {dimension("Driven tail (B)", double(outline.metres[1])),
                    dimension("Reflector tail (D)", double(outline.metres[3]))};
    t.model = [outline, hertz, wireDiameter](const std::vector<double>& v) {
        return moxonRectangle(moxonTuned(outline, v), hertz, wireDiameter);
    };
    t.goal = TuneGoal::BestSwr;
    t.feedOhms = feedOhms;
    t.frontToBackSlack = 1;
    return t;
}

moxon::Values moxonTuned(moxon::Values outline, const std::vector<double>& values)
{
    // The gap C between the tails stays; the depth E follows them.
    outline.metres[1] = values.at(0);
    outline.metres[3] = values.at(1);
    outline.metres[4] = outline.metres[1] + outline.metres[2] + outline.metres[3];
    return outline;
}

TuneProblem yagiTuning(const yagi::Values& design, double hertz, double wireDiameter, bool reflectorToo, double feedOhms)
{
    TuneProblem t;
    t.dimensions = {dimension("Driven element", design.driven)};
    if (reflectorToo)
        t.dimensions.push_back(dimension("Reflector", design.reflector));
    t.model = [design, hertz, wireDiameter](const std::vector<double>& v) {
        return yagi(yagiTuned(design, v), hertz, wireDiameter);
    };
    t.goal = TuneGoal::BestSwr;
    t.feedOhms = feedOhms;
    t.gainSlack = 0.5;
    t.frontToBackSlack = 1;
    return t;
}

yagi::Values yagiTuned(yagi::Values design, const std::vector<double>& values)
{
    design.driven = values.at(0);
    if (values.size() > 1)
        design.reflector = values[1];
    return design;
}

TuneProblem lpdaTuning(const lpda::Design& design, double f1, double fn, double wireDiameter, double feedOhms)
{
    TuneProblem t;
    t.dimensions = {dimension("Feeder impedance", design.feederImpedance), dimension("Stub", design.stub)};
    t.model = [design, f1, fn, wireDiameter](const std::vector<double>& v) {
        lpda::Design tuned = design;
        tuned.feederImpedance = v[0];
        tuned.stub = v[1];
        return lpda(tuned, f1, fn, wireDiameter);
    };
    t.goal = TuneGoal::BandSwr;
    t.feedOhms = feedOhms;
    return t;
}

} // namespace nec
