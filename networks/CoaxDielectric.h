#pragma once
// The dielectric codes of the cable table, spelled out, with the velocity
// factor each material gives a solid or foamed line. The factors are the
// usual handbook figures: 1 / sqrt(er) for solid polyethylene (er 2.3) and
// solid PTFE (er 2.08), and the makers' ranges for foamed and air-spaced
// dielectrics.
#include <optional>
#include <string>
#include <string_view>

namespace coax {

struct Dielectric {
    const char* name;
    const char* velocityFactor; // a text: some are ranges
};

// The dielectric of a code, compared exactly ("PE", not "pe"); none for any
// other code.
std::optional<Dielectric> dielectricOf(std::string_view code);

// The velocity factor shown for a cable: the one its maker publishes, where
// the table has one, else its dielectric's typical figure (which for foam
// can be 6 % off: LMR-400 is 0.85, not 0.80); empty for an unknown code.
std::string velocityFactorShown(std::string_view published, std::string_view code);

} // namespace coax
