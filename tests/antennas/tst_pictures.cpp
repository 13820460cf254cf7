// The antenna pictures as the program draws them: every dimension line ends
// in arrowheads. The SVG renderer draws no markers, so an arrowhead that
// is a marker would leave the line's end bare.
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct Tip {
    double x, y;   // where a dimension line ends, in the picture's units
    double dx, dy; // the way it points
};

// Whether the picture is painted, darker than its white ground, at the two
// points either side of the line a little behind the tip: inside a head's
// wings, where the thin line itself does not reach.
bool hasHead(const QImage& image, double scale, const Tip& t)
{
    constexpr double kBehind = 6;
    constexpr double kAside = 1.8;
    for (const int side : {-1, 1}) {
        const double x = t.x - t.dx * kBehind - t.dy * kAside * side;
        const double y = t.y - t.dy * kBehind + t.dx * kAside * side;
        const QColor c = image.pixelColor(int(std::lround(x * scale)), int(std::lround(y * scale)));
        if (c.lightness() > 200)
            return false;
    }
    return true;
}

TEST(AntennaPictures, DimensionLinesEndInArrowheads)
{
    struct Row {
        const char* picture;
        std::vector<Tip> tips;
    };
    const Row rows[] = {
        {"yagi", {{82, 22, -1, 0}, {183, 22, 1, 0}, {307, 22, -1, 0}, {418, 22, 1, 0}}},
        {"moxon", {{80, 36, -1, 0}, {380, 36, 1, 0}, {410, 80, 0, -1}, {410, 130, 0, 1}, {48, 200, 0, 1}}},
        {"hentenna", {{112, 26, -1, 0}, {228, 26, 1, 0}, {62, 52, 0, -1}, {62, 408, 0, 1}, {318, 340, 0, -1}}},
        {"lpda", {{92, 50, 0, -1}, {92, 280, 0, 1}, {110, 310, -1, 0}, {430, 310, 1, 0}}},
        {"mobilewhip", {{108, 40, 0, -1}, {108, 250, 0, 1}, {122, 240, -1, 0}, {114, 314, 0, 1}}},
    };
    constexpr double kScale = 3;
    for (const Row& row : rows) {
        QSvgRenderer svg(QStringLiteral(":/pictures/%1.svg").arg(QLatin1String(row.picture)));
        ASSERT_TRUE(svg.isValid()) << row.picture;
        QImage image((svg.viewBoxF().size() * kScale).toSize(), QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        svg.render(&painter);
        painter.end();
        for (const Tip& t : row.tips)
            EXPECT_TRUE(hasHead(image, kScale, t)) << row.picture << " at " << t.x << "," << t.y;
    }
}

} // namespace
