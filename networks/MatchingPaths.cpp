#include "MatchingPaths.h"

namespace matchpath {

namespace {

using rf::ElementKind;

rf::MatchElement part(ElementKind kind, const char* name, double value)
{
    return {kind, name, value};
}

} // namespace

NetworkPath of(lnetwork::Topology topology, const lnetwork::Input& in, const lnetwork::Values& v)
{
    NetworkPath p{{in.r1, 0, in.frequency}, {}, in.r2, in.frequency};
    const auto l = part(ElementKind::SeriesInductor, "L", v.inductance);
    switch (topology) {
    case lnetwork::Topology::Normal: // series L from R1, C1 across R2
        p.elements = {l, part(ElementKind::ShuntCapacitor, "C1", v.capacitance)};
        break;
    case lnetwork::Topology::Reverse: // series C1 from R1, L across R2
        p.elements = {part(ElementKind::SeriesCapacitor, "C1", v.capacitance),
                      part(ElementKind::ShuntInductor, "L", v.inductance)};
        break;
    case lnetwork::Topology::Inverted: // C1 across R1, series L to R2
        p.elements = {part(ElementKind::ShuntCapacitor, "C1", v.capacitance), l};
        break;
    }
    return p;
}

NetworkPath of(matching::Topology topology, const matching::Input& in, const matching::Values& v)
{
    const double hz = double(in.frequency);
    NetworkPath p{{double(in.r1), 0, hz}, {}, double(in.r2), hz};
    switch (topology) {
    case matching::Topology::Pi: // C1 across R1, series L, C2 across R2
        p.elements = {part(ElementKind::ShuntCapacitor, "C1", v.c1), part(ElementKind::SeriesInductor, "L", v.inductance),
                      part(ElementKind::ShuntCapacitor, "C2", v.c2)};
        break;
    case matching::Topology::SplitCapacitor: // R1 across C2, series C1, L across R2
        p.elements = {part(ElementKind::ShuntCapacitor, "C2", v.c2), part(ElementKind::SeriesCapacitor, "C1", v.c1),
                      part(ElementKind::ShuntInductor, "L", v.inductance)};
        break;
    case matching::Topology::ThreeElement: // series C1 and L from R1, C2 across R2
        p.elements = {part(ElementKind::SeriesCapacitor, "C1", v.c1),
                      part(ElementKind::SeriesInductor, "L", v.inductance),
                      part(ElementKind::ShuntCapacitor, "C2", v.c2)};
        break;
    }
    return p;
}

NetworkPath of(const linematch::Input& in, const linematch::Values& v)
{
    // From the load: the line L1 to the section, then the section L2 of Z1.
    return {{in.rl, in.zx, in.frequency},
            {{ElementKind::Line, "L1", v.l1Degrees, in.zo, in.frequency},
             {ElementKind::Line, "L2", v.l2Degrees, in.z1, in.frequency}},
            in.zo,
            in.frequency};
}

std::vector<rf::Arc> arcsOf(const NetworkPath& path)
{
    return rf::pathOf(path.elements, path.start, path.hz, path.reference);
}

std::vector<rf::BandPoint> bandOf(const NetworkPath& path)
{
    return rf::bandTrace(path.elements, path.start, path.reference, path.hz);
}

} // namespace matchpath
