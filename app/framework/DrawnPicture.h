#pragma once
// The one way a widget that draws itself with QPainter (the Smith chart, the
// polar plot) is saved and printed: an 800 x 800 picture painted on demand,
// written as PNG or SVG, printed through the program's print service, saved
// into the Documents folder under a name the user types, and the three
// right-click menu entries that do it.
#include <QByteArray>
#include <QFont>
#include <QString>

#include <functional>

class QMenu;
class QPainter;
class QWidget;

namespace drawnpicture {

// The font of a drawn widget's small labels (ring values, angles,
// circle values): its own font a little smaller.
QFont labelFont(const QFont& base);

// Saved pictures are this many pixels square.
constexpr int kSide = 800;

// Paints the whole picture into a painter begun on a kSide x kSide device.
using Paint = std::function<void(QPainter&)>;

// The picture as the bytes of a PNG or an SVG file.
QByteArray png(const Paint& paint);
QByteArray svg(const Paint& paint, const QString& title);
bool savePng(const Paint& paint, const QString& path);
bool saveSvg(const Paint& paint, const QString& path, const QString& title);
// At twice the saved size, so that the paper shows no pixels.
void print(const Paint& paint, const QString& title);
// Asks the name (dialog caption given), writes <Documents>/<name><extension>
// (".png" or ".svg") as an export writes its files: asking before it
// replaces one, whole or not at all (fileexport::writeAll).
void saveAs(const Paint& paint, const char* extension, const QString& caption, const QString& title);
// "Save as PNG...", "Save as SVG..." and "Print", each guarded.
void addMenuEntries(QMenu& menu, QWidget* owner, const std::function<void(const char*)>& saveAs,
                    const std::function<void()>& print);

} // namespace drawnpicture
