#pragma once
// A picture drawn from an SVG resource, scaled to fit and never distorted.
// Pictures are parsed once and kept drawn at their last size, so that coming
// back to a calculator does not draw its schematic again.
#include <QWidget>

#include <memory>

class QSvgRenderer;

class Picture : public QWidget {
    Q_OBJECT
public:
    Picture(const QString& name, const QString& resource, QWidget* parent = nullptr);
    QSize sizeHint() const override;
    QString resource() const { return resource_; }
    // Parses and draws a picture once ahead of its first showing.
    static void preload(const QString& resource);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString resource_;
    std::shared_ptr<QSvgRenderer> renderer_;
};
