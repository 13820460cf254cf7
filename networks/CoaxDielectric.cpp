/*
 * Looks up a coax dielectric by its code and picks the velocity factor to show, kept as text
 * because some entries are ranges such as "0.84 - 0.88".
 */
#include "CoaxDielectric.h"

namespace coax {

namespace {

struct Entry {
    std::string_view code;
    Dielectric dielectric;
};

constexpr Entry kDielectrics[] = {
    {"PE", {"Solid Polyethylene", "0.659"}},
    {"FE", {"Foam  Polyethylene", "0.800"}},
    {"FS", {"Foam  Polystyrene", "0.91"}},
    {"ASP", {"Air Space Polyethylene", "0.84 - 0.88"}},
    {"ST", {"Solid Teflon", "0.694"}},
    {"AST", {"Air Space Teflon", "0.85 - 0.90"}},
};

} // namespace

std::optional<Dielectric> dielectricOf(std::string_view code)
{
    for (const Entry& e : kDielectrics)
        if (e.code == code)
            return e.dielectric;
    return std::nullopt;
}

// A published figure wins over the table. With none, "FS" gives "0.91" and an unlisted code gives
// an empty text.
std::string velocityFactorShown(std::string_view published, std::string_view code)
{
    if (!published.empty())
        return std::string(published);
    const auto dielectric = dielectricOf(code);
    return dielectric ? dielectric->velocityFactor : std::string();
}

} // namespace coax
