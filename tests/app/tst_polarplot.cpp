// The polar plot of antenna patterns: where an (angle, gain) lands for the
// azimuth and the elevation convention against hand-worked positions, the
// outer ring's rule, a trace's pixels on the painted plot, gains below the
// range at the centre, the tooltip, the automation description and the saved
// and printed pictures.
#include "ControlDescription.h"
#include "PanelHarness.h"
#include "PolarPlot.h"
#include "RecordingUi.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using Convention = PolarPlot::Convention;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
const QColor kTraceColor(255, 0, 0);
// cos 30° = √3/2.
const double kCos30 = std::sqrt(3.0) / 2;

struct OuterCase {
    const char* name;
    std::vector<double> gains;
    double outer;
};

const OuterCase kOuterCases[] = {
    {"no trace", {}, 0},
    {"half-wave dipole 2.15 dBi", {-10, 2.15, 0}, 5},
    {"3-element Yagi 7.1 dBi", {7.1, -12}, 10},
    {"exactly 5 dBi", {5}, 5},
    {"isotropic 0 dBi", {0, 0}, 0},
    {"all below isotropic", {-3, -20}, 0},
    {"lossy antenna -12.4 dBi", {-12.4, -30}, -10},
    {"not-a-number ignored", {kNaN, 2}, 5},
};

TEST(PolarPlotTest, OuterRingIsTheNextMultipleOfFiveAtOrAboveTheLargestGain)
{
    for (const OuterCase& c : kOuterCases) {
        SCOPED_TRACE(c.name);
        PolarPlot plot(QStringLiteral("Pattern"));
        PolarPlot::Trace t{QStringLiteral("t"), kTraceColor, {}};
        for (double g : c.gains)
            t.points.push_back({0, g});
        plot.setTrace(t);
        EXPECT_DOUBLE_EQ(plot.outerRing(), c.outer);
        EXPECT_DOUBLE_EQ(plot.centreGain(), c.outer - 40);
    }
}

struct MapCase {
    const char* name;
    Convention convention;
    double span;
    double degrees;
    double dBi;
    QPointF offset; // from the centre, in outer-ring radii, y down
};

// The outer ring is 5 dBi (largest gain 2.15). With 40 dB shown the centre
// is -35 dBi and a gain g lies (g + 35)/40 of the radius out; with 20 dB,
// the centre is -15 dBi. Azimuth: (sin a, -cos a); elevation: (cos a, -sin a).
const MapCase kMapCases[] = {
    {"azimuth 0° on the outer ring is straight up", Convention::Azimuth, 40, 0, 5, {0, -1}},
    {"azimuth 90° at -15 dBi is half-way right", Convention::Azimuth, 40, 90, -15, {0.5, 0}},
    {"azimuth 30° at -5 dBi, clockwise from up", Convention::Azimuth, 40, 30, -5, {0.75 * 0.5, -0.75 * kCos30}},
    {"azimuth 225° at -25 dBi, down and left", Convention::Azimuth, 40, 225, -25,
     {-0.25 / std::sqrt(2.0), 0.25 / std::sqrt(2.0)}},
    {"azimuth 270° at 5 dBi is left", Convention::Azimuth, 40, 270, 5, {-1, 0}},
    {"elevation 0° on the outer ring is the horizon on the right", Convention::Elevation, 40, 0, 5, {1, 0}},
    {"elevation 90° at -15 dBi is half-way up", Convention::Elevation, 40, 90, -15, {0, -0.5}},
    {"elevation 30° at -5 dBi, up from the right", Convention::Elevation, 40, 30, -5, {0.75 * kCos30, -0.75 * 0.5}},
    {"elevation 150° at -5 dBi, up from the left", Convention::Elevation, 40, 150, -5, {-0.75 * kCos30, -0.75 * 0.5}},
    {"elevation -30° below the horizon", Convention::Elevation, 40, -30, -5, {0.75 * kCos30, 0.75 * 0.5}},
    {"20 dB shown: -5 dBi half-way", Convention::Azimuth, 20, 90, -5, {0.5, 0}},
    {"at the centre's gain", Convention::Elevation, 40, 60, -35, {0, 0}},
    {"below the range at the centre", Convention::Azimuth, 40, 60, -80, {0, 0}},
    {"no gain at all at the centre", Convention::Elevation, 40, 120, -kInf, {0, 0}},
    {"NEC's -999.99 for a null at the centre", Convention::Azimuth, 40, 10, -999.99, {0, 0}},
};

