#include "ReportBox.h"

#include "Errors.h"
#include "Folders.h"
#include "RtfWriter.h"

#include <QDir>
#include <QFontDatabase>
#include <QSaveFile>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

namespace reportbox {

namespace {

const QString kFont = QStringLiteral("Courier New");

QFont tableFont()
{
    // Courier New where it is installed, else the system's fixed font.
    QFont font(kFont);
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    if (!QFontInfo(font).fixedPitch())
        font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    return font;
}

} // namespace

QTextEdit* make(const QString& name, QWidget* parent)
{
    auto* box = new QTextEdit(parent);
    box->setObjectName(name);
    box->setAcceptRichText(false);
    box->setLineWrapMode(QTextEdit::NoWrap);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    box->setFont(tableFont());
    return box;
}

void setLines(QTextEdit* box, const QStringList& lines)
{
    box->setPlainText(lines.join(u'\n'));
    box->moveCursor(QTextCursor::Start);
    box->ensureCursorVisible();
}

void save(const QTextEdit* box, const QString& fileName, PrintOrientation page)
{
    // An empty table would replace a saved one with nothing.
    if (box->document()->isEmpty()) {
        ui().message(QStringLiteral("There is no table to save yet"));
        return;
    }
    // A fresh desktop may have no Documents folder yet.
    const QString folder = folders::documentsFolder();
    QDir().mkpath(folder);
    const QString path = folder + u'/' + fileName;
    rtf::Page layout;
    layout.font = kFont;
    layout.halfPoints = page == PrintOrientation::Landscape ? 18 : 20;
    layout.landscape = page == PrintOrientation::Landscape;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(rtf::document(box->toPlainText(), layout)) < 0
        || !file.commit())
        throw RbError(QStringLiteral("Unable to write %1: %2").arg(path, file.errorString()).toStdString());
    ui().message(QStringLiteral("File Saved to: ") + path);
}

void print(const QTextEdit* box, const QString& title, PrintOrientation page)
{
    if (box->document()->isEmpty()) {
        ui().message(QStringLiteral("There is no table to print yet"));
        return;
    }
    QTextDocument document;
    document.setDefaultFont(box->font());
    document.setPlainText(box->toPlainText());
    ui().print(document, title, page);
}

} // namespace reportbox
