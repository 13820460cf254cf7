#include "LadderDrawing.h"

#include "ComponentText.h"
#include "NumberText.h"
#include "Units.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace {

// The grid the ladder is drawn on: the rail at kRail, ground at kGround,
// each branch a cell of kCell (a series resonator two), the source and the
// load a cell each.
constexpr int kRail = 58;
constexpr int kGround = 150;
constexpr int kCell = 66;
constexpr int kMargin = 8;
constexpr int kHeight = 196;
constexpr int kPart = 36; // a symbol's length along its wires

// Two parts side by side need two cells for their labels, except a series
// trap, whose second part hangs under the first; a series L-C across a
// tank two, each cell one part of each pair.
int cellsOf(const rf::Branch& b)
{
    const bool trap = b.placement == rf::Placement::Series && b.joint == rf::Joint::Parallel;
    return b.parts.size() >= 2 && !trap ? 2 : 1;
}

QString valueText(const rf::Component& c, double value)
{
    switch (c.part) {
    case rf::Part::Capacitor:
        return componenttext::exported(value, units::kPicofarad, 1, QStringLiteral(" pF"));
    case rf::Part::Inductor:
        return componenttext::exported(value, units::kMicrohenry, 2, QStringLiteral(" uH"));
    case rf::Part::Resistor:
    case rf::Part::Line:
        break;
    }
    return componenttext::exported(value, 1, 1, QStringLiteral(" ohm"));
}

QString ohms(double r)
{
    return numtext::rounded(r, 5) + QStringLiteral(" ohm");
}

// A symbol from a to b (horizontal or vertical), its wires to the ends.
void symbol(QPainter& p, rf::Part part, QPointF a, QPointF b)
{
    const QPointF mid = (a + b) / 2;
    const bool vertical = std::abs(b.y() - a.y()) > std::abs(b.x() - a.x());
    const QPointF along = vertical ? QPointF(0, 1) : QPointF(1, 0);
    const QPointF across = vertical ? QPointF(1, 0) : QPointF(0, 1);
    const QPointF from = mid - along * (kPart / 2.0), to = mid + along * (kPart / 2.0);
    p.drawLine(a, from);
    p.drawLine(to, b);
    switch (part) {
    case rf::Part::Capacitor: {
        const QPointF plate1 = mid - along * 4, plate2 = mid + along * 4;
        p.drawLine(from, plate1);
        p.drawLine(plate2, to);
        p.drawLine(plate1 - across * 11, plate1 + across * 11);
        p.drawLine(plate2 - across * 11, plate2 + across * 11);
        break;
    }
    case rf::Part::Inductor: {
        // Four turns, bulging to one side.
        QPainterPath path(from);
        for (int k = 0; k < 4; ++k) {
            const QPointF s = from + along * (k * kPart / 4.0), e = from + along * ((k + 1) * kPart / 4.0);
            path.cubicTo(s - across * 9, e - across * 9, e);
        }
        p.drawPath(path);
        break;
    }
    case rf::Part::Resistor:
    case rf::Part::Line: {
        p.drawLine(from, from + along * 4);
        p.drawLine(to - along * 4, to);
        const QPointF corner = from + along * 4 - across * 5;
        p.drawRect(QRectF(corner, to - along * 4 + across * 5).normalized());
        break;
    }
    }
}

} // namespace

