// The drawn great-circle path and the land outline file.
#include "Errors.h"
#include "GreatCircle.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>

namespace {

TRigkit::LatLon at(double lat, double lon)
{
    TRigkit::LatLon p;
    p.Latitude = lat;
    p.Longitude = lon;
    return p;
}

TEST(GreatCirclePath, EndsAtBothPlacesAndStaysOnTheCircle)
{
    const auto a = at(41.73, -72.71), b = at(52.52, 13.38);
    const auto points = greatcircle::path(a, b, 33);
    ASSERT_EQ(points.size(), 33u);
    EXPECT_NEAR(points.front().latitude, a.Latitude, 1e-9);
    EXPECT_NEAR(points.front().longitude, a.Longitude, 1e-9);
    EXPECT_NEAR(points.back().latitude, b.Latitude, 1e-9);
    EXPECT_NEAR(points.back().longitude, b.Longitude, 1e-9);
    // Every point splits the distance, and the steps are equal.
    const double whole = TRigkit::Distance(a, b);
    for (std::size_t i = 0; i < points.size(); ++i) {
        const auto p = at(points[i].latitude, points[i].longitude);
        EXPECT_NEAR(TRigkit::Distance(a, p) + TRigkit::Distance(p, b), whole, 1e-6);
        EXPECT_NEAR(TRigkit::Distance(a, p), whole * double(i) / 32, 1e-6);
    }
    // The path north-east from New England passes well north of both ends.
    EXPECT_GT(points[16].latitude, 52.52);
}

TEST(GreatCirclePath, AcrossTheDateLineSplitsIntoTwoLines)
{
    const auto points = greatcircle::path(at(-33.9, 151.2), at(32.3, -110.8), 50);
    const auto parts = greatcircle::splitAtAntimeridian(points);
    ASSERT_EQ(parts.size(), 2u);
    EXPECT_EQ(parts[0].size() + parts[1].size(), 50u);
    EXPECT_GT(parts[0].back().longitude, 170);
    EXPECT_LT(parts[1].front().longitude, -170);
}

TEST(GreatCirclePath, SamePlaceAndAntipodes)
{
    for (const auto& p : greatcircle::path(at(10, 20), at(10, 20), 5)) {
        EXPECT_NEAR(p.latitude, 10, 1e-9);
        EXPECT_NEAR(p.longitude, 20, 1e-9);
    }
    const auto half = greatcircle::path(at(0, 0), at(0, 180), 3);
    EXPECT_NEAR(half[1].latitude, 90, 1e-9); // over the pole, not undefined
    EXPECT_NEAR(half[2].latitude, 0, 1e-9);
    EXPECT_NEAR(std::fabs(half[2].longitude), 180, 1e-9);
}

TEST(LandOutline, ShippedFileHoldsTheContinents)
{
    std::ifstream in(RIGBENCH_SOURCE_DIR "/geo/data/land-110m.bin", std::ios::binary);
    ASSERT_TRUE(in);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    const auto rings = landoutline::read(bytes);
    EXPECT_GT(rings.size(), 100u);
    double minLat = 90, maxLat = -90;
    std::size_t points = 0;
    for (const auto& ring : rings)
        for (const auto& p : ring) {
            ++points;
            minLat = std::min(minLat, p.latitude);
            maxLat = std::max(maxLat, p.latitude);
            EXPECT_LE(std::fabs(p.longitude), 180.0);
        }
    EXPECT_GT(points, 4000u);
    EXPECT_LT(minLat, -80); // Antarctica
    EXPECT_GT(maxLat, 80);  // Greenland
}

TEST(LandOutline, DamagedFilesAreRefused)
{
    const std::vector<std::uint8_t> good{'L', 'A', 'N', 'D', 1, 0, 0, 0, 1, 0, 0x10, 0x27, 0xF0, 0xD8};
    const auto rings = landoutline::read(good);
    ASSERT_EQ(rings.size(), 1u);
    EXPECT_DOUBLE_EQ(rings[0][0].longitude, 100.0);
    EXPECT_DOUBLE_EQ(rings[0][0].latitude, -100.0);
    auto shortened = good;
    shortened.pop_back();
    EXPECT_THROW(landoutline::read(shortened), RbError);
    auto foreign = good;
    foreign[0] = 'X';
    EXPECT_THROW(landoutline::read(foreign), RbError);
    EXPECT_THROW(landoutline::read({}), RbError);
}

} // namespace
