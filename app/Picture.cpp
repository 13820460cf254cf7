#include "Picture.h"

#include <QPainter>

Picture::Picture(const QString& name, const QString& resource, QWidget* parent)
    : QWidget(parent)
    , resource_(resource)
    , renderer_(resource)
{
    setObjectName(name);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

QSize Picture::sizeHint() const
{
    return renderer_.defaultSize();
}

void Picture::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QSizeF s = renderer_.defaultSize();
    s.scale(size(), Qt::KeepAspectRatio);
    const QRectF target(QPointF((width() - s.width()) / 2, (height() - s.height()) / 2), s);
    renderer_.render(&p, target);
}
