#pragma once
// Unit scales and physical constants. The arithmetic works in SI (Hz, F, H,
// m, ohm); panels convert what they read and show with these, e.g.
// 14.2 * kMHz, or capacitance / kPicofarad.
#include <numbers>

namespace units {

inline constexpr double kTwoPi = 2 * std::numbers::pi;
inline constexpr double kDegreesPerRadian = 180 / std::numbers::pi;

// Speed of light in vacuum, m/s (exact, SI definition of the metre).
inline constexpr double kC0 = 299792458.0;

inline constexpr double kKHz = 1e3;
inline constexpr double kMHz = 1e6;

inline constexpr double kNanosecond = 1e-9;

inline constexpr double kPicofarad = 1e-12;
inline constexpr double kNanofarad = 1e-9;
inline constexpr double kMicrofarad = 1e-6;
inline constexpr double kNanohenry = 1e-9;
inline constexpr double kMicrohenry = 1e-6;

// International foot and inch (exact).
inline constexpr double kFoot = 0.3048;
inline constexpr double kInch = 0.0254;

} // namespace units
