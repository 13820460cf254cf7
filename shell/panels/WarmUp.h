#pragma once
// Work for idle time after the panel library has loaded: what the first
// opening of a calculator would otherwise pay once for the whole run.
#include <functional>
#include <vector>

namespace warmup {

// Each a small piece: one picture parsed, the chart library set up, a sample
// of the controls panels are made of laid out and painted (the style
// sheet's rules, the fonts' shaping and glyphs).
std::vector<std::function<void()>> steps();

} // namespace warmup
