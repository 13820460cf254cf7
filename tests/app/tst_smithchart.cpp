// The Smith chart: its arithmetic against hand-worked values, its picture
// (where a trace's pixels fall, broken traces), the view under zoom, pan
// and reset, the tooltip's readout, the automation description and the
// saved and printed pictures.
#include "ControlDescription.h"
#include "PanelHarness.h"
#include "RecordingUi.h"
#include "SmithChart.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using Complex = SmithChart::Complex;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
// Pure red, which isTraceColour can tell from the white ground and the chart's own lines.
const QColor kTraceColor(255, 0, 0);

// One impedance already divided by the reference, and the reflection coefficient it must give. The
// same rows are used in both directions.
struct GammaCase {
    const char* name;
    Complex z;
    Complex gamma;
};

// Γ = (z - 1)/(z + 1) worked by hand. 25 - j40 Ω on 50 Ω is z = 0.5 - j0.8:
// (-0.5 - j0.8)/(1.5 - j0.8) = (-0.5 - j0.8)(1.5 + j0.8)/(1.5² + 0.8²)
// = (-0.11 - j1.6)/2.89 = (-275 - j4000)/7225.
const GammaCase kGammaCases[] = {
    {"matched", {1, 0}, {0, 0}},
    {"short", {0, 0}, {-1, 0}},
    {"inductive j1", {0, 1}, {0, 1}},
    {"capacitive -j1", {0, -1}, {0, -1}},
    {"twice the reference", {2, 0}, {1.0 / 3, 0}},
    {"half the reference", {0.5, 0}, {-1.0 / 3, 0}},
    {"25 - j40 on 50", {0.5, -0.8}, {-275.0 / 7225, -4000.0 / 7225}},
    {"1 + j1", {1, 1}, {0.2, 0.4}}, // j/(2 + j) = j(2 - j)/5
};

TEST(SmithChartTest, ReflectionCoefficientsOfHandWorkedImpedances)
{
    for (const GammaCase& c : kGammaCases) {
        SCOPED_TRACE(c.name);
        const Complex gamma = SmithChart::gammaOf(c.z);
        EXPECT_NEAR(gamma.real(), c.gamma.real(), 1e-12);
        EXPECT_NEAR(gamma.imag(), c.gamma.imag(), 1e-12);
        // The way back is z = (1 + Γ)/(1 - Γ), which has no value at Γ = 1, the open circuit.
        if (c.gamma != Complex(1, 0)) {
            const Complex z = SmithChart::impedanceOf(c.gamma);
            EXPECT_NEAR(z.real(), c.z.real(), 1e-12);
            EXPECT_NEAR(z.imag(), c.z.imag(), 1e-12);
        }
    }
    for (Complex z : {Complex(3.7, -12), Complex(0.01, 0.3), Complex(150, 80)}) {
        const Complex back = SmithChart::impedanceOf(SmithChart::gammaOf(z));
        // The error is taken relative to |z|, because the sizes run from 0.3 to 170 and one
        // absolute limit would not suit them all.
        EXPECT_NEAR(std::abs(back - z) / std::abs(z), 0, 1e-12);
    }
}

TEST(SmithChartTest, TooltipReadsOutImpedanceAdmittanceReflectionSwrAndReturnLoss)
{
    // No reference is set, so the first readout also checks the default of 50 Ω: z = 0.5 - j0.8
    // must read 25 - j40.
    SmithChart chart(QStringLiteral("Smith"));
    // 25 - j40 Ω: Y = (25 + j40)/2225 S; |Γ| = √(275² + 4000²)/7225 = 0.55494,
    // its angle -180° + atan(4000/275) = -93.93°; SWR = (1 + |Γ|)/(1 - |Γ|)
    // = 3.4938; RL = -20 log |Γ| = 5.115 dB.
    EXPECT_EQ(chart.readout({-275.0 / 7225, -4000.0 / 7225}),
              QStringLiteral("Z = 25.0 - j40.0 Ω\nY = 11.24 + j17.98 mS\nΓ = 0.555 ∠ -93.9°\nSWR = 3.49\nRL = 5.12 dB"));
    // 100 + j0 on 75 Ω: Γ = (100 - 75)/(100 + 75) = 1/7, SWR 4/3, RL 16.90 dB.
    chart.setReference(75);
    EXPECT_EQ(chart.readout({1.0 / 7, 0}),
              QStringLiteral("Z = 100.0 + j0.0 Ω\nY = 10.00 + j0.00 mS\nΓ = 0.143 ∠ 0.0°\nSWR = 1.33\nRL = 16.90 dB"));
    {
        ScopedLocale german(QLocale(QLocale::German, QLocale::Germany));
        // Only the first line is compared; it is enough to show that the numbers follow the locale
        // in force at the moment of the call.
        EXPECT_EQ(chart.readout({1.0 / 7, 0}).section(u'\n', 0, 0), QStringLiteral("Z = 100,0 + j0,0 Ω"));
    }
    // |0.8 + j0.7| is about 1.06, outside the chart, so there is nothing to read out. The next two
    // have no finite impedance or no value at all.
    EXPECT_TRUE(chart.readout({0.8, 0.7}).isEmpty());
    EXPECT_TRUE(chart.readout({1, 0}).isEmpty());
    EXPECT_TRUE(chart.readout({kNaN, 0}).isEmpty());
    // Γ = 0.99 is a valid point with z = 1.99/0.01 = 199, so it is the reference that spoils the
    // readout: 0 and NaN give no usable impedance, and 199 * 1e308 overflows.
    for (double reference : {0.0, kNaN, 1e308}) {
        chart.setReference(reference);
        EXPECT_TRUE(chart.readout({0.99, 0}).isEmpty()) << reference;
    }
}

