#pragma once
// The response of a ladder filter as the designers chart it, from 1 MHz to
// 30 MHz in 10 kHz steps or at the frequencies given, and its cut-off. The
// ladder is driven from a source of the design impedance and loaded with it,
// so a matched filter's pass band is 0 dB; the SWR is the input's against the
// design impedance.
#include "LadderCircuit.h"
#include "Units.h"

#include <optional>
#include <vector>

namespace filters {

struct TFrec {
    double Frequency = 0;  // MHz
    double loss = 0;       // dB, 0 in a matched pass band, negative in the stop band
    double swr = 1;        // input SWR, limited to the designer's ceiling
    double delay = 0;      // not computed
    double phase = 0;      // degrees, of the source-to-load voltage ratio
    double reflection = 0; // magnitude of the input reflection coefficient
};

inline constexpr double kSweepStartHz = 1 * units::kMHz;
inline constexpr double kSweepStopHz = 30 * units::kMHz;
inline constexpr double kSweepStepHz = 10 * units::kKHz;
inline constexpr int kSweepSamples = 2901;

// A component of 0 or an impedance of 0 sets the floating-point flags that
// FloatingPointCheck turns into its errors.
std::vector<TFrec> sweep(const Circuit& circuit, double swrCeiling);
// The same at the frequencies given, Hz.
std::vector<TFrec> sweep(const Circuit& circuit, const std::vector<double>& hz, double swrCeiling);

// The loss (dB) of the ladder at one frequency in Hz.
double lossAt(const Circuit& circuit, double hz);

// The frequency (Hz) where the ladder's own response first falls to edgeDb,
// searched upward from lowHz to highHz; none when it does not in that span.
// Independent of any chart's range or sampling.
std::optional<double> cutoff(const Circuit& circuit, double lowHz, double highHz, double edgeDb = -3.0);

} // namespace filters
