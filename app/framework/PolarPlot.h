#pragma once
// The polar plot of an antenna pattern: gain in dBi against angle, drawn with
// QPainter. Rings every 10 dB down from the outer ring (the next multiple of
// 5 dBi at or above the largest gain; 40 dB shown from the outer ring to the
// centre unless set), spokes every 30° with their angles, the ring values,
// traces in their own colours with a legend of their names, and a tooltip
// giving the angle and the gain under the cursor. Angles run the azimuth way
// (0° up, clockwise, as on a map) or the elevation way (0° at the horizon on
// the right, 90° straight up). A gain below the centre's value is drawn at
// the centre. It prints and saves itself as PNG or SVG; the automation mode
// lists its traces' points as (angle, dBi).
#include "DrawnPicture.h"

#include <QColor>
#include <QPointF>
#include <QString>
#include <QWidget>

#include <vector>

class QPainter;

class PolarPlot : public QWidget {
    Q_OBJECT
public:
    enum class Convention { Azimuth, Elevation };

    PolarPlot(const QString& name, QWidget* parent = nullptr);

    void setConvention(Convention convention);
    Convention convention() const { return convention_; }

    // How many dB the plot shows from the outer ring to the centre: 10 to
    // 100, 40 unless set.
    void setSpan(double dB);
    double span() const { return span_; }

    struct Sample {
        double degrees;
        double dBi;
    };
    struct Trace {
        QString name;
        QColor color;
        std::vector<Sample> points; // in order; a point not finite breaks the line
    };
    // Adds or replaces (same name) a trace; one repaint for any number of points.
    void setTrace(const Trace& trace);
    void clearTraces();
    const std::vector<Trace>& traces() const { return traces_; }

    // The gain of the outer ring: the next multiple of 5 dBi at or above the
    // largest finite gain of the traces, 0 dBi with none.
    double outerRing() const;
    // The gain the centre stands for: the outer ring less the span.
    double centreGain() const { return outerRing() - span_; }

    // The plot's centre and the outer ring's radius in the widget, pixels.
    QPointF centre() const;
    double radius() const;
    // Where a gain at an angle is drawn in the widget: at the centre below the
    // centre's gain, beyond the outer ring above its gain.
    QPointF pointOf(double degrees, double dBi) const;
    // What the tooltip says of a widget position: the angle (0 to 360°, in the
    // plot's convention) and the gain that radius stands for, one a line;
    // empty outside the outer ring.
    QString readout(QPointF position) const;

    bool savePng(const QString& path) const;
    bool saveSvg(const QString& path) const;
    // On the default printer, through the program's print service.
    void print(const QString& title) const;
    // What the menu's save entries do: asks the name, writes the picture into
    // the Documents folder.
    void saveAs(const char* extension);

    QSize sizeHint() const override { return {320, 320}; }
    QSize minimumSizeHint() const override { return {200, 200}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int w) const override { return w; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    // "Save as PNG...", "Save as SVG..." and "Print".
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    struct Frame {
        QPointF centre;
        double radius;
    };
    // The plot square and centred in a picture of the given size, room left
    // around it for the angle labels.
    Frame frame(QSizeF size) const;
    // The legend's box in the top left corner; empty with no named trace.
    QSizeF legendSize() const;
    QPointF map(const Frame& f, double degrees, double dBi) const;
    // The whole plot as the widget shows it, on any device of that size.
    void paintPlot(QPainter& painter, QSizeF size) const;
    // The plot at the saved size, for saving and printing.
    drawnpicture::Paint fixedPicture() const;

    Convention convention_ = Convention::Azimuth;
    double span_ = 40;
    std::vector<Trace> traces_;
};
