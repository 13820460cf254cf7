#pragma once
// The dielectric codes of the cable table, spelled out, with the velocity
// factor each material gives a solid or foamed line. The factors are the
// usual handbook figures: 1 / sqrt(er) for solid polyethylene (er 2.3) and
// solid PTFE (er 2.08), and the makers' ranges for foamed and air-spaced
// dielectrics.
#include <optional>
#include <string_view>

namespace coax {

struct Dielectric {
    const char* name;
    const char* velocityFactor; // a text: some are ranges
};

// The dielectric of a code, compared exactly ("PE", not "pe"); none for any
// other code.
std::optional<Dielectric> dielectricOf(std::string_view code);

} // namespace coax
