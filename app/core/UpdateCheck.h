#pragma once
// The update check's arithmetic: four-part versions compared place by place.
#include <QString>

#include <array>

namespace updatecheck {

// "a.b.c.d" with blanks and line breaks around it ignored; raises
// ConvertError "'x' is not a valid integer value" for a piece that is not
// an integer, an empty text for a missing piece.
std::array<int, 4> parseVersion(const QString& text);

// Whether the server's version is newer than the running one: the first
// place where they differ decides; equal versions are not newer.
bool isNewerVersion(const QString& server, const QString& local);

} // namespace updatecheck
