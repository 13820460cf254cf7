// The RTF writer, and printing with no printer installed.
#include "QtUiServices.h"
#include "RtfWriter.h"

#include <QApplication>
#include <QMessageBox>
#include <QPrinterInfo>
#include <QTextDocument>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Cuts the text part out of a whole RTF document, so each row compares only what the writer made
// of its text. It relies on the default font size giving \fs20; a document with another size lacks
// the marker.
QByteArray body(const QString& text)
{
    const QByteArray doc = rtf::document(text);
    // The 6 is the length of the marker itself, five characters and the space that ends the
    // control word.
    const qsizetype start = doc.indexOf("\\fs20 ") + 6;
    // Searching from the end keeps paragraph breaks that belong to the text; only the closing \par
    // before the final brace is dropped.
    return doc.mid(start, doc.lastIndexOf("\\par\n}") - start);
}

TEST(RtfWriter, EscapesWhatWouldChangeTheMarkup)
{
    struct Row {
        QString text;
        QByteArray rtf;
    };
    // RTF writes a character as a signed 16-bit number with ? as the fallback. Ω is U+03A9, so
    // 937. 𝑓 is the pair D835 DC53, or 55349 and 56403; less 65536 each gives -10187 and -9133. CR
    // LF counts as one break, and the bell is dropped.
    const Row rows[] = {
        {"plain 1.25 ft", "plain 1.25 ft"},
        {"a{b}\\c", "a\\{b\\}\\\\c"},
        {"7.000\t\t66.857", "7.000\\tab \\tab 66.857"},
        {"one\r\ntwo\nthree", "one\\par\ntwo\\par\nthree"},
        {"60.8 Ω", "60.8 \\u937?"},
        {QString::fromUtf8("𝑓1"), "\\u-10187?\\u-9133?1"}, // a surrogate pair, each half signed
        {QString("bell\x07"), "bell"},
        {"}{\\rtf1 injected", "\\}\\{\\\\rtf1 injected"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(body(row.text), row.rtf) << row.text.toStdString();
}

TEST(RtfWriter, PageAndFont)
{
    rtf::Page page;
    page.landscape = true;
    page.halfPoints = 18;
    const QByteArray doc = rtf::document("x", page);
    EXPECT_TRUE(doc.startsWith("{\\rtf1\\ansi"));
    EXPECT_TRUE(doc.endsWith("}\n"));
    EXPECT_TRUE(doc.contains("{\\fonttbl{\\f0\\fmodern\\fcharset0 Courier New;}}"));
    EXPECT_TRUE(doc.contains("\\paperw16838\\paperh11906"));
    EXPECT_TRUE(doc.contains("\\landscape"));
    EXPECT_TRUE(doc.contains("\\fs18 x"));
    // The text x has no braces of its own, so the counts match only when each group is closed.
    EXPECT_EQ(doc.count('{'), doc.count('}'));
    EXPECT_FALSE(rtf::document("x").contains("\\landscape"));
}

// The desktop's print service on a machine without a printer tells the user
// so instead of printing to nowhere.
TEST(Printing, NoPrinterIsSaidPlainly)
{
    if (!QPrinterInfo::defaultPrinter().isNull())
        GTEST_SKIP() << "this machine has a printer";
    QString shown;
    // Queued before print() is called, because the message box blocks there; the timer fires
    // inside the box's own event loop. If no box comes up, shown stays empty and the comparison
    // fails.
    QTimer::singleShot(0, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            shown = box->text();
            box->accept();
        }
    });
    QTextDocument document(QStringLiteral("table"));
    QtUiServices().print(document, QStringLiteral("Antenna Calculations - test"), PrintOrientation::Portrait);
    EXPECT_EQ(shown, "No printer is installed, so nothing was printed.  Install a printer, or save the table and "
                     "print the file.");
}

} // namespace