TEST(SmithChartTest, ChartIsSquareAndCentredAtAnySize)
{
    // A square, a wide and a tall widget: the circle has to be fitted to the shorter side and
    // centred along the longer one.
    for (QSize size : {QSize(400, 400), QSize(600, 300), QSize(250, 500)}) {
        SCOPED_TRACE(size.width());
        SmithChart chart(QStringLiteral("Smith"));
        chart.resize(size);
        const QPointF centre = chart.pointOf(0);
        EXPECT_DOUBLE_EQ(centre.x(), size.width() / 2.0);
        EXPECT_DOUBLE_EQ(centre.y(), size.height() / 2.0);
        // Γ = 1 is the rightmost point of the chart, so its distance from the centre is the radius
        // in pixels.
        const double radius = chart.pointOf(1).x() - centre.x();
        EXPECT_NEAR(centre.x() - chart.pointOf(-1).x(), radius, 1e-9);
        EXPECT_NEAR(centre.y() - chart.pointOf({0, 1}).y(), radius, 1e-9); // +j upwards
        // Room left for the labels, and the whole circle inside.
        const double shorter = std::min(size.width(), size.height());
        // For a shorter side of 300 the radius must lie between 75 and 140.
        EXPECT_LT(radius, shorter / 2 - 10);
        EXPECT_GT(radius, shorter / 4);
    }
}

// Accepts strong red with little green or blue, so slightly blended edge pixels still count. White
// fails on its green and blue, and grey fails because its three parts are equal.
bool isTraceColour(QRgb p)
{
    return qRed(p) > 200 && qGreen(p) < 90 && qBlue(p) < 90;
}

