// The Smith chart's drawing: four band traces of 200 points and four
// 33-point matching paths with their labels, end dots, the admittance
// circles and an SWR circle, painted whole at a panel's size (the cost of
// one frame); and the frame after a wheel notch of zoom and after a step
// of a drag, which only repaint.
#include "SmithChart.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>

namespace {

using Complex = SmithChart::Complex;

// A load moved to 50 Ω in two steps (along a constant-R circle, then a
// constant-G one), 16 steps each, as a matching panel draws it.
std::vector<Complex> path(Complex load)
{
    std::vector<Complex> z;
    const double r = load.real();
    const double x = std::sqrt(r * (1 - r)); // the series reactance reaching g = 1
    for (int i = 0; i <= 16; ++i)
        z.emplace_back(r, load.imag() + (x - load.imag()) * i / 16);
    const Complex y = 1.0 / Complex(r, x);
    for (int i = 1; i <= 16; ++i)
        z.push_back(1.0 / Complex(y.real(), y.imag() * (16 - i) / 16.0));
    return z;
}

// The input reflection over ±20 % around the design frequency.
std::vector<Complex> band(Complex load, double spread)
{
    std::vector<Complex> z;
    for (int i = 0; i < 200; ++i) {
        const double f = 0.8 + 0.4 * i / 199;
        z.emplace_back(1 + spread * (f - 1) * load.real(), spread * (f - 1) * 6 + 0.2 * std::sin(8 * f));
    }
    return z;
}

void fill(SmithChart& chart)
{
    const Complex loads[] = {{0.5, -0.8}, {0.2, 0.1}, {0.6, 0.5}, {0.06, -0.4}};
    const QColor colors[] = {QColor(0, 90, 200), QColor(200, 60, 0), QColor(0, 150, 60), QColor(150, 0, 150)};
    for (int i = 0; i < 4; ++i) {
        const QString n = QString::number(i + 1);
        chart.setTrace({QStringLiteral("Solution ") + n, colors[i], path(loads[i]), true,
                        {{0, QStringLiteral("Load")}, {16, QStringLiteral("C") + n}, {32, QStringLiteral("L") + n}}});
        chart.setTrace({QStringLiteral("Band ") + n, colors[i].lighter(140), band(loads[i], 1 + i * 0.3), false, {}});
    }
    chart.setAdmittanceCircles(true);
    chart.setSwrCircle(loads[0]);
}

// One frame as the window would draw it: the widget rendered whole.
void frame(SmithChart& chart, QImage& image)
{
    image.fill(Qt::white);
    QPainter painter(&image);
    chart.render(&painter);
}

struct Setup {
    SmithChart chart{QStringLiteral("Smith")};
    QImage image;
    Setup()
    {
        chart.resize(480, 480);
        fill(chart);
        image = QImage(chart.size(), QImage::Format_ARGB32_Premultiplied);
    }
};

void paintWhole(benchmark::State& state)
{
    Setup s;
    for (auto _ : state)
        frame(s.chart, s.image);
}

void zoomStep(benchmark::State& state)
{
    Setup s;
    const QPointF at(300, 180);
    int turn = 0;
    for (auto _ : state) {
        // In and out in turn, so the zoom stays between 1 and 1.25.
        QWheelEvent wheel(at, s.chart.mapToGlobal(at), {}, {0, (turn ^= 1) ? 120 : -120}, Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&s.chart, &wheel);
        frame(s.chart, s.image);
    }
}

// A drag at a zoom of 1.25^notches (5: 3 times, 18: the largest, 50).
void dragStep(benchmark::State& state)
{
    Setup s;
    const QPointF from(240, 240);
    QWheelEvent wheel(from, s.chart.mapToGlobal(from), {}, {0, int(120 * state.range(0))}, Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(&s.chart, &wheel);
    QMouseEvent press(QEvent::MouseButtonPress, from, s.chart.mapToGlobal(from), Qt::LeftButton, Qt::LeftButton, {});
    QApplication::sendEvent(&s.chart, &press);
    int step = 0;
    for (auto _ : state) {
        const QPointF to = from + QPointF(20 * std::sin(step * 0.3), 20 * std::cos(step * 0.3));
        ++step;
        QMouseEvent move(QEvent::MouseMove, to, s.chart.mapToGlobal(to), Qt::NoButton, Qt::LeftButton, {});
        QApplication::sendEvent(&s.chart, &move);
        frame(s.chart, s.image);
    }
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::RegisterBenchmark("smith/paint 4x200 + 4x33 points", paintWhole)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("smith/zoom step", zoomStep)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("smith/drag step", dragStep)->Arg(5)->Arg(18)->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
