#pragma once
// The designs the NEC-2 tests model, each from its own calculator's
// arithmetic with the entries a user would type.
#include "HentennaMath.h"
#include "LpdaMath.h"
#include "MobileAntennaMath.h"
#include "MoxonMath.h"
#include "Units.h"
#include "WireAntennaMath.h"
#include "YagiMath.h"

#include <gtest/gtest.h>

namespace fixtures {

using units::kMHz;


constexpr double kLoopMHz = 14.2;

inline double loopLength()
{
    // The "Full Wave Loop" of the wire antennas: 1005 / f feet.
    const auto& loop = wireantenna::kAntennas[3];
    EXPECT_STREQ(loop.item, "Full Wave Loop");
    return wireantenna::lengthMetres(loop.k, kLoopMHz * kMHz);
}

inline moxon::Values moxonOutline(double mhz, double diameterMm)
{
    const auto v = moxon::compute({mhz * kMHz, diameterMm, moxon::DiameterUnit::Millimeters});
    EXPECT_TRUE(v.ok());
    return v.value();
}

inline yagi::Values yagiDesign(double hertz)
{
    const auto v = yagi::compute(hertz, 1);
    EXPECT_TRUE(v.ok());
    return v.value();
}

inline hentenna::Values hentennaDesign(double hertz)
{
    const auto v = hentenna::compute(hertz, 1);
    EXPECT_TRUE(v.ok());
    return v.value();
}

inline lpda::Input lpdaEntry()
{
    // 14 to 30 MHz, 50 ohms, 12 mm shortest element, tau 0.9, sigma 0.05.
    lpda::Input in;
    in.f1 = 14 * kMHz;
    in.fn = 30 * kMHz;
    in.zo = 50;
    in.diameter = 0.012;
    in.taper = 0.9;
    in.spacing = 0.05;
    return in;
}

inline lpda::Design lpdaDesign(const lpda::Input& in)
{
    const auto d = lpda::design(in);
    EXPECT_TRUE(d.ok());
    return d.value();
}

inline mobile::Input whipEntry()
{
    // An 8 ft whip of 1/2 in tubing on 20 m, a 2 in by 4 in coil.
    return {14.2 * kMHz, 8 * units::kFoot, 0.5 * units::kInch, 2 * units::kInch, 4 * units::kInch};
}

} // namespace fixtures

using namespace fixtures;
