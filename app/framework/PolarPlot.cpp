#include "PolarPlot.h"

#include "DrawnPicture.h"
#include "NumberText.h"

#include <QContextMenuEvent>
#include <QFontMetricsF>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double kRingStep = 10;  // dB between rings
constexpr double kOuterStep = 5;  // the outer ring is a multiple of this, dBi
constexpr double kSpokeStep = 30; // degrees between spokes
constexpr double kMinSpan = 10;
constexpr double kMaxSpan = 100;
// The legend: its distance from the corner, and the stroke of colour with
// the gap before a name.
constexpr double kLegendInset = 4;
constexpr double kLegendStroke = 20;

const QColor kBackground(Qt::white);
const QColor kGrid(170, 170, 170);
const QColor kRim(60, 60, 60);
const QColor kLabel(80, 80, 80);

double radians(double degrees)
{
    return degrees * std::numbers::pi / 180;
}

// Room around the plot for the angle labels at its rim.
double labelMargin(const QFont& font)
{
    const QFontMetricsF fm(drawnpicture::labelFont(font));
    return std::max(fm.horizontalAdvance(QStringLiteral("330°")), fm.height()) + 6;
}

// A unit vector on the screen (y down) for an angle in a convention.
QPointF direction(PolarPlot::Convention convention, double degrees)
{
    const double a = radians(degrees);
    if (convention == PolarPlot::Convention::Azimuth)
        return {std::sin(a), -std::cos(a)}; // 0° up, clockwise
    return {std::cos(a), -std::sin(a)};     // 0° right, counter-clockwise
}

} // namespace

