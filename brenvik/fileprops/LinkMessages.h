#pragma once
// The warnings of the link readers and writers: the main window gets the focus first
// unless the caller keeps it.

#include <QString>

#include <exception>

struct BrenvikState;

namespace fileprops {

// A warning box (warning icon, OK) after giving the main window the focus unless keepFocus.
void warnLinks(BrenvikState& state, const QString& title, const QString& text, bool keepFocus = false);
// The warning followed by the error box for caught.
void reportLinkFailure(BrenvikState& state, const QString& title, const QString& text, const std::exception& caught,
                       bool keepFocus = false);
// path in drive-letter form with a "!Master" suffix cut.
QString storedLinkPath(BrenvikState& state, const QString& path);

}  // namespace fileprops
