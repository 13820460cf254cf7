#include "MatchingNetlist.h"

#include "ExactText.h"

#include "Units.h"

#include <charconv>

namespace matchingnetlist {

namespace {

// The shortest text that reads back as the same double, in the plain form
// every SPICE reads ("1.2e-07").
bool isSeries(rf::ElementKind kind)
{
    return kind == rf::ElementKind::SeriesInductor || kind == rf::ElementKind::SeriesCapacitor;
}

bool isInductor(rf::ElementKind kind)
{
    return kind == rf::ElementKind::SeriesInductor || kind == rf::ElementKind::ShuntInductor;
}

} // namespace

std::string netlist(const std::vector<rf::MatchElement>& elements, const rf::Load& load, double sourceR,
                    const Band& band, const std::string& title)
{
    std::string out = "* " + title + "\n";
    // A zero-volt source in series with the input measures the current the
    // network draws, so the input impedance is v(input) / i(vsense).
    out += "V1 src 0 DC 0 AC 1\n";
    out += "RS src sense " + exactText(sourceR) + "\n";
    out += "VSENSE sense input DC 0\n";
    std::string node = "input";
    int made = 0;
    // From the source toward the load: the list runs the other way.
    for (auto e = elements.rbegin(); e != elements.rend(); ++e) {
        if (e->kind == rf::ElementKind::Line)
            continue; // an L network has none
        // Its label ("L1") is its SPICE name where the letter is the part's own.
        const char letter = isInductor(e->kind) ? 'L' : 'C';
        const std::string part = !e->name.empty() && e->name.front() == letter ? e->name : letter + e->name;
        if (isSeries(e->kind)) {
            const std::string next = "n" + std::to_string(++made);
            out += part + " " + node + " " + next + " " + exactText(e->value) + "\n";
            node = next;
        } else {
            out += part + " " + node + " 0 " + exactText(e->value) + "\n";
        }
    }
    // The load's reactance at its frequency, made as Load::at makes it.
    const double w = units::kTwoPi * load.atHz;
    if (load.x == 0) {
        out += "RLOAD " + node + " 0 " + exactText(load.r) + "\n";
    } else {
        out += "RLOAD " + node + " xload " + exactText(load.r) + "\n";
        if (load.x > 0)
            out += "LLOAD xload 0 " + exactText(load.x / w) + "\n";
        else
            out += "CLOAD xload 0 " + exactText(-1 / (w * load.x)) + "\n";
    }
    out += ".ac lin " + std::to_string(band.points) + " " + exactText(band.startHz) + " " + exactText(band.stopHz) + "\n";
    out += ".control\nrun\nlet zin = v(input) / i(vsense)\nprint real(zin) imag(zin)\n.endc\n.end\n";
    return out;
}

} // namespace matchingnetlist