TEST(PolarPlotTest, AngleAndGainMapToHandWorkedPixels)
{
    for (QSize size : {QSize(400, 400), QSize(600, 300)}) {
        for (const MapCase& c : kMapCases) {
            SCOPED_TRACE(c.name);
            PolarPlot plot(QStringLiteral("Pattern"));
            plot.resize(size);
            plot.setConvention(c.convention);
            plot.setSpan(c.span);
            plot.setTrace({QStringLiteral("dipole"), kTraceColor, {{0, 2.15}, {90, -20}}});
            const QPointF centre = plot.centre();
            const double r = plot.radius();
            const QPointF p = plot.pointOf(c.degrees, c.dBi);
            EXPECT_NEAR(p.x(), centre.x() + c.offset.x() * r, 1e-9);
            EXPECT_NEAR(p.y(), centre.y() + c.offset.y() * r, 1e-9);
        }
    }
}

TEST(PolarPlotTest, PlotIsSquareAndCentredAtAnySizeWithRoomForLabels)
{
    for (QSize size : {QSize(400, 400), QSize(600, 300), QSize(250, 500)}) {
        SCOPED_TRACE(size.width());
        PolarPlot plot(QStringLiteral("Pattern"));
        plot.resize(size);
        EXPECT_DOUBLE_EQ(plot.centre().x(), size.width() / 2.0);
        EXPECT_DOUBLE_EQ(plot.centre().y(), size.height() / 2.0);
        const double shorter = std::min(size.width(), size.height());
        EXPECT_LT(plot.radius(), shorter / 2 - 15);
        EXPECT_GT(plot.radius(), shorter / 4);
    }
    PolarPlot plot(QStringLiteral("Pattern"));
    EXPECT_TRUE(plot.hasHeightForWidth());
    EXPECT_EQ(plot.heightForWidth(333), 333);
}

TEST(PolarPlotTest, SpanIsHeldBetweenTenAndOneHundredDecibels)
{
    const struct {
        const char* name;
        double asked;
        double held;
    } cases[] = {{"30 dB", 30, 30}, {"zero", 0, 10}, {"negative", -20, 10}, {"huge", 1e300, 100},
                 {"not a number", kNaN, 40}, {"infinite", kInf, 40}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PolarPlot plot(QStringLiteral("Pattern"));
        plot.setSpan(c.asked);
        EXPECT_DOUBLE_EQ(plot.span(), c.held);
        EXPECT_DOUBLE_EQ(plot.centreGain(), -c.held);
    }
}

TEST(PolarPlotTest, GainsAtTheEndsOfTheNumberRangeStillPaint)
{
    PolarPlot plot(QStringLiteral("Pattern"));
    plot.setTrace({QStringLiteral("wild"), kTraceColor, {{0, 1e300}, {90, -1e300}, {kInf, 3}, {180, kInf}, {1e300, 0}}});
    EXPECT_TRUE(std::isfinite(plot.outerRing()));
    plot.resize(300, 300);
    const QImage image = plot.grab().toImage();
    EXPECT_EQ(image.size(), QSize(300, 300));
    EXPECT_TRUE(std::isfinite(plot.pointOf(45, 1e300).x()));
}

bool isTraceColour(QRgb p)
{
    return qRed(p) > 200 && qGreen(p) < 90 && qBlue(p) < 90;
}

