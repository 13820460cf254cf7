#include "ActiveFilterNetlist.h"

#include "ExactText.h"

#include <sstream>

namespace activefilter {

namespace {

void writeStage(std::ostringstream& out, Type type, const StageParts& p, int n, const std::string& in,
                const std::string& o)
{
    const std::string k = std::to_string(n);
    const std::string a = "a" + k, b = "b" + k;
    // Named as on the schematic: the letter, the stage, the part (R21 is stage 2's R1).
    const auto part = [&](const char* name, const std::string& x, const std::string& y, double value) {
        out << name[0] << k << name[1] << " " << x << " " << y << " " << exactText(value) << "\n";
    };
    switch (type) {
    case Type::LowPass:
        part("R1", in, a, p.r1);
        part("R2", a, b, p.r2);
        part("C2", b, "0", p.c2);
        part("C1", a, o, p.c1);
        out << "X" << k << " " << b << " " << o << " " << o << " opamp\n";
        break;
    case Type::HighPass:
        part("C1", in, a, p.c1);
        part("C2", a, b, p.c2);
        part("R2", b, "0", p.r2);
        part("R1", a, o, p.r1);
        out << "X" << k << " " << b << " " << o << " " << o << " opamp\n";
        break;
    case Type::BandPass:
        part("R1", in, a, p.r1);
        part("R2", a, "0", p.r2);
        part("C1", a, o, p.c1);
        part("C2", a, b, p.c2);
        part("R3", b, o, p.r3);
        out << "X" << k << " 0 " << b << " " << o << " opamp\n";
        break;
    }
}

} // namespace

std::string spiceNetlist(const Values& values, const std::string& title, int pointsPerDecade, double startHz,
                         double stopHz)
{
    std::ostringstream out;
    out << "* " << title << "\n";
    out << ".subckt opamp inp inn out\n";
    out << "E1 out 0 inp inn 1e9\n";
    out << ".ends\n";
    out << "V1 in 0 AC 1\n";
    writeStage(out, values.type, values.stages[0], 1, "in", "mid");
    writeStage(out, values.type, values.stages[1], 2, "mid", "out");
    out << ".ac dec " << pointsPerDecade << " " << exactText(startHz) << " "
        << exactText(stopHz) << "\n";
    out << ".print ac vdb(out)\n";
    out << ".end\n";
    return out.str();
}

} // namespace activefilter
