#include "GreatCircle.h"

#include "Errors.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace greatcircle {

namespace {

using Vec = std::array<double, 3>;

Vec unit(const TRigkit::LatLon& p)
{
    const double phi = TRigkit::DegToRad(p.Latitude);
    const double lambda = TRigkit::DegToRad(p.Longitude);
    return {std::cos(phi) * std::cos(lambda), std::cos(phi) * std::sin(lambda), std::sin(phi)};
}

Point toPoint(const Vec& v)
{
    const double r = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
    return {TRigkit::RadToDeg(std::asin(std::clamp(v[2] / r, -1.0, 1.0))), TRigkit::RadToDeg(std::atan2(v[1], v[0]))};
}

} // namespace

std::vector<Point> path(const TRigkit::LatLon& a, const TRigkit::LatLon& b, int count)
{
    if (count < 2)
        count = 2;
    const Vec u = unit(a);
    Vec v = unit(b);
    const double dot = std::clamp(u[0] * v[0] + u[1] * v[1] + u[2] * v[2], -1.0, 1.0);
    const double omega = std::acos(dot);
    std::vector<Point> points;
    points.reserve(std::size_t(count));
    if (omega < 1e-12) {
        points.assign(std::size_t(count), toPoint(u));
        return points;
    }
    // Interpolate towards w, the unit vector at right angles to u in the
    // plane of u and v; for antipodes any such vector will do (north of u).
    Vec w{v[0] - dot * u[0], v[1] - dot * u[1], v[2] - dot * u[2]};
    double wn = std::sqrt(w[0] * w[0] + w[1] * w[1] + w[2] * w[2]);
    if (wn < 1e-9) {
        const double phi = TRigkit::DegToRad(a.Latitude);
        const double lambda = TRigkit::DegToRad(a.Longitude);
        w = {-std::sin(phi) * std::cos(lambda), -std::sin(phi) * std::sin(lambda), std::cos(phi)};
        wn = 1;
    }
    for (double& c : w)
        c /= wn;
    for (int i = 0; i < count; ++i) {
        const double t = omega * i / (count - 1);
        const double c = std::cos(t), s = std::sin(t);
        points.push_back(toPoint({c * u[0] + s * w[0], c * u[1] + s * w[1], c * u[2] + s * w[2]}));
    }
    return points;
}

std::vector<std::vector<Point>> splitAtAntimeridian(const std::vector<Point>& line)
{
    std::vector<std::vector<Point>> parts;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (i == 0 || std::fabs(line[i].longitude - line[i - 1].longitude) > 180)
            parts.emplace_back();
        parts.back().push_back(line[i]);
    }
    return parts;
}

} // namespace greatcircle

namespace landoutline {

std::vector<Ring> read(const std::vector<std::uint8_t>& bytes)
{
    std::size_t at = 0;
    const auto need = [&](std::size_t n) {
        if (bytes.size() - at < n)
            throw RbError("The land outline is damaged (it ends too early)");
    };
    const auto u16 = [&] {
        need(2);
        const unsigned v = bytes[at] | unsigned(bytes[at + 1]) << 8;
        at += 2;
        return v;
    };
    const auto s16 = [&] { return int(std::int16_t(std::uint16_t(u16()))); };
    need(8);
    if (bytes[0] != 'L' || bytes[1] != 'A' || bytes[2] != 'N' || bytes[3] != 'D')
        throw RbError("The land outline is not an outline file");
    at = 4;
    const std::uint32_t rings = u16() | std::uint32_t(u16()) << 16;
    std::vector<Ring> out;
    for (std::uint32_t r = 0; r < rings; ++r) {
        const unsigned n = u16();
        need(std::size_t(n) * 4);
        Ring ring;
        ring.reserve(n);
        for (unsigned i = 0; i < n; ++i) {
            const int lon = s16();
            const int lat = s16();
            ring.push_back({lat / 100.0, lon / 100.0});
        }
        out.push_back(std::move(ring));
    }
    return out;
}

} // namespace landoutline
