#include "ControlDescription.h"

#include "Chart.h"
#include "Picture.h"
#include "PolarPlot.h"
#include "RadioGroup.h"
#include "SmithChart.h"

#include <QAbstractSlider>
#include <QCheckBox>
#include <QComboBox>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QRadioButton>
#include <QScrollBar>
#include <QTextEdit>

#include <algorithm>

namespace {

QJsonArray point(const QPointF& p)
{
    return QJsonArray{p.x(), p.y()};
}

QJsonArray describeSeries(const Chart* chart, bool points)
{
    QJsonArray list;
    for (int i = 0; i < chart->seriesCount(); ++i) {
        const QLineSeries* s = chart->series(i);
        const QList<QPointF> pts = s->points();
        QJsonObject o{{QStringLiteral("title"), s->name()}, {QStringLiteral("count"), int(pts.size())}};
        if (!pts.isEmpty()) {
            double minY = pts.front().y(), maxY = minY;
            for (const QPointF& p : pts) {
                minY = std::min(minY, p.y());
                maxY = std::max(maxY, p.y());
            }
            o.insert(QStringLiteral("first"), point(pts.front()));
            o.insert(QStringLiteral("last"), point(pts.back()));
            o.insert(QStringLiteral("minY"), minY);
            o.insert(QStringLiteral("maxY"), maxY);
        }
        if (points) {
            QJsonArray all;
            for (const QPointF& p : pts)
                all.append(point(p));
            o.insert(QStringLiteral("points"), all);
        }
        list.append(o);
    }
    return list;
}

QJsonArray point(SmithChart::Complex z)
{
    return QJsonArray{z.real(), z.imag()};
}

// A Smith chart's traces as normalised impedances, the way a chart's series
// are described.
QJsonArray describeTraces(const SmithChart* chart, bool points)
{
    QJsonArray list;
    for (const SmithChart::Trace& t : chart->traces()) {
        QJsonObject o{{QStringLiteral("name"), t.name}, {QStringLiteral("count"), int(t.z.size())}};
        if (!t.z.empty()) {
            o.insert(QStringLiteral("first"), point(t.z.front()));
            o.insert(QStringLiteral("last"), point(t.z.back()));
        }
        if (points) {
            QJsonArray all;
            for (SmithChart::Complex z : t.z)
                all.append(point(z));
            o.insert(QStringLiteral("points"), all);
        }
        list.append(o);
    }
    return list;
}

// A polar plot's traces as (angle in degrees, gain in dBi).
QJsonArray describeTraces(const PolarPlot* plot, bool points)
{
    const auto point = [](const PolarPlot::Sample& s) { return QJsonArray{s.degrees, s.dBi}; };
    QJsonArray list;
    for (const PolarPlot::Trace& t : plot->traces()) {
        QJsonObject o{{QStringLiteral("name"), t.name}, {QStringLiteral("count"), int(t.points.size())}};
        if (!t.points.empty()) {
            o.insert(QStringLiteral("first"), point(t.points.front()));
            o.insert(QStringLiteral("last"), point(t.points.back()));
        }
        if (points) {
            QJsonArray all;
            for (const PolarPlot::Sample& s : t.points)
                all.append(point(s));
            o.insert(QStringLiteral("points"), all);
        }
        list.append(o);
    }
    return list;
}

QJsonValue orNull(const QString& s, bool present)
{
    return present ? QJsonValue(s) : QJsonValue(QJsonValue::Null);
}

} // namespace

QString controlClass(const QWidget* w)
{
    if (qobject_cast<const RadioGroup*>(w)) return QStringLiteral("radiogroup");
    if (qobject_cast<const Chart*>(w)) return QStringLiteral("chart");
    if (qobject_cast<const SmithChart*>(w)) return QStringLiteral("smith");
    if (qobject_cast<const PolarPlot*>(w)) return QStringLiteral("polar");
    if (qobject_cast<const Picture*>(w)) return QStringLiteral("image");
    // A drawing of a circuit says what it draws: its parts and their values.
    if (w->property("parts").isValid()) return QStringLiteral("schematic");
    if (auto* l = qobject_cast<const QLabel*>(w))
        return l->pixmap().isNull() ? QStringLiteral("label") : QStringLiteral("image");
    if (qobject_cast<const QLineEdit*>(w)) return QStringLiteral("edit");
    if (qobject_cast<const QPlainTextEdit*>(w) || qobject_cast<const QTextEdit*>(w)) return QStringLiteral("memo");
    if (qobject_cast<const QCheckBox*>(w)) return QStringLiteral("check");
    if (qobject_cast<const QRadioButton*>(w)) return QStringLiteral("radio");
    if (qobject_cast<const QAbstractButton*>(w)) return QStringLiteral("button");
    if (qobject_cast<const QComboBox*>(w)) return QStringLiteral("combo");
    if (qobject_cast<const QListWidget*>(w)) return QStringLiteral("list");
    if (qobject_cast<const QGroupBox*>(w)) return QStringLiteral("group");
    if (qobject_cast<const QScrollBar*>(w)) return QStringLiteral("scrollbar");
    if (qobject_cast<const QAbstractSlider*>(w)) return QStringLiteral("trackbar");
    if (qobject_cast<const QProgressBar*>(w)) return QStringLiteral("progress");
    return QStringLiteral("other");
}

