#pragma once
// The forms of the six matching-network calculators: the three L networks
// share one shape, the three networks with a loaded Q another; each
// calculator adds its control names, its schematic and its topology.
#include "FormPanel.h"
#include "LNetworkMath.h"
#include "MatchingNetworkMath.h"

namespace networkforms {

struct LNetworkNames {
    const char* r1;
    const char* r2;
    const char* frequency;
    const char* compute;
    const char* xl;
    const char* xc1;
    const char* l;
    const char* c1;
};

FormDescription<lnetwork::Field, lnetwork::Values> lNetwork(lnetwork::Topology topology, const LNetworkNames& names,
                                                            const QString& picture);

struct MatchingNames {
    const char* r1;
    const char* r2;
    const char* frequency;
    const char* q;
    const char* compute;
    const char* xl;
    const char* xc1;
    const char* xc2;
    const char* l;
    const char* c1;
    const char* c2;
};

// where completes the description's sentence ("R1 > R2.").
FormDescription<matching::Field, matching::Values> matchingNetwork(matching::Topology topology,
                                                                   const MatchingNames& names, const QString& picture,
                                                                   const QString& where,
                                                                   const QString& initialResult = {});

} // namespace networkforms
