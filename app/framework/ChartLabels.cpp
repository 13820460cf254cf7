#include "ChartLabels.h"

#include <cmath>
#include <limits>
#include <numbers>

namespace chartlabels {

namespace {

// Labels closer than this read as one.
constexpr double kGap = 1.5;

} // namespace

QRectF besideBox(QPointF at, QPointF direction, QSizeF text, double standOff)
{
    const double length = std::hypot(direction.x(), direction.y());
    const QPointF d = length > 0 ? direction / length : QPointF(1, -1) / std::numbers::sqrt2;
    const QPointF centre = at + d * standOff + QPointF(d.x() * text.width() / 2, d.y() * text.height() / 2);
    return {centre.x() - text.width() / 2, centre.y() - text.height() / 2, text.width(), text.height()};
}

bool Placer::free(const QRectF& box) const
{
    if (!picture_.contains(box))
        return false;
    const QRectF padded = box.adjusted(-kGap, -kGap, kGap, kGap);
    for (const QRectF& t : taken_)
        if (padded.intersects(t))
            return false;
    return true;
}

int Placer::covered(const QRectF& box) const
{
    int n = 0;
    for (const QPointF& p : curves_)
        n += box.contains(p) ? 1 : 0;
    return n;
}

QRectF Placer::place(const std::vector<QRectF>& candidates, bool mindCurves)
{
    if (candidates.empty())
        return {};
    const QRectF* best = nullptr;
    int fewest = std::numeric_limits<int>::max();
    for (const QRectF& c : candidates) {
        if (!free(c))
            continue;
        const int n = mindCurves ? covered(c) : 0;
        if (n < fewest) {
            best = &c;
            fewest = n;
            if (n == 0)
                break;
        }
    }
    const QRectF chosen = best ? *best : candidates.front();
    taken_.push_back(chosen);
    return chosen;
}

} // namespace chartlabels
