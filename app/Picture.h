#pragma once
// A picture drawn from an SVG resource, scaled to fit and never distorted.
#include <QSvgRenderer>
#include <QWidget>

class Picture : public QWidget {
    Q_OBJECT
public:
    Picture(const QString& name, const QString& resource, QWidget* parent = nullptr);
    QSize sizeHint() const override;
    QString resource() const { return resource_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString resource_;
    QSvgRenderer renderer_;
};
