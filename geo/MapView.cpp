#include "MapView.h"

#include "BuildSettings.h"
#include "GreatCircle.h"
#include "NetworkService.h"
#include "UiServices.h"

#include <QFile>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

const std::vector<landoutline::Ring>& land()
{
    static const std::vector<landoutline::Ring> rings = [] {
        QFile f(QStringLiteral(":/geo/land-110m.bin"));
        if (!f.open(QIODevice::ReadOnly))
            return std::vector<landoutline::Ring>();
        const QByteArray data = f.readAll();
        return landoutline::read(std::vector<std::uint8_t>(data.begin(), data.end()));
    }();
    return rings;
}

struct Palette {
    QColor sea, land, coast, grid, path;
};

Palette palette(int mapType)
{
    switch (mapType) {
    case 1: // terrain
        return {QColor(0xa4, 0xcb, 0xe8), QColor(0xcf, 0xe3, 0xb4), QColor(0x7a, 0x9a, 0x5a), QColor(0x60, 0x80, 0x60, 90),
                QColor(0xc0, 0x20, 0x20)};
    case 2: // satellite
        return {QColor(0x0b, 0x25, 0x45), QColor(0x3b, 0x53, 0x23), QColor(0x1b, 0x2a, 0x12), Qt::transparent,
                QColor(0xff, 0x50, 0x50)};
    case 3: // hybrid
        return {QColor(0x0b, 0x25, 0x45), QColor(0x3b, 0x53, 0x23), QColor(0xe0, 0xe0, 0xe0), QColor(255, 255, 255, 90),
                QColor(0xff, 0x50, 0x50)};
    default: // roadmap
        return {QColor(0xaa, 0xda, 0xff), QColor(0xf2, 0xef, 0xe9), QColor(0x9c, 0x9c, 0x9c), Qt::transparent,
                QColor(0xd0, 0x20, 0x20)};
    }
}

double wrap180(double degrees)
{
    double d = std::fmod(degrees + 180.0, 360.0);
    if (d < 0)
        d += 360.0;
    return d - 180.0;
}

// An equirectangular view centred on one place.
struct Projection {
    double centreLat = 0, centreLon = 0, scale = 1; // pixels per degree
    QPointF middle;

    QPointF operator()(double lat, double lon) const { return at(lat, centreLon + wrap180(lon - centreLon)); }
    // Without bringing the longitude into the half-turn around the centre.
    QPointF at(double lat, double lon) const
    {
        return {middle.x() + (lon - centreLon) * scale, middle.y() - (lat - centreLat) * scale};
    }
};

TRigkit::LatLon centreOf(const TMapView::Places& p)
{
    return p.remote.value_or(p.user.value_or(TRigkit::LatLon{}));
}

double worldScale(QSizeF size) // pixels per degree with the whole world in view
{
    return std::min(size.width() / 360.0, size.height() / 180.0);
}

// Pixels per degree at zoom 16: both places in view, or the whole world.
double zoom16Scale(const TMapView::Places& p, QSizeF size)
{
    if (!p.remote || !p.user)
        return worldScale(size);
    const TRigkit::LatLon centre = centreOf(p);
    const double margin = 24;
    const double dLon = std::max(std::fabs(wrap180(p.user->Longitude - centre.Longitude)), 1.0);
    const double dLat = std::max(std::fabs(p.user->Latitude - centre.Latitude), 1.0);
    return std::min((size.width() / 2 - margin) / dLon, (size.height() / 2 - margin) / dLat);
}

Projection project(const TMapView::Places& p, QSizeF size)
{
    Projection pr;
    pr.middle = QPointF(size.width() / 2, size.height() / 2);
    const double world = worldScale(size);
    const TRigkit::LatLon centre = centreOf(p);
    pr.centreLon = centre.Longitude;
    // Each zoom step doubles or halves from zoom 16; never less than the
    // whole world, never closer than the outline has points for.
    pr.scale = std::clamp(zoom16Scale(p, size) * std::pow(2.0, p.zoom - 16), world,
                          std::max(world, TMapView::kMaxPixelsPerDegree));
    // Keep the view within the poles while there is more to see.
    const double halfHeight = size.height() / 2 / pr.scale;
    pr.centreLat = halfHeight >= 90 ? 0 : std::clamp(centre.Latitude, -90 + halfHeight, 90 - halfHeight);
    return pr;
}

// Lines of the projected points, broken where they step across the map's edge.
template <class Points>
std::vector<QPolygonF> lines(const Points& points, const Projection& pr)
{
    std::vector<QPolygonF> out;
    double lastX = 0;
    for (const auto& p : points) {
        const double x = wrap180(p.longitude - pr.centreLon);
        if (out.empty() || std::fabs(x - lastX) > 180)
            out.emplace_back();
        out.back() << pr(p.latitude, p.longitude);
        lastX = x;
    }
    return out;
}