QImage painted(PolarPlot& plot)
{
    plot.resize(400, 400);
    return plot.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

TEST(PolarPlotTest, TraceIsPaintedWhereItsAnglesAndGainsPoint)
{
    // Azimuth 90° (east) from -25 dBi to the outer ring at 5 dBi: a
    // horizontal stroke from a quarter of the radius out to the rim.
    PolarPlot plot(QStringLiteral("Pattern"));
    plot.setTrace({QStringLiteral("east"), kTraceColor, {{90, -25}, {90, 5}}});
    const QImage image = painted(plot);
    ASSERT_EQ(image.size(), QSize(400, 400));
    const QPointF c = plot.centre();
    const double r = plot.radius();
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QPointF p(x + 0.5, y + 0.5);
            if (std::hypot(p.x() - c.x(), p.y() - c.y()) > r + 3 || !isTraceColour(image.pixel(x, y)))
                continue;
            ++count;
            EXPECT_NEAR(p.y(), c.y(), 2) << x << "," << y;
            EXPECT_GE(p.x(), c.x() + 0.25 * r - 2);
            EXPECT_LE(p.x(), c.x() + r + 2);
        }
    EXPECT_GT(count, 0.75 * r * 1.5); // a 2-pixel stroke the length of the trace

    // The same points in the elevation convention run upwards instead.
    plot.setConvention(Convention::Elevation);
    plot.setTrace({QStringLiteral("east"), kTraceColor, {{90, -25}, {90, 5}}});
    const QImage up = painted(plot);
    EXPECT_TRUE(isTraceColour(up.pixel(QPointF(c.x(), c.y() - 0.6 * r).toPoint())));
    EXPECT_FALSE(isTraceColour(up.pixel(QPointF(c.x() + 0.6 * r, c.y()).toPoint())));

    // A constant -15 dBi all round, with a 5 dBi peak elsewhere setting the
    // outer ring, is the circle of half the radius.
    plot.setConvention(Convention::Azimuth);
    plot.setTrace({QStringLiteral("east"), QColor(0, 0, 255), {{0, 5}}});
    PolarPlot::Trace round{QStringLiteral("round"), kTraceColor, {}};
    for (int a = 0; a <= 360; a += 5)
        round.points.push_back({double(a), -15});
    plot.setTrace(round);
    const QImage circle = painted(plot);
    EXPECT_DOUBLE_EQ(plot.outerRing(), 5);
    for (int a = 0; a < 360; a += 45) {
        const double t = a * 3.14159265358979 / 180;
        const QPointF d(std::sin(t), -std::cos(t));
        EXPECT_TRUE(isTraceColour(circle.pixel((c + d * r * 0.5).toPoint()))) << a;
        EXPECT_FALSE(isTraceColour(circle.pixel((c + d * r * 0.3).toPoint()))) << a;
        EXPECT_FALSE(isTraceColour(circle.pixel((c + d * r * 0.7).toPoint()))) << a;
    }
}

TEST(PolarPlotTest, GainsBelowTheRangeAreDrawnAtTheCentreAndNotANumberBreaksTheLine)
{
    PolarPlot plot(QStringLiteral("Pattern"));
    // Up to the rim at 0°, then a null at 180° that lies far below the range:
    // the stroke ends at the centre and never goes down.
    plot.setTrace({QStringLiteral("null"), kTraceColor, {{0, 5}, {180, -120}}});
    QImage image = painted(plot);
    const QPointF c = plot.centre();
    const double r = plot.radius();
    EXPECT_TRUE(isTraceColour(image.pixel(c.toPoint())));
    EXPECT_TRUE(isTraceColour(image.pixel((c + QPointF(0, -0.5 * r)).toPoint())));
    EXPECT_FALSE(isTraceColour(image.pixel((c + QPointF(0, 0.3 * r)).toPoint())));

    // A point with no number breaks the line: two ends drawn, nothing between.
    plot.setTrace({QStringLiteral("null"), kTraceColor, {{90, 5}, {90, -5}, {0, kNaN}, {270, -5}, {270, 5}}});
    image = painted(plot);
    EXPECT_TRUE(isTraceColour(image.pixel((c + QPointF(0.9 * r, 0)).toPoint())));
    EXPECT_TRUE(isTraceColour(image.pixel((c + QPointF(-0.9 * r, 0)).toPoint())));
    EXPECT_FALSE(isTraceColour(image.pixel(c.toPoint())));
}

TEST(PolarPlotTest, LegendShowsEachTraceColourInTheCorner)
{
    PolarPlot plot(QStringLiteral("Pattern"));
    plot.setTrace({QStringLiteral("14.2 MHz"), kTraceColor, {{0, 0}}});
    plot.setTrace({QStringLiteral("Other"), QColor(0, 0, 255), {{0, 0}}});
    const QImage image = painted(plot);
    int red = 0, blue = 0;
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 30; ++x) {
            const QRgb p = image.pixel(x, y);
            red += isTraceColour(p);
            blue += qBlue(p) > 200 && qRed(p) < 90 && qGreen(p) < 90;
        }
    EXPECT_GT(red, 10);
    EXPECT_GT(blue, 10);
}

