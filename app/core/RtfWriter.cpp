#include "RtfWriter.h"

#include <QStringList>

namespace rtf {

namespace {

// A4 in twips (1/1440 inch) and 2 cm margins.
constexpr int kA4Short = 11906;
constexpr int kA4Long = 16838;
constexpr int kMargin = 1134;

void appendEscaped(QByteArray& out, const QString& line)
{
    for (const QChar ch : line) {
        const char16_t c = ch.unicode();
        if (c == u'\\' || c == u'{' || c == u'}') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c == u'\t') {
            out += "\\tab ";
        } else if (c >= 0x20 && c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x20) {
            // Other control characters have no place in a table.
        } else {
            // \uN takes a signed 16-bit number; '?' stands in for readers
            // without Unicode. Surrogate pairs go as two escapes, as RTF wants.
            out += "\\u" + QByteArray::number(static_cast<int>(static_cast<int16_t>(c))) + '?';
        }
    }
}

} // namespace

QByteArray document(const QString& plainText, const Page& page)
{
    const int width = page.landscape ? kA4Long : kA4Short;
    const int height = page.landscape ? kA4Short : kA4Long;
    QByteArray out = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1{\\fonttbl{\\f0\\fmodern\\fcharset0 ";
    appendEscaped(out, page.font);
    out += ";}}\n";
    out += "\\paperw" + QByteArray::number(width) + "\\paperh" + QByteArray::number(height);
    out += "\\margl" + QByteArray::number(kMargin) + "\\margr" + QByteArray::number(kMargin);
    out += "\\margt" + QByteArray::number(kMargin) + "\\margb" + QByteArray::number(kMargin);
    if (page.landscape)
        out += "\\landscape";
    out += "\n\\pard\\plain\\f0\\fs" + QByteArray::number(page.halfPoints) + ' ';

    QString text = plainText;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    const QStringList lines = text.split(u'\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        appendEscaped(out, lines[i]);
        if (i + 1 < lines.size())
            out += "\\par\n";
    }
    out += "\\par\n}\n";
    return out;
}

} // namespace rtf