// A land ring as one polygon whose longitudes run on across the map's edge
// instead of jumping back, so that it can be filled; drawn once a turn
// either side, it covers the edge. A ring around a pole (Antarctica) is
// closed along the pole; closing says how many points that added.
QPolygonF unwrappedRing(const landoutline::Ring& ring, const Projection& pr, int& closing)
{
    QPolygonF poly;
    closing = 0;
    if (ring.empty())
        return poly;
    const double start = pr.centreLon + wrap180(ring.front().longitude - pr.centreLon);
    double lon = start, minLat = ring.front().latitude;
    for (size_t i = 0; i < ring.size(); ++i) {
        if (i > 0)
            lon += wrap180(ring[i].longitude - ring[i - 1].longitude);
        minLat = std::min(minLat, ring[i].latitude);
        poly << pr.at(ring[i].latitude, lon);
    }
    lon += wrap180(ring.front().longitude - ring.back().longitude);
    if (std::fabs(lon - start) > 180) {
        const double pole = minLat < 0 ? -90 : 90;
        poly << pr.at(pole, lon) << pr.at(pole, start);
        closing = 2;
    }
    return poly;
}

void marker(QPainter& g, QPointF at, QColor fill, const QString& letter, const QString& name)
{
    g.setPen(QPen(Qt::black, 1.2));
    g.setBrush(fill);
    g.drawEllipse(at, 7, 7);
    QFont f = g.font();
    f.setBold(true);
    f.setPointSizeF(7.5);
    g.setFont(f);
    g.drawText(QRectF(at.x() - 7, at.y() - 7, 14, 14), Qt::AlignCenter, letter);
    if (!name.isEmpty()) {
        f.setPointSizeF(9);
        g.setFont(f);
        const QRectF box = g.fontMetrics().boundingRect(name).adjusted(-3, -1, 3, 1);
        const QRectF placed = box.translated(at.x() + 10 - box.left(), at.y() - box.center().y());
        g.setPen(Qt::NoPen);
        g.setBrush(QColor(255, 255, 255, 210));
        g.drawRoundedRect(placed, 3, 3);
        g.setPen(Qt::black);
        g.drawText(placed, Qt::AlignCenter, name);
    }
}

void drawWorld(QPainter& g, const TMapView::Places& p, QSizeF size)
{
    const Palette c = palette(p.mapType);
    const Projection pr = project(p, size);
    g.fillRect(QRectF(QPointF(0, 0), size), c.sea);
    g.setRenderHint(QPainter::Antialiasing);
    const QRectF view(QPointF(0, 0), size);
    const double turn = 360 * pr.scale;
    for (const auto& ring : land()) {
        int closing = 0;
        const QPolygonF poly = unwrappedRing(ring, pr, closing);
        const QPolygonF coast = poly.mid(0, poly.size() - closing);
        for (const double shift : {-turn, 0.0, turn}) {
            const QPolygonF placed = poly.translated(shift, 0);
            if (!placed.boundingRect().intersects(view))
                continue;
            g.setPen(Qt::NoPen);
            g.setBrush(c.land);
            g.drawPolygon(placed);
            g.setPen(QPen(c.coast, 0.8));
            g.setBrush(Qt::NoBrush);
            g.drawPolyline(coast.translated(shift, 0));
        }
    }
    if (c.grid.alpha() > 0) {
        g.setPen(QPen(c.grid, 0.8, Qt::DashLine));
        for (int lat = -60; lat <= 60; lat += 30)
            g.drawLine(QPointF(0, pr(lat, 0).y()), QPointF(size.width(), pr(lat, 0).y()));
        for (int lon = -180; lon < 180; lon += 30) {
            const double x = pr(0, lon).x();
            g.drawLine(QPointF(x, 0), QPointF(x, size.height()));
        }
    }
    if (p.remote && p.user) {
        g.setPen(QPen(c.path, 2));
        g.setBrush(Qt::NoBrush);
        for (const QPolygonF& line : lines(greatcircle::path(*p.user, *p.remote, 181), pr))
            g.drawPolyline(line);
    }
    // No home is marked until the user has given a place.
    if (p.user)
        marker(g, pr(p.user->Latitude, p.user->Longitude), QColor(0x40, 0x90, 0xff), QStringLiteral("H"), QString());
    if (p.remote)
        marker(g, pr(p.remote->Latitude, p.remote->Longitude), QColor(0xff, 0xe0, 0x30), QStringLiteral("S"),
               p.remoteName);
}

void drawNotice(QPainter& g, const QRect& area, const QString& text)
{
    QFont f = g.font();
    f.setPointSizeF(10);
    f.setBold(true);
    g.setFont(f);
    const QRect box = area.adjusted(20, 0, -20, 0);
    QRect needed = g.fontMetrics().boundingRect(box, Qt::AlignCenter | Qt::TextWordWrap, text).adjusted(-10, -8, 10, 8);
    g.setPen(QPen(QColor(0x80, 0x20, 0x20), 1));
    g.setBrush(QColor(255, 255, 255, 235));
    g.drawRoundedRect(needed, 4, 4);
    g.setPen(QColor(0x80, 0x20, 0x20));
    g.drawText(box, Qt::AlignCenter | Qt::TextWordWrap, text);
}

} // namespace

