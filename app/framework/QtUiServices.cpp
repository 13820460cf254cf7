#include "QtUiServices.h"

#include "Printing.h"

#include <QApplication>
#include <QDialog>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QScreen>
#include <QTextDocument>
#include <QUrl>

namespace {

QString appTitle()
{
    return QApplication::applicationDisplayName();
}

// Shown first, since a message box takes its final size only then; placed
// before its first paint.
void centreOnScreen(QWidget& dialog)
{
    dialog.show();
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        const QRect d = dialog.frameGeometry();
        dialog.move(area.left() + (area.width() - d.width()) / 2, area.top() + (area.height() - d.height()) / 2);
    }
}

QMessageBox::Icon iconFor(DlgKind kind)
{
    switch (kind) {
    case DlgKind::Warning: return QMessageBox::Warning;
    case DlgKind::Error: return QMessageBox::Critical;
    case DlgKind::Information: return QMessageBox::Information;
    case DlgKind::Confirmation: return QMessageBox::Question;
    case DlgKind::Custom: break;
    }
    return QMessageBox::NoIcon;
}

QString captionFor(DlgKind kind)
{
    switch (kind) {
    case DlgKind::Warning: return QStringLiteral("Warning");
    case DlgKind::Error: return QStringLiteral("Error");
    case DlgKind::Information: return QStringLiteral("Information");
    case DlgKind::Confirmation: return QStringLiteral("Confirm");
    case DlgKind::Custom: break;
    }
    return appTitle();
}

} // namespace

void QtUiServices::message(const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, appTitle(), text, QMessageBox::Ok, QApplication::activeWindow());
    centreOnScreen(box);
    box.exec();
}

void QtUiServices::error(const QString& text)
{
    QMessageBox box(QMessageBox::Critical, appTitle(), text, QMessageBox::Ok, QApplication::activeWindow());
    centreOnScreen(box);
    box.exec();
}

DlgButton QtUiServices::messageDlg(QWidget* form, const QString& text, DlgKind kind, int buttons)
{
    static const std::pair<DlgButton, QMessageBox::StandardButton> kMap[] = {
        {mbYes, QMessageBox::Yes},       {mbNo, QMessageBox::No},       {mbOK, QMessageBox::Ok},
        {mbCancel, QMessageBox::Cancel}, {mbAbort, QMessageBox::Abort}, {mbRetry, QMessageBox::Retry},
        {mbIgnore, QMessageBox::Ignore},
    };
    QMessageBox::StandardButtons qtButtons;
    for (const auto& [ours, theirs] : kMap)
        if (buttons & ours)
            qtButtons |= theirs;
    QMessageBox box(iconFor(kind), captionFor(kind), text, qtButtons, form);
    if (form) {
        // The box takes its final size only when shown; it is placed before
        // the first paint. Centre over the form, outer sizes, halves
        // truncated; not clamped to the screen.
        box.show();
        const QRect f = form->frameGeometry();
        const QRect d = box.frameGeometry();
        box.move(f.left() + (f.width() - d.width()) / 2, f.top() + (f.height() - d.height()) / 2);
    }
    const int result = box.exec();
    for (const auto& [ours, theirs] : kMap)
        if (result == theirs)
            return ours;
    return mbCancel;
}

std::optional<QString> QtUiServices::inputQuery(const QString& caption, const QString& prompt, const QString& value)
{
    bool ok = false;
    const QString text = QInputDialog::getText(QApplication::activeWindow(), caption, prompt, QLineEdit::Normal, value, &ok);
    if (!ok)
        return std::nullopt;
    return text;
}

std::optional<QString> QtUiServices::openFileName(const QString& caption, const QString& filter)
{
    const QString path = QFileDialog::getOpenFileName(QApplication::activeWindow(), caption, QString(), filter);
    if (path.isEmpty())
        return std::nullopt;
    return path;
}

void QtUiServices::shellOpen(const QString& target)
{
    const QUrl url = QFileInfo::exists(target) ? QUrl::fromLocalFile(target) : QUrl(target);
    QDesktopServices::openUrl(url);
}

int QtUiServices::showModal(QDialog& dialog)
{
    return dialog.exec();
}

void QtUiServices::print(QTextDocument& document, const QString& title, PrintOrientation orientation)
{
    printing::printOnDefaultPrinter(document, title, orientation);
}
