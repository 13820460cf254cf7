#pragma once
// For the start-up benchmark: with RIGBENCH_REPORT_FIRST_FRAME set, the
// program prints the wall-clock time (ms since the epoch) at which the main
// window's first frame was painted, and quits.
namespace startuptiming {
// Returns true when the program is about to quit for the benchmark, so that
// nothing after the first frame starts.
bool firstFramePainted();
}
