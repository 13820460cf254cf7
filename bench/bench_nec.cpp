// The antenna analysis's costs, a run of nec2c as the panels start it: the
// largest design (the LPDA) at one frequency with both pattern cuts, and
// its 21-point band sweep. Measured as a program run, wall clock.
#include "LpdaMath.h"
#include "NecDesigns.h"
#include "NecModel.h"
#include "Units.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

nec::Model lpdaModel(int points)
{
    lpda::Input in;
    in.f1 = 14 * units::kMHz;
    in.fn = 30 * units::kMHz;
    in.zo = 50;
    in.taper = 0.9;
    in.spacing = 0.05;
    in.diameter = 0.012;
    const auto design = lpda::design(in);
    return nec::lpda(design.value(), in.f1, in.fn, in.diameter, std::nullopt, points);
}

void runNec2c(benchmark::State& state, const nec::Model& model)
{
    const auto dir = std::filesystem::temp_directory_path();
    const auto deck = dir / "bench-nec.nec";
    const auto out = dir / "bench-nec.out";
    std::ofstream(deck) << nec::deck(model);
    const std::string command = "nec2c -i" + deck.string() + " -o" + out.string();
    for (auto _ : state)
        if (std::system(command.c_str()) != 0)
            state.SkipWithError("nec2c failed");
}

} // namespace

int main(int argc, char** argv)
{
    nec::Model single = lpdaModel(2);
    single.frequencies = {single.frequencies.patternHz, 0, 1, single.frequencies.patternHz};
    const nec::Model sweep = lpdaModel(21);
    benchmark::RegisterBenchmark("nec2c/LPDA one frequency", [&](benchmark::State& s) { runNec2c(s, single); })
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark("nec2c/LPDA 21-point sweep", [&](benchmark::State& s) { runNec2c(s, sweep); })
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
