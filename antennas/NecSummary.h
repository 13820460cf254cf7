#pragma once
// What an antenna's NEC-2 analysis tells beside its design: the feed
// impedance and SWR at the design frequency against the impedance the
// design names, the SWR over the band with every 2:1 window, where the
// antenna resonates, the forward gain and the front-to-back, and the two
// pattern cuts to draw.
#include "NecOutput.h"

#include <complex>
#include <optional>
#include <vector>

namespace nec {

// One solved frequency and its feed impedance.
struct Sample {
    double hertz = 0;
    std::complex<double> impedance;
};

// Every frequency of the output that has a feed impedance, in increasing
// order, each once.
std::vector<Sample> samplesOf(const Output& output);

// The samples of both, in increasing order, each frequency once.
std::vector<Sample> merged(std::vector<Sample> a, const std::vector<Sample>& b);

struct SwrPoint {
    double hertz = 0;
    double swr = 0;
};

// A stretch of the band where the SWR is at most 2. An edge at the end of
// the band analysed is open: the window may go on beyond it.
struct Window {
    double lowerHz = 0;
    double upperHz = 0;
    bool lowerOpen = false;
    bool upperOpen = false;
};

// The cuts to draw: the elevation cut through phi 0 (angle above the
// horizon in front, past the zenith behind) and the azimuth cut at the
// elevation of the main lobe (the horizon in free space).
struct PatternCuts {
    std::vector<std::pair<double, double>> elevation; // elevation angle, dBi (NaN: no field)
    std::vector<std::pair<double, double>> azimuth;   // azimuth angle, dBi
    double azimuthElevation = 0;                      // degrees above the horizon
};

struct Summary {
    std::optional<std::complex<double>> feedImpedance; // at the design frequency
    std::optional<double> swr;                         // there, against the feed impedance named
    std::vector<SwrPoint> swrCurve;                    // every frequency solved with an impedance
    std::vector<Window> windows;                       // every 2:1 window, low to high
    std::optional<double> lowerTwoToOneHz;             // the window around the design frequency
    std::optional<double> upperTwoToOneHz;
    double bandShare = 0; // of the band analysed under 2:1, 0 to 1
    // The series resonance (the reactance rising through zero) nearest the
    // design frequency. Where it falls through zero the impedance passes a
    // pole, and that is no resonance a feed line can use.
    std::optional<double> resonanceHz;
    std::optional<Peak> peak;          // of the pattern
    std::optional<double> frontToBack; // dB
    // A beam's gain along its boom forward (phi 0) and backward, at the
    // elevation of the azimuth cut.
    std::optional<double> forwardGain;
    std::optional<double> backwardGain;
    PatternCuts cuts;
};

// SWR of an impedance against a real reference; infinite at |rho| >= 1.
double swrAgainst(std::complex<double> z, double z0);

// designHz names the frequency the feed figures are taken at (the solved
// one nearest it); pattern is the pattern of the frequency that has one,
// laid out as the deck asks for it over ground or in free space.
Summary summarise(const std::vector<Sample>& solved, const std::vector<PatternPoint>& pattern, bool overGround,
                  double designHz, double feedOhms);

// The same for one output, in free space unless told.
Summary summarise(const Output& output, double designHz, double feedOhms, bool overGround = false);

} // namespace nec
