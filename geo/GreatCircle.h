#pragma once
// Points along the great circle between two places, for drawing the path on
// a map, and the land outline that the offline map draws.
#include "Rigkit.h"

#include <cstdint>
#include <string>
#include <vector>

namespace greatcircle {

struct Point {
    double latitude = 0;
    double longitude = 0; // in [-180, 180]
};

// count >= 2 points from a to b, evenly spaced along the shorter great
// circle (spherical linear interpolation of the unit vectors). For antipodes
// the path is undefined; one through the north of a is taken.
std::vector<Point> path(const TRigkit::LatLon& a, const TRigkit::LatLon& b, int count);

// Splits a line of points wherever it steps across the +-180 degree
// meridian, so that no segment is drawn across the whole map.
std::vector<std::vector<Point>> splitAtAntimeridian(const std::vector<Point>& line);

} // namespace greatcircle

namespace landoutline {

using Ring = std::vector<greatcircle::Point>;

// The outline file: "LAND", a little-endian uint32 ring count, then per ring
// a uint16 point count and (int16 longitude, int16 latitude) pairs in
// hundredths of a degree. Raises RbError on a short or foreign file.
std::vector<Ring> read(const std::vector<std::uint8_t>& bytes);

} // namespace landoutline
