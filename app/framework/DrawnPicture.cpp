#include "DrawnPicture.h"

#include "Errors.h"
#include "FileExport.h"
#include "Folders.h"
#include "UiServices.h"

#include <QDir>
#include <QFileInfo>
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

} // namespace

bool savePng(const Paint& paint, const QString& path)
{
    QImage image(kSide, kSide, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    paintAntialiased(paint, painter);
    painter.end();
    return image.save(path, "PNG");
}

bool saveSvg(const Paint& paint, const QString& path, const QString& title)
{
    QSvgGenerator svg;
    svg.setFileName(path);
    svg.setSize(QSize(kSide, kSide));
    svg.setViewBox(QRect(0, 0, kSide, kSide));
    svg.setTitle(title);
    QPainter painter;
    if (!painter.begin(&svg))
        return false;
    paintAntialiased(paint, painter);
    if (!painter.end())
        return false;
    return QFileInfo(path).size() > 0;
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
    const bool saved = QLatin1String(extension) == QLatin1String(".svg") ? saveSvg(paint, path, title)
                                                                         : savePng(paint, path);
    if (!saved)
        throw RbError(QStringLiteral("Cannot create file \"%1\".").arg(path).toStdString());
}

void addMenuEntries(QMenu& menu, QWidget* owner, const std::function<void(const char*)>& saveAs,
                    const std::function<void()>& print)
{
    menu.addAction(QStringLiteral("Save as PNG..."), owner, [saveAs] { guarded([&] { saveAs(".png"); }); });
    menu.addAction(QStringLiteral("Save as SVG..."), owner, [saveAs] { guarded([&] { saveAs(".svg"); }); });
    menu.addAction(QStringLiteral("Print"), owner, [print] { guarded(print); });
}

} // namespace drawnpicture
