#include "RecordingUi.h"

#include "ControlDescription.h"

#include <QDialog>
#include <QFile>
#include <QPrinter>
#include <QTextDocument>

QJsonObject UiEvent::toJson() const
{
    QJsonObject o{{QStringLiteral("kind"), kind}};
    if (kind == u"dialog") {
        o.insert(QStringLiteral("caption"), caption);
        o.insert(QStringLiteral("prompt"), prompt);
        o.insert(QStringLiteral("answer"), answer ? QJsonValue(*answer) : QJsonValue(QJsonValue::Null));
    } else if (kind == u"open") {
        o.insert(QStringLiteral("target"), text);
    } else if (kind == u"print") {
        o.insert(QStringLiteral("title"), text);
        o.insert(QStringLiteral("orientation"), caption);
    } else if (kind == u"window") {
        o.insert(QStringLiteral("caption"), caption);
        o.insert(QStringLiteral("controls"), controls);
    } else if (kind == u"skipped") {
        o.insert(QStringLiteral("step"), text);
    } else {
        o.insert(QStringLiteral("text"), text);
    }
    return o;
}

void RecordingUi::message(const QString& text)
{
    events_.push_back({QStringLiteral("message"), text, {}, {}, {}, {}});
}

void RecordingUi::error(const QString& text)
{
    events_.push_back({QStringLiteral("error"), text, {}, {}, {}, {}});
}

DlgButton RecordingUi::messageDlg(QWidget*, const QString& text, DlgKind, int buttons)
{
    events_.push_back({QStringLiteral("message"), text, {}, {}, {}, {}});
    if (!buttons_.empty()) {
        const DlgButton answer = buttons_.front();
        buttons_.pop_front();
        return answer;
    }
    // The first button the dialog offers, in the order Yes, No, OK, Cancel, ...
    for (int b = mbYes; b <= mbIgnore; b <<= 1)
        if (buttons & b)
            return DlgButton(b);
    return mbOK;
}

std::optional<QString> RecordingUi::inputQuery(const QString& caption, const QString& prompt, const QString&)
{
    std::optional<QString> answer;
    if (!answers_.empty()) {
        answer = answers_.front();
        answers_.pop_front();
    }
    events_.push_back({QStringLiteral("dialog"), {}, caption, prompt, answer, {}});
    return answer;
}

// Recorded as a dialog whose prompt is the file filter.
std::optional<QString> RecordingUi::openFileName(const QString& caption, const QString& filter)
{
    return inputQuery(caption, filter, QString());
}

void RecordingUi::shellOpen(const QString& target)
{
    events_.push_back({QStringLiteral("open"), target, {}, {}, {}, {}});
}

void RecordingUi::print(QTextDocument& document, const QString& title, PrintOrientation orientation)
{
    const QString paper = orientation == PrintOrientation::Landscape ? QStringLiteral("landscape")
                                                                     : QStringLiteral("portrait");
    events_.push_back({QStringLiteral("print"), title, paper, {}, {}, {}});
    // Tests may ask for the job on paper: a PDF file named by FIELDKIT_PRINT_PDF.
    const QString pdf = QString::fromLocal8Bit(qgetenv("FIELDKIT_PRINT_PDF"));
    if (!pdf.isEmpty()) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        printer.setDocName(title);
        printer.setPageOrientation(orientation == PrintOrientation::Landscape ? QPageLayout::Landscape
                                                                              : QPageLayout::Portrait);
        document.print(&printer);
    }
}

int RecordingUi::showModal(QDialog& dialog)
{
    UiEvent e{QStringLiteral("window"), {}, dialog.windowTitle(), {}, {}, {}};
    e.controls = describeControls(&dialog, nullptr, &dialog, false);
    events_.push_back(std::move(e));
    return QDialog::Accepted;
}

std::vector<QString> RecordingUi::texts(const QString& kind) const
{
    std::vector<QString> out;
    for (const auto& e : events_)
        if (e.kind == kind)
            out.push_back(e.text);
    return out;
}
