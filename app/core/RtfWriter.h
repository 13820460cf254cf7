#pragma once
// Plain text as a Rich Text Format document: one paragraph a line, in one
// monospaced font, so that a word processor keeps a table's columns where
// they stand. Characters beyond ASCII go as Unicode escapes, tabs as RTF
// tabs; nothing in the text can end or change the document's markup.
#include <QByteArray>
#include <QString>

namespace rtf {

struct Page {
    QString font = QStringLiteral("Courier New");
    int halfPoints = 20;   // the font size in half points, as RTF counts it
    bool landscape = false; // A4, 2 cm margins either way
};

QByteArray document(const QString& plainText, const Page& page = {});

} // namespace rtf
