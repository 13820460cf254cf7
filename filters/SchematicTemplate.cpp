#include "SchematicTemplate.h"

#include "ExactText.h"

#include <cmath>
#include <string>
#include <vector>

namespace filters {

namespace {

// Drawing on the simulator's grid: the signal rail at y = 0, ground at
// y = kGround, each series component kCell wide, each shunt branch kShuntCell. The pins of its symbols, as
// placed unrotated at (x, y): capacitor (x+16, y) and (x+16, y+64);
// inductor, resistor (x+16, y+16) and (x+16, y+96); voltage source (x, y+16)
// and (x, y+96). Turned by 90 degrees a pin (dx, dy) moves to (-dy, dx).
constexpr int kCell = 160;
constexpr int kShuntCell = 128;
constexpr int kGround = 176;

class Sheet {
public:
    void wire(int x1, int y1, int x2, int y2)
    {
        if (x1 != x2 || y1 != y2)
            lines_.push_back("WIRE " + std::to_string(x1) + " " + std::to_string(y1) + " " + std::to_string(x2) + " "
                             + std::to_string(y2));
    }
    void flag(int x, int y, const std::string& net)
    {
        lines_.push_back("FLAG " + std::to_string(x) + " " + std::to_string(y) + " " + net);
    }
    void ground(int x, int y)
    {
        wire(x, y, x, kGround);
        flag(x, kGround, "0");
    }
    void symbol(const std::string& kind, int x, int y, bool turned, const std::string& name, const std::string& value)
    {
        lines_.push_back("SYMBOL " + kind + " " + std::to_string(x) + " " + std::to_string(y) + (turned ? " R90" : " R0"));
        lines_.push_back("SYMATTR InstName " + name);
        lines_.push_back("SYMATTR Value " + value);
    }
    void text(int x, int y, const std::string& t) { lines_.push_back("TEXT " + std::to_string(x) + " " + std::to_string(y) + " Left 2 " + t); }
    std::string str(int width) const
    {
        std::string s = "Version 4\nSHEET 1 " + std::to_string(width) + " 480\n";
        for (const std::string& l : lines_)
            s += l + "\n";
        return s;
    }

private:
    std::vector<std::string> lines_;
};

std::string kindOf(Part p)
{
    return p == Part::Capacitor ? "cap" : "ind";
}

std::string placeholder(const Component& c)
{
    return "%" + c.name + "%";
}

// A component across the rail from x to x + span (span 80 for inductors and
// resistors, 64 for capacitors), at height y.
int horizontal(Sheet& s, const std::string& kind, int x, int y, const std::string& name, const std::string& value)
{
    const bool cap = kind == "cap";
    const int span = cap ? 64 : 80;
    s.symbol(kind, x + span + (cap ? 0 : 16), y - 16, true, name, value);
    return span;
}

// A component hanging from the rail at x down to ground.
void vertical(Sheet& s, const Component& c, int x)
{
    if (c.part == Part::Capacitor) {
        s.wire(x, 0, x, 48);
        s.symbol("cap", x - 16, 48, false, c.name, placeholder(c));
        s.ground(x, 112);
    } else {
        s.wire(x, 0, x, 32);
        s.symbol("ind", x - 16, 16, false, c.name, placeholder(c));
        s.ground(x, 112);
    }
}

// A component hanging with its top pin at (x, top): returns its bottom pin's y.
int hang(Sheet& s, const Component& c, int x, int top)
{
    if (c.part == Part::Capacitor) {
        s.symbol("cap", x - 16, top, false, c.name, placeholder(c));
        return top + 64;
    }
    s.symbol("ind", x - 16, top - 16, false, c.name, placeholder(c));
    return top + 80;
}

// Two components one under the other from the rail at x down to ground: a
// shunt series resonator.
void stacked(Sheet& s, const Component& upper, const Component& lower, int x)
{
    s.wire(x, 0, x, 8);
    const int middle = hang(s, upper, x, 8);
    s.wire(x, middle, x, middle + 8);
    s.ground(x, hang(s, lower, x, middle + 8));
}

} // namespace

std::string schematicTemplate(const Circuit& circuit)
{
    Sheet s;
    // Source and its resistance, left of the ladder's first node at x = 0.
    // Between unequal terminations the source is set as the netlist's is,
    // so that V(out) in dB is the transducer gain.
    const bool unequal = circuit.loadResistance > 0;
    s.symbol("voltage", -288, -16, false, "V1",
             unequal ? "AC " + exactText(2 * std::sqrt(circuit.loadOhms() / circuit.impedance)) : std::string("AC 2"));
    s.ground(-288, 80);
    s.wire(-288, 0, -176, 0);
    s.symbol("res", -80, -16, true, "RS", "%IMP%");
    s.wire(-80 - 16, 0, 0, 0);

    int x = 0;
    for (const Branch& b : circuit.branches) {
        if (b.placement == Placement::Shunt && b.joint == Joint::InSeries && b.parts.size() > 1) {
            s.wire(x, 0, x + 32, 0);
            stacked(s, b.parts[0], b.parts[1], x + 32);
            s.wire(x + 32, 0, x + kShuntCell, 0);
            x += kShuntCell;
            continue;
        }
        if (b.placement == Placement::Shunt) {
            s.wire(x, 0, x + 32, 0);
            vertical(s, b.parts[0], x + 32);
            int end = x + 32;
            if (b.joint == Joint::Parallel && b.parts.size() > 1) {
                s.wire(end, 0, end + 64, 0);
                end += 64;
                vertical(s, b.parts[1], end);
            }
            s.wire(end, 0, x + kShuntCell, 0);
            x += kShuntCell;
            continue;
        }
        if (b.joint == Joint::SeriesAcrossParallel && b.parts.size() == 4) {
            // The series pair on the rail, the tank's two parts bridged over
            // it one above the other, two cells wide: every junction at the
            // ends of wires, on the columns x + 24 and x + 296.
            const int left = x + 24, right = x + 2 * kCell - 24;
            s.wire(x, 0, left, 0);
            s.wire(left, 0, left + 16, 0);
            int at = left + 16;
            for (int i = 0; i < 2; ++i) {
                const Component& c = b.parts[i];
                at += horizontal(s, kindOf(c.part), at, 0, c.name, placeholder(c));
                s.wire(at, 0, i == 0 ? at + 8 : right, 0);
                at += 8;
            }
            s.wire(right, 0, x + 2 * kCell, 0);
            for (int i = 2; i < 4; ++i) {
                const Component& c = b.parts[i];
                const int y = -96 * (i - 1), below = y + 96;
                s.wire(left, below, left, y);
                s.wire(left, y, left + 24, y);
                const int span = horizontal(s, kindOf(c.part), left + 24, y, c.name, placeholder(c));
                s.wire(left + 24 + span, y, right, y);
                s.wire(right, y, right, below);
            }
            x += 2 * kCell;
            continue;
        }
        if (b.joint == Joint::Parallel && b.parts.size() > 1) {
            // First component on the rail, the second bridged over it.
            const Component& on = b.parts[0];
            const Component& over = b.parts[1];
            // Junctions are wire ends, never the middle of a wire.
            s.wire(x, 0, x + 24, 0);
            s.wire(x + 24, 0, x + 40, 0);
            const int span = horizontal(s, kindOf(on.part), x + 40, 0, on.name, placeholder(on));
            s.wire(x + 40 + span, 0, x + 136, 0);
            s.wire(x + 136, 0, x + kCell, 0);
            s.wire(x + 24, 0, x + 24, -96);
            s.wire(x + 24, -96, x + 48, -96);
            const int overSpan = horizontal(s, kindOf(over.part), x + 48, -96, over.name, placeholder(over));
            s.wire(x + 48 + overSpan, -96, x + 136, -96);
            s.wire(x + 136, -96, x + 136, 0);
        } else {
            int at = x;
            for (const Component& c : b.parts) {
                s.wire(at, 0, at + 8, 0);
                at += 8 + horizontal(s, kindOf(c.part), at + 8, 0, c.name, placeholder(c));
            }
            s.wire(at, 0, x + kCell * int(b.parts.size()), 0);
            x += kCell * int(b.parts.size() - 1);
        }
        x += kCell;
    }
    // The load, a little right of the last node, which is the output.
    s.wire(x, 0, x + 96, 0);
    s.flag(x + 96, 0, "out");
    s.wire(x + 96, 0, x + 96, 16);
    s.symbol("res", x + 80, 0, false, "RL", unequal ? "%LOAD%" : "%IMP%");
    s.ground(x + 96, 96);
    s.text(-288, kGround + 64, std::string("!") + kTemplateAnalysis);
    s.text(-288, kGround + 96, ";%NAME%");
    return s.str(x + 400);
}

std::string plotSettings()
{
    return "[AC Analysis]\n"
           "{\n"
           "   Npanes: 1\n"
           "   {\n"
           "      traces: 1 {524290,0,\"V(out)\"}\n"
           "      X: ('M',0,%START%,0,%STOP%)\n"
           "      Y[0]: (' ',0,-100,10,10)\n"
           "      Y[1]: (' ',0,-180,30,180)\n"
           "      Log: 1 0 0\n"
           "      PltMag: 1\n"
           "      PltPhi: 0 0\n"
           "   }\n"
           "}\n";
}

} // namespace filters