TEST(PolarPlotTest, TooltipReadsTheAngleAndGainUnderTheCursor)
{
    PolarPlot plot(QStringLiteral("Pattern"));
    plot.resize(400, 400);
    plot.setTrace({QStringLiteral("dipole"), kTraceColor, {{0, 2.15}}}); // outer ring 5 dBi, centre -35
    const QPointF c = plot.centre();
    const double r = plot.radius();
    // Three quarters out, 30° clockwise from up: azimuth 30°, -35 + 0.75 × 40 = -5 dBi.
    const QPointF p = c + QPointF(0.75 * r * 0.5, -0.75 * r * kCos30);
    EXPECT_EQ(plot.readout(p), QStringLiteral("Angle = 30.0°\nGain = -5.0 dBi"));
    // In elevation the same spot is 60° above the horizon.
    plot.setConvention(Convention::Elevation);
    EXPECT_EQ(plot.readout(p), QStringLiteral("Angle = 60.0°\nGain = -5.0 dBi"));
    // Below the horizon on the left: 210°; half-way out: -15 dBi.
    EXPECT_EQ(plot.readout(c + QPointF(-0.5 * r * kCos30, 0.5 * r * 0.5)), QStringLiteral("Angle = 210.0°\nGain = -15.0 dBi"));
    {
        ScopedLocale german(QLocale(QLocale::German, QLocale::Germany));
        EXPECT_EQ(plot.readout(p), QStringLiteral("Angle = 60,0°\nGain = -5,0 dBi"));
    }
    EXPECT_TRUE(plot.readout(c + QPointF(r + 2, 0)).isEmpty());
    EXPECT_TRUE(plot.readout({0, 0}).isEmpty());
    EXPECT_TRUE(plot.readout({kNaN, 10}).isEmpty());
}

TEST(PolarPlotTest, DescribesEachTraceAsAnglesAndGains)
{
    PolarPlot plot(QStringLiteral("Pattern"));
    plot.setConvention(Convention::Elevation);
    plot.setTrace({QStringLiteral("Elevation"), Qt::blue, {{0, -3}, {30, 2.1}, {90, -20}}});
    plot.setTrace({QStringLiteral("Azimuth"), Qt::red, {{0, 1}}});
    plot.setTrace({QStringLiteral("Elevation"), Qt::blue, {{0, -3}, {90, -20}}}); // replaces

    const QJsonObject d = describeControl(&plot, &plot, false);
    EXPECT_EQ(d.value(QStringLiteral("class")).toString(), "polar");
    EXPECT_EQ(d.value(QStringLiteral("convention")).toString(), "elevation");
    EXPECT_DOUBLE_EQ(d.value(QStringLiteral("outer")).toDouble(), 5);
    EXPECT_DOUBLE_EQ(d.value(QStringLiteral("span")).toDouble(), 40);
    const QJsonArray traces = d.value(QStringLiteral("traces")).toArray();
    ASSERT_EQ(traces.size(), 2);
    const QJsonObject first = traces[0].toObject();
    EXPECT_EQ(first.value(QStringLiteral("name")).toString(), "Elevation");
    EXPECT_EQ(first.value(QStringLiteral("count")).toInt(), 2);
    EXPECT_EQ(first.value(QStringLiteral("first")).toArray(), (QJsonArray{0, -3}));
    EXPECT_EQ(first.value(QStringLiteral("last")).toArray(), (QJsonArray{90, -20}));
    EXPECT_FALSE(first.contains(QStringLiteral("points")));

    const QJsonArray withPoints = describeControl(&plot, &plot, true).value(QStringLiteral("traces")).toArray();
    EXPECT_EQ(withPoints[0].toObject().value(QStringLiteral("points")).toArray(),
              (QJsonArray{QJsonArray{0, -3}, QJsonArray{90, -20}}));
    EXPECT_EQ(withPoints[1].toObject().value(QStringLiteral("points")).toArray(), (QJsonArray{QJsonArray{0, 1}}));

    // A gain that is not a number is listed as null: the document stays JSON.
    plot.setTrace({QStringLiteral("Azimuth"), Qt::red, {{0, kNaN}, {10, -kInf}}});
    const QJsonObject broken = describeControl(&plot, &plot, true).value(QStringLiteral("traces")).toArray()[1].toObject();
    const QByteArray json = QJsonDocument(broken).toJson(QJsonDocument::Compact);
    EXPECT_FALSE(json.contains("nan") || json.contains("inf")) << json.constData();
    EXPECT_TRUE(QJsonDocument::fromJson(json).isObject()) << json.constData();

    plot.clearTraces();
    EXPECT_TRUE(describeControl(&plot, &plot, true).value(QStringLiteral("traces")).toArray().isEmpty());
    plot.setConvention(Convention::Azimuth);
    EXPECT_EQ(describeControl(&plot, &plot, false).value(QStringLiteral("convention")).toString(), "azimuth");
}