TMapView::TMapView(QWidget* parent)
    : QWidget(parent)
{
    setMinimumSize(240, 200);
    settle_.setSingleShot(true);
    settle_.setInterval(kSettleMs);
    connect(&settle_, &QTimer::timeout, this, [this] { guarded([this] { sendRequest(); }); });
    state_ = QStringLiteral("world map");
}

const QStringList& TMapView::mapTypes()
{
    static const QStringList types{QStringLiteral("roadmap"), QStringLiteral("terrain"), QStringLiteral("satellite"),
                                   QStringLiteral("hybrid")};
    return types;
}

bool TMapView::serviceConfigured()
{
    return !buildsettings::mapsUrl().isEmpty() && !buildsettings::mapsKey().isEmpty();
}

QString TMapView::requestUrl(const QString& endpoint, const QString& key, const TRigkit::LatLon& remote, int zoom,
                             int mapType, QSize size)
{
    // A URL is not for the user's eyes: its numbers keep the point whatever
    // the locale, or "41,7" would read as two numbers.
    const auto number = [](double v) { return QString::number(v, 'g', 15); };
    QString base = endpoint;
    while (base.endsWith(u'/'))
        base.chop(1);
    const QString path = QStringLiteral("/maps/api/staticmap");
    if (!base.endsWith(path))
        base += path;
    const QString place = number(remote.Latitude) + u',' + number(remote.Longitude);
    return base + QStringLiteral("?center=%1&zoom=%2&size=%3x%4&maptype=%5&sensor=false&&markers=color:yellow|label:S|%1&key=%6")
                      .arg(place)
                      .arg(std::clamp(zoom, 0, 22))
                      .arg(std::clamp(size.width(), 1, kMaxServiceSize))
                      .arg(std::clamp(size.height(), 1, kMaxServiceSize))
                      .arg(mapTypes().value(mapType, mapTypes().front()), key);
}

int TMapView::deepestZoom() const
{
    if (places_.remote && serviceConfigured())
        return kMaxZoom;
    const double fit = zoom16Scale(places_, QSizeF(size()));
    if (!(fit > 0))
        return kMaxZoom;
    // The first step at which fit * 2^(zoom - 16) reaches the deepest scale.
    const double steps = std::ceil(std::log2(kMaxPixelsPerDegree / fit) - 1e-9);
    return int(std::clamp(16.0 + steps, 0.0, double(kMaxZoom)));
}

void TMapView::showPlaces(const Places& places)
{
    places_ = places;
    emit zoomLimitChanged(deepestZoom());
    if (places_.remote && serviceConfigured()) {
        setState(QStringLiteral("loading"));
        settle_.start(); // restarted by every change until they stop
    } else {
        settle_.stop();
        image_ = QImage();
        failure_.clear();
        setState(QStringLiteral("world map"));
    }
    update();
}

void TMapView::sendRequest()
{
    if (!places_.remote || !serviceConfigured())
        return;
    if (requestId_ != 0)
        net().cancel(requestId_);
    const QString url = requestUrl(buildsettings::mapsUrl(), buildsettings::mapsKey(), *places_.remote, places_.zoom,
                                   places_.mapType, size());
    lastRequest_ = url;
    const QString file = images_.filePath(QStringLiteral("map-%1").arg(++requestCount_));
    requestId_ = net().download(url, file, this, {}, [this, file](const DownloadResult& r) {
        requestId_ = 0;
        image_ = QImage();
        failure_.clear();
        if (!r.ok)
            failure_ = QStringLiteral("The map could not be loaded: %1").arg(r.error);
        else if (!image_.load(file))
            failure_ = QStringLiteral("The map could not be loaded: the map service sent no image");
        QFile::remove(file);
        setState(failure_.isEmpty() ? QStringLiteral("service map") : failure_);
        update();
    });
}

void TMapView::setState(const QString& state)
{
    state_ = state;
    setToolTip(state == u"world map" ? QStringLiteral("World map drawn without a map service") : QString());
    setAccessibleDescription(state);
}

void TMapView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The service's image is made for one size.
    if (places_.remote && serviceConfigured())
        showPlaces(places_);
    else
        emit zoomLimitChanged(deepestZoom());
}

void TMapView::paintEvent(QPaintEvent*)
{
    QPainter g(this);
    if (!image_.isNull() && failure_.isEmpty() && state_ == u"service map") {
        g.fillRect(rect(), palette().window());
        const QImage shown = image_.scaled(size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
        g.drawImage(QPointF((width() - shown.width()) / 2.0, (height() - shown.height()) / 2.0), shown);
        return;
    }
    drawWorld(g, places_, QSizeF(size()));
    if (!failure_.isEmpty() && state_ == failure_)
        drawNotice(g, rect(), failure_);
    else if (state_ == u"loading")
        drawNotice(g, rect(), QStringLiteral("Loading the map..."));
}
