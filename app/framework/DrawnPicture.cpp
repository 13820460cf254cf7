#include "DrawnPicture.h"

#include "FileExport.h"
#include "Folders.h"
#include "UiServices.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMenu>
#include <QPainter>
#include <QSvgGenerator>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextImageFormat>

#include <algorithm>

namespace drawnpicture {

QFont labelFont(const QFont& base)
{
    QFont f = base;
    if (f.pointSizeF() > 0)
        f.setPointSizeF(f.pointSizeF() * 0.85);
    else
        f.setPixelSize(std::max(8, f.pixelSize() * 85 / 100));
    return f;
}

namespace {

void paintAntialiased(const Paint& paint, QPainter& painter)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    paint(painter);
}

bool saveBytes(const QByteArray& bytes, const QString& path)
{
    QFile file(path);
    return !bytes.isEmpty() && file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
}

} // namespace

QByteArray png(const Paint& paint)
{
    QImage image(kSide, kSide, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    paintAntialiased(paint, painter);
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

QByteArray svg(const Paint& paint, const QString& title)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(QSize(kSide, kSide));
    generator.setViewBox(QRect(0, 0, kSide, kSide));
    generator.setTitle(title);
    QPainter painter;
    if (painter.begin(&generator)) {
        paintAntialiased(paint, painter);
        painter.end();
    }
    return bytes;
}

bool savePng(const Paint& paint, const QString& path)
{
    return saveBytes(png(paint), path);
}

bool saveSvg(const Paint& paint, const QString& path, const QString& title)
{
    return saveBytes(svg(paint, title), path);
}

void print(const Paint& paint, const QString& title)
{
    QImage image(2 * kSide, 2 * kSide, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    painter.scale(2, 2);
    paintAntialiased(paint, painter);
    painter.end();
    QTextDocument document;
    const QString name = QStringLiteral("picture.png");
    document.addResource(QTextDocument::ImageResource, QUrl(name), image);
    QTextImageFormat picture;
    picture.setName(name);
    picture.setWidth(480);
    picture.setHeight(480);
    QTextCursor(&document).insertImage(picture);
    ui().print(document, title, PrintOrientation::Portrait);
}

void saveAs(const Paint& paint, const char* extension, const QString& caption, const QString& title)
{
    const auto name = fileexport::askName(caption, QStringLiteral("Enter a name for the picture"),
                                          QStringLiteral("the picture"), {extension});
    if (!name)
        return;
    QDir().mkpath(folders::documentsFolder());
    const QString path = folders::documentsFolder() + u'/' + *name + QString::fromLatin1(extension);
    fileexport::writeFile(path, QLatin1String(extension) == QLatin1String(".svg") ? svg(paint, title) : png(paint));
}

void addMenuEntries(QMenu& menu, QWidget* owner, const std::function<void(const char*)>& saveAs,
                    const std::function<void()>& print)
{
    menu.addAction(QStringLiteral("Save as PNG..."), owner, [saveAs] { guarded([&] { saveAs(".png"); }); });
    menu.addAction(QStringLiteral("Save as SVG..."), owner, [saveAs] { guarded([&] { saveAs(".svg"); }); });
    menu.addAction(QStringLiteral("Print"), owner, [print] { guarded(print); });
}

} // namespace drawnpicture