// Renders the chart at a fixed 400 by 400. The resize changes where pointOf puts things, so
// callers ask for positions after this call, not before. RGB32 has no transparency, which lets
// pixels be compared directly with qRgb values.
QImage painted(SmithChart& chart)
{
    chart.resize(400, 400);
    return chart.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

TEST(SmithChartTest, TraceAlongTheRealAxisPaintsOnTheHorizontalDiameter)
{
    SmithChart chart(QStringLiteral("Smith"));
    std::vector<Complex> z;
    for (int i = 0; i <= 20; ++i)
        z.emplace_back(0.5 + 0.5 * i / 20, 0); // Γ from -1/3 to 0
    chart.setTrace({QStringLiteral("resistive"), kTraceColor, z, false, {}});
    const QImage image = painted(chart);
    const QPointF start = chart.pointOf(-1.0 / 3), end = chart.pointOf(0);
    // One image pixel for each widget unit; on a scaled display the positions from pointOf would
    // not be pixel positions.
    ASSERT_EQ(image.size(), QSize(400, 400));
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (isTraceColour(image.pixel(x, y))) {
                ++count;
                // Adding 0.5 gives the pixel's centre. The tolerance of 2 covers the width of the
                // line and its soft edges.
                EXPECT_NEAR(y + 0.5, end.y(), 2) << x << "," << y;
                EXPECT_GE(x + 0.5, start.x() - 2);
                EXPECT_LE(x + 0.5, end.x() + 2);
            }
    // A 2-pixel line the length of the trace.
    EXPECT_GT(count, (end.x() - start.x()) * 1.5);
    // Both ends are sampled two pixels inside the trace, so a line that starts late or stops early
    // is caught even if the count is high enough.
    EXPECT_TRUE(isTraceColour(image.pixel(end.toPoint() - QPoint(2, 0))));
    EXPECT_TRUE(isTraceColour(image.pixel(start.toPoint() + QPoint(2, 0))));
}

TEST(SmithChartTest, PointsThatCannotBeDrawnBreakTheTrace)
{
    SmithChart chart(QStringLiteral("Smith"));
    // z = -2 has Γ = 3, outside the chart; z = -1 has no Γ at all.
    SmithChart::Trace t{QStringLiteral("broken"), kTraceColor,
                        {{0.5, 0}, {kNaN, 0}, {-2, 0}, {kInf, kInf}, {-1, 0}, {1, 0}}, true,
                        {{1, QStringLiteral("nan")}, {2, QStringLiteral("outside")}, {9, QStringLiteral("none")},
                         {-1, QStringLiteral("none")}}};
    // The labels are part of the test: two belong to points that are not drawn, and the indices 9
    // and -1 belong to no point. Painting has to pass over all four.
    chart.setTrace(t);
    // An SWR circle through a point that is not a number has no radius and must not disturb the
    // picture.
    chart.setSwrCircle(Complex(kNaN, 0));
    const QImage image = painted(chart);
    const QPointF start = chart.pointOf(-1.0 / 3), end = chart.pointOf(0);
    // The two drawable ends are dotted, nothing joins them.
    EXPECT_TRUE(isTraceColour(image.pixel(start.toPoint())));
    // z = 1 is the last point, behind four that cannot be drawn, so the trace must pick up again
    // after a gap.
    EXPECT_TRUE(isTraceColour(image.pixel(end.toPoint())));
    // Halfway between the ends, at Γ = -1/6, a line drawn across the gap would show.
    EXPECT_FALSE(isTraceColour(image.pixel(((start + end) / 2).toPoint())));
}

TEST(SmithChartTest, AdmittanceCirclesOnRequestInALighterColour)
{
    // The top of the g = 2 circle (centre -2/3, radius 1/3) is Γ = -2/3 + j/3,
    // z = (1 + j)/(5 - j) = 0.154 + j0.231: on no impedance circle.
    SmithChart chart(QStringLiteral("Smith"));
    // Paints with the circles on or off and returns the colour at one place that only an
    // admittance circle passes, so that the two calls differ in nothing else.
    const auto look = [&](bool shown) {
        chart.setAdmittanceCircles(shown);
        const QImage image = painted(chart);
        const QPointF top = chart.pointOf({-2.0 / 3, 1.0 / 3});
        // The darkest of the pixels the 1-pixel line may fall on.
        QRgb darkest = qRgb(255, 255, 255);
        // The line may fall on either side of a pixel boundary, so the four pixels around the
        // point are searched.
        for (int dy : {-1, 0})
            for (int dx : {-1, 0}) {
                const QRgb p = image.pixel(int(top.x()) + dx, int(top.y()) + dy);
                if (qGray(p) < qGray(darkest))
                    darkest = p;
            }
        return darkest;
    };
    const QRgb shown = look(true);
    // The two limits hold the line between visible and faint: below 240 it stands out from the
    // white, above 150 it stays lighter than the main grid.
    EXPECT_LT(qGray(shown), 240);
    EXPECT_GT(qGray(shown), 150); // lighter than the impedance circles
    EXPECT_GT(qBlue(shown), qRed(shown));
    // The control: with the circles off the same place is pure white, so the colour found above
    // came from them and not from another grid line.
    EXPECT_EQ(look(false), qRgb(255, 255, 255));
}

TEST(SmithChartTest, SwrCircleGoesThroughItsPoint)
{
    SmithChart chart(QStringLiteral("Smith"));
    // (3 - 1)/(3 + 1) = 0.5, so the circle has half the chart's radius.
    chart.setSwrCircle(Complex(3, 0)); // Γ = 0.5
    const QImage image = painted(chart);
    const QPointF centre = chart.pointOf(0);
    const double radius = chart.pointOf(1).x() - centre.x();
    // Dark dashes on the circle of radius |Γ|, nothing where no grid line runs
    // (below the axis, beyond the r = 5 circle's crossing).
    int dark = 0;
    // One sample for each degree along the circle. Its points lie at the chart's radius times 0.5,
    // the |Γ| set above.
    for (int degree = 0; degree < 360; ++degree) {
        const double a = degree * 3.14159265358979 / 180;
        const QPoint p = (centre + QPointF(std::cos(a), std::sin(a)) * radius * 0.5).toPoint();
        // The comparison counts as 1 or 0, so dark is the number of degrees at which a dark pixel
        // was met.
        dark += qGray(image.pixel(p)) < 160;
    }
    // More than a quarter of the 360 samples: the gaps between the dashes miss, so a full count
    // cannot be asked for.
    EXPECT_GT(dark, 90);
}

// Sends one event for each notch, with 120 being Qt's value for a single wheel step; positive
// notches zoom in. sendEvent delivers at once, so the view can be checked as soon as this returns.
void turnWheel(SmithChart& chart, QPointF at, int notches)
{
    for (int i = 0; i < std::abs(notches); ++i) {
        QWheelEvent wheel(at, chart.mapToGlobal(at), {}, {0, notches > 0 ? 120 : -120}, Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(&chart, &wheel);
    }
}

TEST(SmithChartTest, ZoomKeepsThePointUnderTheCursorAndResetRestoresTheView)
{
    SmithChart chart(QStringLiteral("Smith"));
    chart.resize(400, 400);
    const Complex probe(0.3, 0.2);
    const QPointF before = chart.pointOf(probe);
    // Off the chart's centre on purpose: zooming about the middle instead of the cursor would pass
    // unnoticed if the two coincided.
    const QPointF cursor(260, 150);
    // Taken before the wheel turns, to be compared with what lies under the same pixel afterwards.
    const Complex under = chart.gammaAt(cursor);

    turnWheel(chart, cursor, 3);
    // Each notch multiplies the zoom by 1.25, so three give about 1.953.
    EXPECT_NEAR(chart.zoom(), 1.25 * 1.25 * 1.25, 1e-12);
    EXPECT_NEAR(std::abs(chart.gammaAt(cursor) - under), 0, 1e-9);
    // The probe moves away from the cursor's point, 1.95 times as far.
    const QPointF after = chart.pointOf(probe);
    EXPECT_NEAR(after.x() - cursor.x(), (before.x() - cursor.x()) * chart.zoom(), 1e-6);
    EXPECT_NEAR(after.y() - cursor.y(), (before.y() - cursor.y()) * chart.zoom(), 1e-6);

    // A drag moves the chart with the mouse.
    const QPointF from(200, 200), to(230, 190);
    // A whole drag is needed: the press gives the starting point and the move the distance. The
    // move carries no button of its own, only the left one as held down, as Qt reports real mouse
    // moves.
    QMouseEvent press(QEvent::MouseButtonPress, from, chart.mapToGlobal(from), Qt::LeftButton, Qt::LeftButton, {});
    QMouseEvent move(QEvent::MouseMove, to, chart.mapToGlobal(to), Qt::NoButton, Qt::LeftButton, {});
    QMouseEvent release(QEvent::MouseButtonRelease, to, chart.mapToGlobal(to), Qt::LeftButton, Qt::NoButton, {});
    QApplication::sendEvent(&chart, &press);
    QApplication::sendEvent(&chart, &move);
    QApplication::sendEvent(&chart, &release);
    const QPointF dragged = chart.pointOf(probe);
    // The difference of the two mouse positions, 30 right and 10 up, in pixels and not multiplied
    // by the zoom.
    EXPECT_NEAR(dragged.x() - after.x(), 30, 1e-6);
    EXPECT_NEAR(dragged.y() - after.y(), -10, 1e-6);

    // Zoom is held between 1 and 50.
    turnWheel(chart, cursor, 40);
    // Forty more notches would multiply the zoom by several thousand, so the limit must have
    // stopped it.
    EXPECT_DOUBLE_EQ(chart.zoom(), 50);

    QMouseEvent twice(QEvent::MouseButtonDblClick, cursor, chart.mapToGlobal(cursor), Qt::LeftButton, Qt::LeftButton, {});
    QApplication::sendEvent(&chart, &twice);
    EXPECT_DOUBLE_EQ(chart.zoom(), 1);
    // The double click clears the shift from the drag and from zooming off centre as well as the
    // scale, or the probe would not be back in its first place.
    EXPECT_EQ(chart.pointOf(probe), before);

    turnWheel(chart, cursor, -5);
    EXPECT_DOUBLE_EQ(chart.zoom(), 1);
    // Turning back at the lower limit must not shift the view either, although the cursor is off
    // centre.
    EXPECT_EQ(chart.pointOf(probe), before);
}

TEST(SmithChartTest, DescribesEachTraceAsNormalisedImpedances)
{
    SmithChart chart(QStringLiteral("Smith"));
    // A reference other than 50 shows that the points are reported as they were given, normalised,
    // while the reference is listed beside them.
    chart.setReference(75);
    chart.setTrace({QStringLiteral("Load to source"), Qt::blue, {{0.5, -0.8}, {0.5, 0.2}, {1, 0}}, true, {}});
    chart.setTrace({QStringLiteral("Band"), Qt::red, {{2, 1}}, false, {}});
    // The name decides which trace is meant: this one takes over the first place with two points
    // instead of three, and Band stays second.
    chart.setTrace({QStringLiteral("Load to source"), Qt::blue, {{0.5, -0.8}, {1, 0}}, true, {}}); // replaces

    // The last argument asks for the points; without it a trace is summed up by its count and its
    // first and last point.
    const QJsonObject d = describeControl(&chart, &chart, false);
    EXPECT_EQ(d.value(QStringLiteral("class")).toString(), "smith");
    EXPECT_DOUBLE_EQ(d.value(QStringLiteral("reference")).toDouble(), 75);
    const QJsonArray traces = d.value(QStringLiteral("traces")).toArray();
    ASSERT_EQ(traces.size(), 2);
    const QJsonObject path = traces[0].toObject();
    EXPECT_EQ(path.value(QStringLiteral("name")).toString(), "Load to source");
    EXPECT_EQ(path.value(QStringLiteral("count")).toInt(), 2);
    // A point is written as a pair, resistance first and reactance second.
    EXPECT_EQ(path.value(QStringLiteral("first")).toArray(), (QJsonArray{0.5, -0.8}));
    EXPECT_EQ(path.value(QStringLiteral("last")).toArray(), (QJsonArray{1, 0}));
    EXPECT_FALSE(path.contains(QStringLiteral("points")));

    const QJsonArray withPoints = describeControl(&chart, &chart, true).value(QStringLiteral("traces")).toArray();
    EXPECT_EQ(withPoints[0].toObject().value(QStringLiteral("points")).toArray(),
              (QJsonArray{QJsonArray{0.5, -0.8}, QJsonArray{1, 0}}));
    EXPECT_EQ(withPoints[1].toObject().value(QStringLiteral("points")).toArray(), (QJsonArray{QJsonArray{2, 1}}));

    // A point that cannot be drawn is listed as null: the document stays JSON.
    chart.setTrace({QStringLiteral("Band"), Qt::red, {{kNaN, 1}, {kInf, 0}}, false, {}});
    // Index 1 is Band, which has been replaced in its place and not added as a third trace.
    const QJsonObject broken = describeControl(&chart, &chart, true).value(QStringLiteral("traces")).toArray()[1].toObject();
    const QByteArray json = QJsonDocument(broken).toJson(QJsonDocument::Compact);
    // JSON has no spelling for either value, so one left in the text would make the document
    // unreadable to a parser.
    EXPECT_FALSE(json.contains("nan") || json.contains("inf")) << json.constData();
    EXPECT_TRUE(QJsonDocument::fromJson(json).isObject()) << json.constData();

    chart.clearTraces();
    EXPECT_TRUE(describeControl(&chart, &chart, true).value(QStringLiteral("traces")).toArray().isEmpty());
}

TEST(SmithChartTest, SavesPngAndSvgAt800Pixels)
{
    QTemporaryDir dir;
    SmithChart chart(QStringLiteral("Smith"));
    // The widget is smaller than the saved picture, so the size checked below cannot come from the
    // window.
    chart.resize(300, 300);
    chart.setAdmittanceCircles(true);
    chart.setTrace({QStringLiteral("resistive"), kTraceColor, {{0.5, 0}, {1, 0}}, true, {{0, QStringLiteral("RL")}}});

    const QString png = dir.filePath(QStringLiteral("smith.png"));
    ASSERT_TRUE(chart.savePng(png));
    const QImage image(png);
    EXPECT_EQ(image.size(), QSize(800, 800));
    // The trace is drawn at the saved size: on the axis, left of the centre.
    EXPECT_TRUE(isTraceColour(image.pixel(400 - 20, 400)));

    const QString svg = dir.filePath(QStringLiteral("smith.svg"));
    ASSERT_TRUE(chart.saveSvg(svg));
    QFile file(svg);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    EXPECT_TRUE(text.contains("<svg"));
    // Either form shows the size. The first has no closing quote, so a unit may follow the number.
    EXPECT_TRUE(text.contains("width=\"800") || text.contains("viewBox=\"0 0 800 800\""));
    EXPECT_TRUE(text.contains("#ff0000"));

    // A folder that does not exist is reported by the return value, not by an exception, and the
    // caller has to look at it.
    EXPECT_FALSE(chart.savePng(dir.filePath(QStringLiteral("no/such/folder/smith.png"))));
    EXPECT_FALSE(chart.saveSvg(dir.filePath(QStringLiteral("no/such/folder/smith.svg"))));
}

TEST(SmithChartTest, PrintsThroughTheProgramsPrintService)
{
    QTemporaryDir dir;
    // Kept as a plain pointer for reading the record later; the unique_ptr made on the next line
    // takes over the ownership.
    auto* recorder = new RecordingUi;
    auto previous = installUiServices(std::unique_ptr<UiServices>(recorder));
    const QString pdf = dir.filePath(QStringLiteral("smith.pdf"));
    // Has to be set before print() is called, since it names the file that the picture goes to
    // instead of a printer.
    qputenv("FIELDKIT_PRINT_PDF", pdf.toLocal8Bit());
    SmithChart chart(QStringLiteral("Smith"));
    chart.print(QStringLiteral("Smith Chart"));
    // Removed straight after the call, so that printing in later tests is not diverted to this
    // folder.
    qunsetenv("FIELDKIT_PRINT_PDF");
    EXPECT_EQ(recorder->texts(QStringLiteral("print")), std::vector<QString>{QStringLiteral("Smith Chart")});
    EXPECT_GT(QFile(pdf).size(), 10000); // the picture is on the page
    // Comes last because the recorder belongs to the installed services and must not be read once
    // they are replaced.
    installUiServices(std::move(previous));
}

TEST(SmithChartTest, SavedFromItsMenuIntoTheDocumentsFolderUnderATypedName)
{
    QTemporaryDir documents;
    const QByteArray old = qgetenv("FIELDKIT_DOCUMENTS_DIR");
    // Sends the saved files to a temporary folder instead of the user's own documents.
    qputenv("FIELDKIT_DOCUMENTS_DIR", documents.path().toLocal8Bit());
    auto* recorder = new RecordingUi;
    auto previous = installUiServices(std::unique_ptr<UiServices>(recorder));
    SmithChart chart(QStringLiteral("Smith"));
    SmithChart::Trace path;
    path.name = QStringLiteral("path");
    path.color = Qt::red;
    path.z = {{0.5, 0}, {1, 0}};
    chart.setTrace(path);
    // Answers are queued before the call that asks for them. The spaces around this name are
    // dropped, and its ending is not added a second time; the next name has none and gets .svg.
    recorder->queueAnswer(QStringLiteral(" match.png "));
    chart.saveAs(".png");
    recorder->queueAnswer(QStringLiteral("match"));
    chart.saveAs(".svg");
    recorder->queueAnswer(std::nullopt); // cancelled: nothing written
    chart.saveAs(".png");
    // A name taken already is asked about, and kept when the answer is No.
    const QString mine = documents.filePath(QStringLiteral("mine.svg"));
    {
        QFile f(mine);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("mine");
    }
    // None of the three saves so far had a reason to ask or complain, so the message found further
    // down belongs to the name already taken.
    EXPECT_TRUE(recorder->texts(QStringLiteral("message")).empty());
    recorder->queueAnswer(QStringLiteral("mine"));
    // The second question, whether to replace the file, is answered with a button and not with
    // text.
    recorder->queueButton(mbNo);
    chart.saveAs(".svg");
    EXPECT_EQ(recorder->texts(QStringLiteral("message")),
              std::vector<QString>{QStringLiteral("\"mine.svg\" already exists in %1. Replace it?")
                                       .arg(QDir::toNativeSeparators(documents.path()))});
    installUiServices(std::move(previous));
    qputenv("FIELDKIT_DOCUMENTS_DIR", old);
    QFile kept(mine);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    // Answering No leaves the old content as it was, not an empty or half-written file.
    EXPECT_EQ(kept.readAll(), "mine");
    EXPECT_EQ(QImage(documents.filePath(QStringLiteral("match.png"))).size(), QSize(800, 800));
    EXPECT_GT(QFile(documents.filePath(QStringLiteral("match.svg"))).size(), 1000);
    // match.png, match.svg and mine.svg: the cancelled save left nothing behind, under any name.
    EXPECT_EQ(QDir(documents.path()).entryList(QDir::Files).size(), 3);
}

} // namespace
