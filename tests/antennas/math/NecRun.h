#pragma once
// Runs nec2c on a deck in a temporary folder and reads its output back, for
// the tests that check the models against the engine itself.
#include "NecModel.h"
#include "NecOutput.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace necrun {

// nec2c's output file for the deck, as text, whether nec2c finished or
// stopped at a fault (it writes the fault there); empty when it did not run.
inline std::string outputText(const std::string& deck)
{
    static std::atomic<int> counter{0};
    const auto folder = std::filesystem::temp_directory_path();
    const std::string stem = "rigbench-nec-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
    const auto input = folder / (stem + ".nec");
    const auto output = folder / (stem + ".out");
    std::ofstream(input) << deck;
    const std::string command = "nec2c -i " + input.string() + " -o " + output.string() + " >/dev/null 2>&1";
    std::string text;
    std::system(command.c_str());
    if (std::filesystem::exists(output)) {
        std::ostringstream read;
        read << std::ifstream(output).rdbuf();
        text = read.str();
    }
    std::filesystem::remove(input);
    std::filesystem::remove(output);
    return text;
}

// The output of a deck, read; fails the test when it cannot be.
inline nec::Output solveDeck(const std::string& deck, const std::string& what = {})
{
    const nec::Reading reading = nec::readOutput(outputText(deck));
    if (!reading.output)
        ADD_FAILURE() << what << ": " << reading.problem;
    return reading.output.value_or(nec::Output{});
}

inline nec::Output solve(const nec::Model& model)
{
    return solveDeck(nec::deck(model), model.comment);
}

} // namespace necrun
