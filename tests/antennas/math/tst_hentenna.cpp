// Hentenna dimensions: the worked figures and the loop against the
// wavelength.
#include "HentennaMath.h"
#include "Units.h"

#include <gtest/gtest.h>

#include <cmath>

using units::kInch;
using units::kMHz;

namespace {

TEST(HentennaMath, WorkedFiguresInInches)
{
    struct Row {
        double mhz;
        double length, height, width, match; // inches
    };
    const Row rows[] = {
        {14.2, 1108.7324, 415.7746, 138.5915, 83.0986},
    };
    for (const Row& row : rows) {
        const auto r = hentenna::compute(row.mhz * kMHz, kInch);
        ASSERT_TRUE(r.ok()) << r.problem().message;
        EXPECT_NEAR(r.value().length / kInch, row.length, 5e-5) << row.mhz;
        EXPECT_NEAR(r.value().height / kInch, row.height, 5e-5) << row.mhz;
        EXPECT_NEAR(r.value().width / kInch, row.width, 5e-5) << row.mhz;
        EXPECT_NEAR(r.value().match / kInch, row.match, 5e-5) << row.mhz;
    }
}

// The loop is half a wavelength high, a sixth wide, fed a tenth above the
// bottom, and its outside length is its perimeter; the builder's figures
// stay within a tenth of a percent of the free-space wavelength.
TEST(HentennaMath, DimensionsFollowTheWavelength)
{
    for (const double mhz : {1.9, 7.1, 14.2, 28.5, 50.1, 145.0, 433.0}) {
        const double lambda = units::kC0 / (mhz * kMHz);
        const auto r = hentenna::compute(mhz * kMHz, kInch);
        ASSERT_TRUE(r.ok());
        const hentenna::Values& v = r.value();
        EXPECT_NEAR(v.height / (lambda / 2), 1, 1e-3) << mhz;
        EXPECT_NEAR(v.width / (lambda / 6), 1, 1e-3) << mhz;
        EXPECT_NEAR(v.match / (lambda / 10), 1, 1e-3) << mhz;
        EXPECT_NEAR(v.length, 2 * (v.height + v.width), 1e-9 * v.length) << mhz;
    }
}

} // namespace
