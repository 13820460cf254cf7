// The active filters' simulator templates: each drawing connects the same
// components to the same nodes as the netlist the design writes for its
// type, and every value the export fills in has its place.
#include "ActiveFilterNetlist.h"
#include "SchematicNets.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace schematicnets;

namespace {

TEST(ActiveTemplates, DrawingsConnectAsTheNetlists)
{
    using activefilter::Type;
    struct Row {
        const char* schematic;
        const char* plot;
        Type type;
        std::vector<const char*> placeholders;
    } rows[] = {
        {"activelp.asc", "activelp.plt", Type::LowPass,
         {"%C11%", "%C12%", "%C21%", "%C22%", "%R11%", "%R12%", "%R21%", "%R22%"}},
        {"activehp.asc", "activehp.plt", Type::HighPass,
         {"%C11%", "%C12%", "%C21%", "%C22%", "%R11%", "%R12%", "%R21%", "%R22%"}},
        {"activebp.asc", "activebp.plt", Type::BandPass,
         {"%C11%", "%C12%", "%C21%", "%C22%", "%R11%", "%R12%", "%R13%", "%R21%", "%R22%", "%R23%"}},
    };
    for (const Row& row : rows) {
        const std::string text = shippedData(row.schematic);
        ASSERT_FALSE(text.empty()) << row.schematic;
        activefilter::Values values;
        values.type = row.type;
        const Nets drawn = schematicNets(text);
        EXPECT_EQ(drawn, netlistNets(activefilter::spiceNetlist(values, "x", 10, 1, 1e6))) << row.schematic;
        for (const char* placeholder : row.placeholders)
            EXPECT_NE(text.find(std::string("SYMATTR Value ") + placeholder + "\n"), std::string::npos)
                << row.schematic << " " << placeholder;
        // The op-amps are the simulator's ideal ones, whose model the schematic loads.
        EXPECT_NE(text.find("!.lib opamp.sub"), std::string::npos) << row.schematic;
        EXPECT_NE(text.find("!.ac "), std::string::npos) << row.schematic;
        const std::string plot = shippedData(row.plot);
        EXPECT_NE(plot.find("\"V(out)\""), std::string::npos) << row.plot;
        EXPECT_NE(plot.find("Log: 1 "), std::string::npos) << row.plot << " needs a logarithmic frequency axis";
    }
}

} // namespace
