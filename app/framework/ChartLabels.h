#pragma once
// Labels beside the points of a drawn picture (the Smith chart's circle
// values and element names), each put where it covers no label or dot
// placed before it, stays inside the picture and covers as little of the
// curves as it can.
#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include <vector>

namespace chartlabels {

// How far a label stands off its point, pixels.
inline constexpr double kStandOff = 4;

// The box of a text of this size beside a point, pushed out along a
// direction (pixels, y down) so that it never covers the point, standing
// off it by `standOff`; up and to the right when the direction has no length.
QRectF besideBox(QPointF at, QPointF direction, QSizeF text, double standOff = kStandOff);

class Placer {
public:
    explicit Placer(QRectF picture)
        : picture_(picture)
    {
    }

    // A box (a label drawn, a dot) that later labels keep clear of.
    void occupy(const QRectF& box) { taken_.push_back(box); }
    // Points of the curves that labels should rather leave uncovered.
    void avoid(QPointF point) { curves_.push_back(point); }

    // The first candidate inside the picture that meets no occupied box and
    // covers no curve; else such a one covering the fewest curve points;
    // else the first candidate. Without minding the curves, the first that
    // meets no occupied box. The box chosen is occupied from then on.
    QRectF place(const std::vector<QRectF>& candidates, bool mindCurves = true);

private:
    bool free(const QRectF& box) const;
    int covered(const QRectF& box) const;

    QRectF picture_;
    std::vector<QRectF> taken_;
    std::vector<QPointF> curves_;
};

} // namespace chartlabels
