#include "MatchFilesMath.h"

#include "Matching.h"
#include "SpiceNetlist.h"

namespace matchfiles {

std::vector<rf::ReflectionPoint> inputReflection(const rf::Circuit& circuit, const rf::FrequencyGrid& band)
{
    std::vector<rf::ReflectionPoint> out;
    // The chart's own trace, so the file holds the points the chart draws.
    for (const rf::BandPoint& p : rf::bandTrace(circuit, band))
        out.push_back({p.hz, rf::reflection(p.z, 1)});
    return out;
}

Files of(const rf::Circuit& circuit, double designHz, const std::string& title)
{
    const rf::FrequencyGrid band = rf::bandAround(designHz);
    return {rf::spiceNetlist(circuit, title, band),
            rf::touchstone1Port(inputReflection(circuit, band), circuit.impedance, title)};
}

} // namespace matchfiles
