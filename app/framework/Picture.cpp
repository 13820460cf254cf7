#include "Picture.h"

#include <QHash>
#include <QPainter>
#include <QPixmapCache>
#include <QSvgRenderer>

namespace {

std::shared_ptr<QSvgRenderer> rendererFor(const QString& resource)
{
    static QHash<QString, std::shared_ptr<QSvgRenderer>> parsed;
    auto& renderer = parsed[resource];
    if (!renderer)
        renderer = std::make_shared<QSvgRenderer>(resource);
    return renderer;
}

} // namespace

void Picture::preload(const QString& resource)
{
    // Drawn once, thrown away: what the first drawing sets up (the fonts of
    // its labels, their glyphs) is then in place for the picture shown.
    const auto renderer = rendererFor(resource);
    QImage scratch(renderer->defaultSize(), QImage::Format_ARGB32_Premultiplied);
    scratch.fill(Qt::transparent);
    QPainter p(&scratch);
    p.setRenderHint(QPainter::Antialiasing);
    renderer->render(&p);
}

Picture::Picture(const QString& name, const QString& resource, QWidget* parent)
    : QWidget(parent)
    , resource_(resource)
    , renderer_(rendererFor(resource))
{
    setObjectName(name);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

QSize Picture::sizeHint() const
{
    return renderer_->defaultSize();
}

void Picture::paintEvent(QPaintEvent*)
{
    QSizeF s = renderer_->defaultSize();
    s.scale(size(), Qt::KeepAspectRatio);
    const qreal dpr = devicePixelRatioF();
    const QSize pixels = (s * dpr).toSize();
    if (pixels.isEmpty())
        return;
    const QString key = QStringLiteral("picture:%1:%2x%3").arg(resource_).arg(pixels.width()).arg(pixels.height());
    QPixmap drawn;
    if (!QPixmapCache::find(key, &drawn)) {
        drawn = QPixmap(pixels);
        drawn.fill(Qt::transparent);
        QPainter p(&drawn);
        p.setRenderHint(QPainter::Antialiasing);
        renderer_->render(&p, QRectF(QPointF(0, 0), QSizeF(pixels)));
        p.end();
        drawn.setDevicePixelRatio(dpr);
        QPixmapCache::insert(key, drawn);
    }
    QPainter p(this);
    p.drawPixmap(QPointF((width() - s.width()) / 2, (height() - s.height()) / 2), drawn);
}
