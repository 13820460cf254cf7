#pragma once
// A dense curve thinned for drawing: the x axis is cut into as many columns
// as it is pixels wide, and each column keeps only its lowest and its highest
// point, in their order along the curve (min/max decimation). A line through
// the kept points covers, column by column, the same pixels as one through
// them all, so a peak, a notch of a single sample or a pass band's ripple
// survives exactly, while tens of thousands of points shrink to about two per
// pixel. The first and last points of the curve are always kept.
// Header-only and free of Qt, so any chart and its tests can use it.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <vector>

namespace curvethinning {

struct XY {
    double x = 0;
    double y = 0;
    friend bool operator==(const XY&, const XY&) = default;
};

// The x range the columns divide, as the chart's axis has it: equal columns
// in x on a linear axis, in log10(x) on a logarithmic one.
struct ColumnAxis {
    double min = 0;
    double max = 0;
    bool logarithmic = false;
};

// The points to draw of a curve given in order of x. A column is a run of
// consecutive points in the same column; in it the first lowest and the last
// highest point are kept (a flat run keeps its two ends). Points beyond the
// range fall into columns of their own width beyond it; a point with no column
// (x <= 0 on a logarithmic axis, or not a number) stands alone and is kept.
// A curve of no more than two points a column, no columns or an empty
// range comes back unchanged. Keeps at most 2 x columns + 2 points of a curve
// inside the range.
inline std::vector<XY> thinToColumns(const std::vector<XY>& points, const ColumnAxis& axis, int columns)
{
    const std::size_t n = points.size();
    if (columns < 1 || n <= 2 * std::size_t(columns))
        return points;
    if (axis.logarithmic && !(axis.min > 0 && axis.max > 0))
        return points;
    const double lo = axis.logarithmic ? std::log10(axis.min) : axis.min;
    const double hi = axis.logarithmic ? std::log10(axis.max) : axis.max;
    if (!(hi > lo) || !std::isfinite(hi - lo))
        return points;
    const double perUnit = columns / (hi - lo);
    constexpr double kNone = std::numeric_limits<double>::quiet_NaN();
    auto columnOf = [&](double x) {
        if (axis.logarithmic && !(x > 0))
            return kNone;
        const double t = ((axis.logarithmic ? std::log10(x) : x) - lo) * perUnit;
        // The range's right end belongs to the last column.
        return t == columns ? columns - 1.0 : std::floor(t);
    };

    std::vector<std::size_t> kept;
    kept.reserve(2 * std::size_t(columns) + 4);
    auto keepRun = [&](std::size_t first, std::size_t end) {
        std::size_t low = first, high = first;
        for (std::size_t i = first + 1; i < end; ++i) {
            if (points[i].y < points[low].y)
                low = i;
            if (points[i].y >= points[high].y)
                high = i;
        }
        kept.push_back(std::min(low, high));
        if (low != high)
            kept.push_back(std::max(low, high));
    };
    std::size_t first = 0;
    double column = columnOf(points[0].x);
    for (std::size_t i = 1; i < n; ++i) {
        const double next = columnOf(points[i].x);
        // NaN equals nothing: a point with no column ends its run.
        if (next == column)
            continue;
        keepRun(first, i);
        first = i;
        column = next;
    }
    keepRun(first, n);

    std::vector<XY> drawn;
    drawn.reserve(kept.size() + 2);
    if (kept.front() != 0)
        drawn.push_back(points.front());
    for (std::size_t i : kept)
        drawn.push_back(points[i]);
    if (kept.back() != n - 1)
        drawn.push_back(points.back());
    return drawn;
}

} // namespace curvethinning
