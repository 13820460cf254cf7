#pragma once
// The matching calculators' results as paths on the Smith chart: the
// resistance R1 (or a line's load) that the network starts from, its
// elements in the order met from there, and the reference the chart is
// normalised to, where the path of a right result ends (R2, or the line's
// impedance).
#include "LNetworkMath.h"
#include "LineMatchingMath.h"
#include "Matching.h"
#include "MatchingNetworkMath.h"

#include <vector>

namespace matchpath {

struct NetworkPath {
    rf::Load start;
    std::vector<rf::MatchElement> elements;
    double reference = 50; // ohms
    double hz = 0;         // the design frequency
};

NetworkPath of(lnetwork::Topology topology, const lnetwork::Input& in, const lnetwork::Values& v);
NetworkPath of(matching::Topology topology, const matching::Input& in, const matching::Values& v);
NetworkPath of(const linematch::Input& in, const linematch::Values& v);

// The arcs at the design frequency, normalised to the reference.
std::vector<rf::Arc> arcsOf(const NetworkPath& path);
// The end's reflection over the design frequency +-20 %.
std::vector<rf::BandPoint> bandOf(const NetworkPath& path);

} // namespace matchpath