QJsonObject describeControl(const QWidget* w, const QWidget* window, bool points)
{
    const QString cls = controlClass(w);
    QJsonObject o{{QStringLiteral("class"), cls},
                  {QStringLiteral("visible"), w->isVisibleTo(window)},
                  {QStringLiteral("enabled"), w->isEnabled()}};
    QString text;
    if (auto* rg = qobject_cast<const RadioGroup*>(w)) {
        text = rg->title();
        o.insert(QStringLiteral("items"), QJsonArray::fromStringList(rg->items()));
        o.insert(QStringLiteral("current"), orNull(rg->currentText(), rg->itemIndex() >= 0));
        o.insert(QStringLiteral("index"), rg->itemIndex());
    } else if (auto* chart = qobject_cast<const Chart*>(w)) {
        text = chart->chart()->title();
        o.insert(QStringLiteral("series"), describeSeries(chart, points));
    } else if (auto* smith = qobject_cast<const SmithChart*>(w)) {
        o.insert(QStringLiteral("reference"), smith->reference());
        o.insert(QStringLiteral("traces"), describeTraces(smith, points));
    } else if (auto* polar = qobject_cast<const PolarPlot*>(w)) {
        o.insert(QStringLiteral("convention"), polar->convention() == PolarPlot::Convention::Azimuth
                                                   ? QStringLiteral("azimuth") : QStringLiteral("elevation"));
        o.insert(QStringLiteral("outer"), polar->outerRing());
        o.insert(QStringLiteral("span"), polar->span());
        o.insert(QStringLiteral("traces"), describeTraces(polar, points));
    } else if (cls == u"schematic") {
        o.insert(QStringLiteral("parts"), QJsonArray::fromStringList(w->property("parts").toStringList()));
    } else if (auto* l = qobject_cast<const QLabel*>(w)) {
        text = l->text();
    } else if (auto* e = qobject_cast<const QLineEdit*>(w)) {
        text = e->text();
    } else if (auto* m = qobject_cast<const QPlainTextEdit*>(w)) {
        text = m->toPlainText();
    } else if (auto* t = qobject_cast<const QTextEdit*>(w)) {
        text = t->toPlainText();
    } else if (auto* b = qobject_cast<const QAbstractButton*>(w)) {
        text = b->text();
        if (cls == u"check" || cls == u"radio")
            o.insert(QStringLiteral("checked"), b->isChecked());
    } else if (auto* c = qobject_cast<const QComboBox*>(w)) {
        QStringList items;
        for (int i = 0; i < c->count(); ++i)
            items << c->itemText(i);
        text = c->currentText();
        o.insert(QStringLiteral("items"), QJsonArray::fromStringList(items));
        o.insert(QStringLiteral("current"), orNull(c->currentText(), c->currentIndex() >= 0));
        o.insert(QStringLiteral("index"), c->currentIndex());
    } else if (auto* lw = qobject_cast<const QListWidget*>(w)) {
        QStringList items;
        for (int i = 0; i < lw->count(); ++i)
            items << lw->item(i)->text();
        const QListWidgetItem* cur = lw->currentItem();
        text = cur ? cur->text() : QString();
        o.insert(QStringLiteral("items"), QJsonArray::fromStringList(items));
        o.insert(QStringLiteral("current"), orNull(text, cur != nullptr));
        o.insert(QStringLiteral("index"), lw->currentRow());
    } else if (auto* g = qobject_cast<const QGroupBox*>(w)) {
        text = g->title();
    } else if (auto* s = qobject_cast<const QAbstractSlider*>(w)) {
        o.insert(QStringLiteral("position"), s->value());
        o.insert(QStringLiteral("min"), s->minimum());
        o.insert(QStringLiteral("max"), s->maximum());
    } else if (auto* p = qobject_cast<const QProgressBar*>(w)) {
        o.insert(QStringLiteral("position"), p->value());
    }
    o.insert(QStringLiteral("text"), text);
    return o;
}

namespace {

// Whether root is among the object's parents (across windows, which
// QWidget::isAncestorOf does not cross).
bool ownedBy(const QObject* object, const QObject* root)
{
    for (const QObject* p = object->parent(); p; p = p->parent())
        if (p == root)
            return true;
    return false;
}

} // namespace

QJsonObject describeControls(const QWidget* root, const QWidget* skip, const QWidget* window, bool points)
{
    QJsonObject all;
    for (const QWidget* w : root->findChildren<QWidget*>()) {
        const QString name = w->objectName();
        if (name.isEmpty() || name.startsWith(QStringLiteral("qt_")) || all.contains(name))
            continue;
        if (skip && (w == skip || skip->isAncestorOf(w)))
            continue;
        // A window of the panel's own (an analysis's results) is described
        // with the panel; other windows (the main window's dialogs) are not.
        const QWidget* own = w->window();
        if (own != window && !ownedBy(own, root))
            continue;
        all.insert(name, describeControl(w, own, points));
    }
    return all;
}