PolarPlot::PolarPlot(const QString& name, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(name);
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void PolarPlot::setConvention(Convention convention)
{
    convention_ = convention;
    update();
}

void PolarPlot::setSpan(double dB)
{
    span_ = std::isfinite(dB) ? std::clamp(dB, kMinSpan, kMaxSpan) : 40;
    update();
}

void PolarPlot::setTrace(const Trace& trace)
{
    const auto same = std::find_if(traces_.begin(), traces_.end(), [&](const Trace& t) { return t.name == trace.name; });
    if (same != traces_.end())
        *same = trace;
    else
        traces_.push_back(trace);
    update();
}

void PolarPlot::clearTraces()
{
    traces_.clear();
    update();
}

double PolarPlot::outerRing() const
{
    double largest = -HUGE_VAL;
    for (const Trace& t : traces_)
        for (const Sample& s : t.points)
            if (std::isfinite(s.dBi) && std::isfinite(s.degrees))
                largest = std::max(largest, s.dBi);
    if (!std::isfinite(largest))
        return 0;
    // A gain beyond any antenna's (a fault upstream) keeps the rings finite.
    largest = std::clamp(largest, -1e6, 1e6);
    return std::ceil(largest / kOuterStep) * kOuterStep;
}

PolarPlot::Frame PolarPlot::frame(QSizeF size) const
{
    const double shorter = std::min(size.width(), size.height());
    const double margin = labelMargin(font());
    double side = shorter - 2 * margin;
    if (side < shorter / 2)
        side = shorter / 2;
    const QPointF centre(size.width() / 2, size.height() / 2);
    double radius = side / 2;
    // The legend's corner stays outside the angle labels: the plot shrinks
    // while the box's inner corner lies within their reach.
    const QSizeF legend = legendSize();
    if (!legend.isEmpty()) {
        const QPointF corner(kLegendInset + legend.width(), kLegendInset + legend.height());
        const double room = std::hypot(centre.x() - corner.x(), centre.y() - corner.y()) - margin;
        radius = std::max(shorter / 4, std::min(radius, room));
    }
    return {centre, radius};
}

QSizeF PolarPlot::legendSize() const
{
    const QFontMetricsF fm(drawnpicture::labelFont(font()));
    double width = 0;
    int lines = 0;
    for (const Trace& t : traces_)
        if (!t.name.isEmpty()) {
            width = std::max(width, kLegendStroke + fm.horizontalAdvance(t.name) + 2);
            ++lines;
        }
    return lines == 0 ? QSizeF() : QSizeF(width, lines * fm.height());
}

QPointF PolarPlot::map(const Frame& f, double degrees, double dBi) const
{
    // Linear in dB from the centre's gain (radius 0) to the outer ring's.
    const double fraction = std::max(0.0, (dBi - centreGain()) / span_);
    return f.centre + direction(convention_, degrees) * (fraction * f.radius);
}

QPointF PolarPlot::centre() const
{
    return frame(size()).centre;
}

double PolarPlot::radius() const
{
    return frame(size()).radius;
}

QPointF PolarPlot::pointOf(double degrees, double dBi) const
{
    return map(frame(size()), degrees, dBi);
}

QString PolarPlot::readout(QPointF position) const
{
    const Frame f = frame(size());
    const double dx = position.x() - f.centre.x();
    const double dy = f.centre.y() - position.y(); // upwards
    const double r = std::hypot(dx, dy);
    if (!(r <= f.radius) || f.radius <= 0)
        return {};
    double angle = convention_ == Convention::Azimuth ? std::atan2(dx, dy) : std::atan2(dy, dx);
    angle = angle * 180 / std::numbers::pi;
    if (angle < 0)
        angle += 360;
    if (numtext::fixed(angle, 1) == numtext::fixed(360, 1))
        angle = 0;
    const double gain = centreGain() + r / f.radius * span_;
    return QStringLiteral("Angle = ") + numtext::fixed(angle, 1) + QStringLiteral("°\nGain = ")
           + numtext::fixed(gain, 1) + QStringLiteral(" dBi");
}

void PolarPlot::paintPlot(QPainter& painter, QSizeF size) const
{
    painter.fillRect(QRectF(QPointF(0, 0), size), kBackground);
    const Frame f = frame(size);
    const QFont font = drawnpicture::labelFont(this->font());
    painter.setFont(font);
    const QFontMetricsF fm(font);
    painter.setBrush(Qt::NoBrush);

    // Rings every 10 dB down from the outer one, while they lie off the centre.
    const double outer = outerRing();
    std::vector<double> rings;
    for (double gain = outer; gain > centreGain() + 1e-9; gain -= kRingStep)
        rings.push_back(gain);
    painter.setPen(QPen(kGrid, 1));
    for (size_t i = 1; i < rings.size(); ++i) {
        const double r = (rings[i] - centreGain()) / span_ * f.radius;
        painter.drawEllipse(f.centre, r, r);
    }
    for (double a = 0; a < 360; a += kSpokeStep)
        painter.drawLine(f.centre, f.centre + direction(convention_, a) * f.radius);
    painter.setPen(QPen(kRim, 1.5));
    painter.drawEllipse(f.centre, f.radius, f.radius);

    // The angles outside the rim; the ring values just inside each ring,
    // right of the spoke pointing up, on a patch of background so that no
    // grid line runs through them (the traces are drawn over them).
    painter.setPen(kLabel);
    for (double a = 0; a < 360; a += kSpokeStep) {
        const QString text = numtext::general(a) + QStringLiteral("°");
        const QPointF d = direction(convention_, a);
        const QSizeF box(fm.horizontalAdvance(text), fm.height());
        const QPointF at = f.centre + d * (f.radius + 4)
                           + QPointF(d.x() * box.width() / 2, d.y() * box.height() / 2);
        painter.drawText(QRectF(at - QPointF(box.width() / 2, box.height() / 2), box), Qt::AlignCenter, text);
    }
    // On a small plot every second (third...) ring, so that no two overlap.
    const double spacing = kRingStep / span_ * f.radius;
    const size_t every = spacing > 0 ? size_t(std::max(1.0, std::ceil(fm.height() / spacing))) : rings.size();
    for (size_t i = 0; i < rings.size(); i += every) {
        const double r = (rings[i] - centreGain()) / span_ * f.radius;
        const QString text = numtext::general(rings[i]) + (i == 0 ? QStringLiteral(" dBi") : QString());
        const QRectF box(f.centre.x() + 3, f.centre.y() - r + 2, fm.horizontalAdvance(text) + 2, fm.height());
        painter.fillRect(box, kBackground);
        painter.drawText(box, Qt::AlignLeft | Qt::AlignTop, text);
    }

    for (const Trace& trace : traces_) {
        // Broken where a point is not a number.
        std::vector<QPolygonF> pieces(1);
        for (const Sample& s : trace.points) {
            if (!std::isfinite(s.degrees) || std::isnan(s.dBi)) {
                if (!pieces.back().isEmpty())
                    pieces.emplace_back();
                continue;
            }
            pieces.back() << map(f, s.degrees, std::min(s.dBi, outer));
        }
        QPen pen(trace.color, 2);
        pen.setJoinStyle(Qt::RoundJoin);
        pen.setCapStyle(Qt::RoundCap);
        painter.setPen(pen);
        for (const QPolygonF& piece : pieces)
            painter.drawPolyline(piece);
    }

    // The legend in the top left corner: a stroke of each colour and its name.
    const double line = fm.height();
    QPointF at(kLegendInset, kLegendInset);
    for (const Trace& trace : traces_) {
        if (trace.name.isEmpty())
            continue;
        const double y = at.y() + line / 2;
        painter.setPen(QPen(trace.color, 2));
        painter.drawLine(QPointF(at.x(), y), QPointF(at.x() + kLegendStroke - 4, y));
        painter.setPen(kLabel);
        painter.drawText(QRectF(at.x() + kLegendStroke, at.y(), fm.horizontalAdvance(trace.name) + 2, line),
                         Qt::AlignLeft | Qt::AlignVCenter, trace.name);
        at.ry() += line;
    }
}

void PolarPlot::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    paintPlot(painter, size());
}

drawnpicture::Paint PolarPlot::fixedPicture() const
{
    return [this](QPainter& painter) { paintPlot(painter, QSizeF(drawnpicture::kSide, drawnpicture::kSide)); };
}

bool PolarPlot::savePng(const QString& path) const
{
    return drawnpicture::savePng(fixedPicture(), path);
}

bool PolarPlot::saveSvg(const QString& path) const
{
    return drawnpicture::saveSvg(fixedPicture(), path, objectName());
}

void PolarPlot::print(const QString& title) const
{
    drawnpicture::print(fixedPicture(), title);
}

void PolarPlot::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() != Qt::NoButton)
        return;
    const QString text = readout(event->position());
    if (text.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(event->globalPosition().toPoint(), text, this);
}

void PolarPlot::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu menu(this);
    drawnpicture::addMenuEntries(
        menu, this, [this](const char* extension) { saveAs(extension); },
        [this] { print(QStringLiteral("Antenna pattern")); });
    menu.exec(event->globalPos());
}

void PolarPlot::saveAs(const char* extension)
{
    drawnpicture::saveAs(fixedPicture(), extension, QStringLiteral("Save the pattern"), objectName());
}
