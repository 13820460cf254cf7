#pragma once
// The map of the Countries calculator. With a static-map service configured
// (FIELDKIT_MAPS_URL and FIELDKIT_MAPS_KEY) it fetches the service's image
// of the remote place; without one it draws a world map of its own from the
// shipped land outline, with both places and the great-circle path between
// them. A request waits until the zoom or map type has stopped changing for
// a moment, so dragging the zoom bar sends one request, not one per step.
#include "Rigkit.h"

#include <QImage>
#include <QString>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <optional>

class TMapView : public QWidget {
    Q_OBJECT
public:
    static constexpr int kSettleMs = 300;
    static constexpr int kMaxServiceSize = 640; // the largest image the service makes
    static constexpr int kMaxZoom = 22;         // the service's deepest zoom
    // The drawn world map's deepest scale: the land outline's points lie
    // about 0.6 degrees apart, so closer in it has nothing more to show and
    // the view would fill with one flat colour.
    static constexpr double kMaxPixelsPerDegree = 64;

    explicit TMapView(QWidget* parent = nullptr);

    struct Places {
        std::optional<TRigkit::LatLon> user;   // none until the user gives a place
        std::optional<TRigkit::LatLon> remote; // none until a city is chosen
        QString remoteName;
        int zoom = 16;   // 0 to 22
        int mapType = 0; // index into mapTypes()
    };
    // Shows the places; a service request goes out once they stop changing.
    void showPlaces(const Places& places);

    // The deepest zoom that shows something new: kMaxZoom for the service's
    // image, else the step at which the drawn map reaches kMaxPixelsPerDegree.
    int deepestZoom() const;

    static const QStringList& mapTypes(); // "roadmap", "terrain", "satellite", "hybrid"
    // The service's request for the remote place, numbers always with a point.
    static QString requestUrl(const QString& endpoint, const QString& key, const TRigkit::LatLon& remote, int zoom,
                              int mapType, QSize size);

    // What the view shows, for the automation mode and tests: "world map",
    // "loading", "service map" or the failure text.
    QString state() const { return state_; }
    QString lastRequest() const { return lastRequest_; }

signals:
    // deepestZoom() may have changed: new places or a new size.
    void zoomLimitChanged(int deepest);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void sendRequest();
    void setState(const QString& state);
    static bool serviceConfigured();

    Places places_;
    QTimer settle_;
    QTemporaryDir images_;
    int requestId_ = 0;
    int requestCount_ = 0;
    QImage image_;
    QString failure_;
    QString state_;
    QString lastRequest_;
};