TEST(PolarPlotTest, SavesPngAndSvgAt800Pixels)
{
    QTemporaryDir dir;
    PolarPlot plot(QStringLiteral("Pattern"));
    plot.resize(300, 300);
    // Azimuth 90° from the centre to the rim: right of the centre at any size.
    plot.setTrace({QStringLiteral("east"), kTraceColor, {{90, -35}, {90, 5}}});

    const QString png = dir.filePath(QStringLiteral("pattern.png"));
    ASSERT_TRUE(plot.savePng(png));
    const QImage image(png);
    EXPECT_EQ(image.size(), QSize(800, 800));
    EXPECT_TRUE(isTraceColour(image.pixel(400 + 100, 400)));
    EXPECT_FALSE(isTraceColour(image.pixel(400, 400 - 100)));

    const QString svg = dir.filePath(QStringLiteral("pattern.svg"));
    ASSERT_TRUE(plot.saveSvg(svg));
    QFile file(svg);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    EXPECT_TRUE(text.contains("<svg"));
    EXPECT_TRUE(text.contains("width=\"800") || text.contains("viewBox=\"0 0 800 800\""));
    EXPECT_TRUE(text.contains("#ff0000"));
    EXPECT_TRUE(text.contains("east")); // the legend

    EXPECT_FALSE(plot.savePng(dir.filePath(QStringLiteral("no/such/folder/pattern.png"))));
    EXPECT_FALSE(plot.saveSvg(dir.filePath(QStringLiteral("no/such/folder/pattern.svg"))));
}

TEST(PolarPlotTest, PrintsThroughTheProgramsPrintService)
{
    QTemporaryDir dir;
    auto* recorder = new RecordingUi;
    auto previous = installUiServices(std::unique_ptr<UiServices>(recorder));
    const QString pdf = dir.filePath(QStringLiteral("pattern.pdf"));
    qputenv("FIELDKIT_PRINT_PDF", pdf.toLocal8Bit());
    PolarPlot plot(QStringLiteral("Pattern"));
    plot.print(QStringLiteral("Azimuth pattern"));
    qunsetenv("FIELDKIT_PRINT_PDF");
    EXPECT_EQ(recorder->texts(QStringLiteral("print")), std::vector<QString>{QStringLiteral("Azimuth pattern")});
    EXPECT_GT(QFile(pdf).size(), 10000); // the picture is on the page
    installUiServices(std::move(previous));
}

TEST(PolarPlotTest, SavedFromItsMenuIntoTheDocumentsFolderUnderATypedName)
{
    QTemporaryDir documents;
    const QByteArray old = qgetenv("FIELDKIT_DOCUMENTS_DIR");
    qputenv("FIELDKIT_DOCUMENTS_DIR", documents.path().toLocal8Bit());
    auto* recorder = new RecordingUi;
    auto previous = installUiServices(std::unique_ptr<UiServices>(recorder));
    PolarPlot plot(QStringLiteral("Pattern"));
    plot.setTrace({QStringLiteral("dipole"), kTraceColor, {{0, 2.15}, {90, -30}, {180, 2.15}}});
    recorder->queueAnswer(QStringLiteral(" dipole.png "));
    plot.saveAs(".png");
    recorder->queueAnswer(QStringLiteral("dipole"));
    plot.saveAs(".svg");
    recorder->queueAnswer(std::nullopt); // cancelled: nothing written
    plot.saveAs(".png");
    installUiServices(std::move(previous));
    qputenv("FIELDKIT_DOCUMENTS_DIR", old);
    EXPECT_EQ(QImage(documents.filePath(QStringLiteral("dipole.png"))).size(), QSize(800, 800));
    EXPECT_GT(QFile(documents.filePath(QStringLiteral("dipole.svg"))).size(), 1000);
    EXPECT_EQ(QDir(documents.path()).entryList(QDir::Files).size(), 2);
}

} // namespace
