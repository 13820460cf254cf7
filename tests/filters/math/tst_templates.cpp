// The simulator templates that ship with the program: each is what the
// designer's circuit description makes, and its drawing connects the same
// components to the same nodes as the netlist of that description.
#include "FrequencyRange.h"
#include "BandPassMath.h"
#include "EllipticMath.h"
#include "LowPassMath.h"
#include "SchematicNets.h"
#include "SchematicTemplate.h"
#include "SpiceNetlist.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace schematicnets;

std::string shipped(const std::string& name)
{
    std::ifstream in(std::string(RIGBENCH_SOURCE_DIR "/resources/data/") + name, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(SimulatorTemplates, ShippedTemplatesDrawTheDesignersCircuits)
{
    const std::pair<const char*, filters::Circuit> designs[] = {
        {"PassiveLP.asc", lowpass::circuit({})},
        {"Elliptical.asc", elliptic::circuit({}, 50)},
        {"PassiveBP.asc", bandpass::circuit({}, 50)},
    };
    for (const auto& [file, circuit] : designs) {
        const std::string text = filters::schematicTemplate(circuit);
        EXPECT_EQ(shipped(file), text) << file << " is not what the circuit description makes";
        EXPECT_EQ(schematicNets(text), netlistNets(rf::spiceNetlist(circuit, "x", rf::kHfGrid))) << file;
        for (const auto& branch : circuit.branches)
            for (const auto& part : branch.parts)
                EXPECT_NE(text.find("SYMATTR Value %" + part.name + "%"), std::string::npos) << part.name;
        for (const char* placeholder : {"%IMP%", "%START%", "%STOP%", "%NAME%"})
            EXPECT_NE(text.find(placeholder), std::string::npos) << file << " " << placeholder;
    }
    EXPECT_EQ(shipped("Elliptical.plt"), filters::plotSettings());
    EXPECT_EQ(shipped("PassiveBP.plt"), filters::plotSettings());
}

} // namespace
