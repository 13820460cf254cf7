#pragma once
// The status bar's line of solar-terrestrial indices, picked out of the
// space-weather text bulletin.
#include <QString>

inline const QString kSolarFallback = QStringLiteral("Solar Data Not available, try again later");

// Cuts at every delimiter: n delimiters give n + 1 pieces, empty ones included.
QStringList splitAll(const QString& text, QChar delimiter);

// "SFI:<flux>    A-Index:<A>   K-Index:<K>    <issue time>", or the fallback
// text for a bulletin too short or without the expected pieces.
QString solarLine(const QString& bulletin);
