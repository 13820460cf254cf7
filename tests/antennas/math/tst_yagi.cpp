// The wide-band Yagi scaled to a frequency: the worked figures and the shape
// of the array against the wavelength.
#include "YagiMath.h"
#include "Units.h"

#include <gtest/gtest.h>

#include <cmath>

using units::kMHz;

namespace {

constexpr double kFeetPerMetre = 3.280839895;
constexpr double kInchesPerMetre = 39.37007874;

TEST(YagiMath, WorkedFigures)
{
    struct Row {
        double mhz;
        double perMetre;
        double reflector, driven, director1, director2, d1, d2, d3, boom;
    };
    const Row rows[] = {
        {14.2, kFeetPerMetre, 34.742, 33.445, 30.735, 30.499, 10.519, 12.701, 14.710, 37.931},
        {14.2, 1, 10.589, 10.194, 9.368, 9.296, 3.206, 3.871, 4.484, 11.561},
        {28.4, kInchesPerMetre, 208.449, 200.671, 184.410, 182.995, 63.117, 76.208, 88.261, 227.585},
    };
    for (const Row& row : rows) {
        const auto r = yagi::compute(row.mhz * kMHz, 1 / row.perMetre);
        ASSERT_TRUE(r.ok()) << r.problem().message;
        const yagi::Values& v = r.value();
        const double u = row.perMetre;
        EXPECT_NEAR(v.reflector * u, row.reflector, 5e-4) << row.mhz;
        EXPECT_NEAR(v.driven * u, row.driven, 5e-4) << row.mhz;
        EXPECT_NEAR(v.director1 * u, row.director1, 5e-4) << row.mhz;
        EXPECT_NEAR(v.director2 * u, row.director2, 5e-4) << row.mhz;
        EXPECT_NEAR(v.d1 * u, row.d1, 5e-4) << row.mhz;
        EXPECT_NEAR(v.d2 * u, row.d2, 5e-4) << row.mhz;
        EXPECT_NEAR(v.d3 * u, row.d3, 5e-4) << row.mhz;
        EXPECT_NEAR(v.boom() * u, row.boom, 5e-4) << row.mhz;
    }
}

// A working Yagi: the driven element a little under a free-space half wave,
// the reflector longer, the directors shorter, the spacings growing towards
// the front, the boom about half a wavelength.
TEST(YagiMath, ProportionsFollowTheWavelength)
{
    for (const double mhz : {7.1, 14.2, 50.1, 144.3}) {
        const double lambda = units::kC0 / (mhz * kMHz);
        const auto r = yagi::compute(mhz * kMHz, 1.0);
        ASSERT_TRUE(r.ok());
        const yagi::Values& v = r.value();
        EXPECT_GT(v.driven / lambda, 0.46) << mhz;
        EXPECT_LT(v.driven / lambda, 0.5) << mhz;
        EXPECT_GT(v.reflector, v.driven);
        EXPECT_GT(v.driven, v.director1);
        EXPECT_GT(v.director1, v.director2);
        EXPECT_LT(v.d1, v.d2);
        EXPECT_LT(v.d2, v.d3);
        EXPECT_NEAR(v.boom() / lambda, 0.55, 0.05) << mhz;
    }
}

} // namespace