LadderDrawing::LadderDrawing(const QString& name, const QColor& builtColour, QWidget* parent)
    : QWidget(parent)
    , builtColour_(builtColour)
{
    setObjectName(name);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void LadderDrawing::setCircuit(const rf::Circuit& built)
{
    circuit_ = built;
    setFixedSize(sizeHint());
    update();
}

QStringList LadderDrawing::parts() const
{
    QStringList all;
    for (const rf::Component& c : rf::componentsOf(circuit_))
        all << QString::fromStdString(c.name) + u' ' + valueText(c, c.designedValue()) + QStringLiteral(", built ")
                   + valueText(c, c.value);
    return all;
}

QSize LadderDrawing::sizeHint() const
{
    int cells = 2;
    for (const rf::Branch& b : circuit_.branches)
        cells += cellsOf(b);
    // The load's resistance is written beside it.
    return {2 * kMargin + cells * kCell + 40, kHeight};
}

void LadderDrawing::paintEvent(QPaintEvent*)
{
    if (circuit_.branches.empty())
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(palette().color(QPalette::WindowText), 1.3));
    QFont small = font();
    small.setPointSizeF(small.pointSizeF() * 0.85);
    p.setFont(small);
    const QFontMetrics fm(small);
    const int line = fm.height();
    // A series part's labels above the rail, their last line clear of a
    // capacitor's plates.
    const double railLabels = kRail - 12 - fm.descent() - 2 * line;

    // Name, designed value and built value, centred on x from y down.
    const auto labels = [&](const rf::Component& c, double x, double y) {
        const auto centred = [&](const QString& text, double at) {
            p.drawText(QPointF(x - fm.horizontalAdvance(text) / 2.0, at), text);
        };
        centred(QString::fromStdString(c.name), y);
        centred(valueText(c, c.designedValue()), y + line);
        const QPen kept = p.pen();
        p.setPen(builtColour_);
        centred(valueText(c, c.value), y + 2 * line);
        p.setPen(kept);
    };

    // The source: a generator from ground to the rail, its resistance on the rail.
    const double sx = kMargin + 14;
    p.drawEllipse(QPointF(sx, (kRail + kGround) / 2.0), 11, 11);
    p.drawText(QPointF(sx - 5, (kRail + kGround) / 2.0 + 4), QStringLiteral("~"));
    p.drawLine(QPointF(sx, kRail), QPointF(sx, (kRail + kGround) / 2.0 - 11));
    p.drawLine(QPointF(sx, kGround), QPointF(sx, (kRail + kGround) / 2.0 + 11));
    symbol(p, rf::Part::Resistor, QPointF(sx, kRail), QPointF(kMargin + kCell, kRail));
    p.drawText(QPointF(sx + 16, kRail - 14), ohms(circuit_.impedance));

    double x = kMargin + kCell; // the rail's left end of the next cell
    for (const rf::Branch& b : circuit_.branches) {
        const double width = cellsOf(b) * kCell;
        if (b.placement == rf::Placement::Series) {
            if (b.joint == rf::Joint::InSeries) {
                for (std::size_t i = 0; i < b.parts.size(); ++i) {
                    const double x0 = x + i * kCell;
                    symbol(p, b.parts[i].part, QPointF(x0, kRail), QPointF(x0 + kCell, kRail));
                    labels(b.parts[i], x0 + kCell / 2.0, railLabels);
                }
            } else if (b.joint == rf::Joint::SeriesAcrossParallel && b.parts.size() == 4) {
                // The series pair on the rail, its labels above; the tank's
                // two parts bridged under it one above the other, each in the
                // column of its cell so that the labels side by side below
                // both stand under their own symbol.
                for (std::size_t i = 0; i < 2; ++i) {
                    const double x0 = x + i * kCell;
                    symbol(p, b.parts[i].part, QPointF(x0, kRail), QPointF(x0 + kCell, kRail));
                    labels(b.parts[i], x0 + kCell / 2.0, railLabels);
                }
                const double firstLabel = kGround - fm.descent() - 1 - 2 * line;
                const double lower = firstLabel - fm.ascent() - 14, upper = lower - 22;
                const double left = x + 8, right = x + width - 8;
                p.drawLine(QPointF(left, kRail), QPointF(left, lower));
                p.drawLine(QPointF(right, kRail), QPointF(right, lower));
                const double centre1 = x + kCell / 2.0, centre2 = x + 1.5 * kCell, reach = kCell / 2.0 - 8;
                symbol(p, b.parts[2].part, QPointF(left, upper), QPointF(centre1 + reach, upper));
                p.drawLine(QPointF(centre1 + reach, upper), QPointF(right, upper));
                p.drawLine(QPointF(left, lower), QPointF(centre2 - reach, lower));
                symbol(p, b.parts[3].part, QPointF(centre2 - reach, lower), QPointF(right, lower));
                labels(b.parts[2], centre1, firstLabel);
                labels(b.parts[3], centre2, firstLabel);
            } else if (b.joint == rf::Joint::Parallel && b.parts.size() == 2) {
                // The first part on the rail, the second bridged over it.
                symbol(p, b.parts[0].part, QPointF(x, kRail), QPointF(x + width, kRail));
                const double over = kRail + 28;
                p.drawLine(QPointF(x + 8, kRail), QPointF(x + 8, over));
                p.drawLine(QPointF(x + width - 8, kRail), QPointF(x + width - 8, over));
                symbol(p, b.parts[1].part, QPointF(x + 8, over), QPointF(x + width - 8, over));
                labels(b.parts[0], x + width / 2.0 - 16, railLabels);
                labels(b.parts[1], x + width / 2.0, over + 26);
            } else {
                symbol(p, b.parts.front().part, QPointF(x, kRail), QPointF(x + width, kRail));
                labels(b.parts.front(), x + width / 2.0, railLabels);
            }
        } else {
            p.drawLine(QPointF(x, kRail), QPointF(x + width, kRail));
            const double mid = x + width / 2.0;
            p.drawEllipse(QPointF(mid, kRail), 2, 2);
            const double first = x + kCell / 2.0, second = x + 1.5 * kCell;
            if (b.joint == rf::Joint::Parallel && b.parts.size() == 2) {
                // Side by side between the rails, each over its labels.
                p.drawLine(QPointF(first, kRail + 10), QPointF(second, kRail + 10));
                p.drawLine(QPointF(mid, kRail), QPointF(mid, kRail + 10));
                p.drawLine(QPointF(first, kGround - 10), QPointF(second, kGround - 10));
                p.drawLine(QPointF(mid, kGround - 10), QPointF(mid, kGround));
                symbol(p, b.parts[0].part, QPointF(first, kRail + 10), QPointF(first, kGround - 10));
                symbol(p, b.parts[1].part, QPointF(second, kRail + 10), QPointF(second, kGround - 10));
                labels(b.parts[0], first, kGround + line);
                labels(b.parts[1], second, kGround + line);
            } else if (b.joint == rf::Joint::InSeries && b.parts.size() == 2) {
                // One over the other; the labels side by side below.
                const double half = (kRail + kGround) / 2.0;
                symbol(p, b.parts[0].part, QPointF(mid, kRail), QPointF(mid, half));
                symbol(p, b.parts[1].part, QPointF(mid, half), QPointF(mid, kGround));
                labels(b.parts[0], first, kGround + line);
                labels(b.parts[1], second, kGround + line);
            } else {
                symbol(p, b.parts.front().part, QPointF(mid, kRail), QPointF(mid, kGround));
                labels(b.parts.front(), mid, kGround + line);
            }
        }
        p.drawLine(QPointF(x, kGround), QPointF(x + width, kGround));
        x += width;
    }
    // The load.
    p.drawLine(QPointF(x, kRail), QPointF(x + kCell / 2.0, kRail));
    symbol(p, rf::Part::Resistor, QPointF(x + kCell / 2.0, kRail), QPointF(x + kCell / 2.0, kGround));
    p.drawLine(QPointF(x, kGround), QPointF(x + kCell / 2.0, kGround));
    p.drawLine(QPointF(kMargin + 14, kGround), QPointF(kMargin + kCell, kGround));
    p.drawText(QPointF(x + kCell / 2.0 + 8, (kRail + kGround) / 2.0 + 4),
               ohms(circuit_.loadOhms()));
}
