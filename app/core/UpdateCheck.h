#pragma once
// The update check's rules: four-part versions compared place by place, and
// which addresses of the maker's server may be asked at all.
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

// Whether a request to the maker's server may go to this address: https://
// or file:// only. Over plain http anyone on the way could swap the version
// text (a false update banner), the installer or the countries archive.
bool secureSource(const QString& url);

// The refusal for any other address.
QString insecureSourceMessage(const QString& url);

} // namespace updatecheck
