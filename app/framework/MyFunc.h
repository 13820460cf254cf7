#pragma once
// Shared routines and the application-wide values that any panel may reach.
#include "AppContext.h"
#include "DateTime.h"
#include "NetworkService.h"
#include "Settings.h"
#include "UiServices.h"
#include "VersionData.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class QWidget;

// Numeric-entry check: on a bad entry shows "The value entered for <name> is
// not a numerical value. Try again" and returns false.
bool CheckNumber(const QString& text, long double& value, const QString& fieldName);

DlgButton MessageDlgCentered(QWidget* form, const QString& message, DlgKind kind, int buttons);

// GET of a URL through the network service: redirects, TLS 1.2 or newer with
// validation, a size cap and a deadline. Answers later, on the GUI thread,
// while owner lives.
void HttpsGet(const QString& url, QObject* owner, std::function<void(const TextReply&)> done);

// Whether the probe host takes a TCP connection within 2000 ms; answers
// later, while owner lives.
void IsInternetAvailable(QObject* owner, std::function<void(bool)> done);

// Whether the maker's version text is newer than this program's own file
// version; answers later, while owner lives. A failed request or a version
// that is not four integers raises inside the answer, in the error box; a
// server address that is neither https:// nor file:// raises at once.
void IsNewVersionAvailable(QObject* owner, std::function<void(bool)> done);

// Reads the standard capacitor values (one value a line, locale separator).
// Raises on a file that cannot be opened or a line that is not a number;
// the values read before that line stay in the list.
void LoadStandardCapacitorValues(const QString& fileName, std::vector<long double>& values);
