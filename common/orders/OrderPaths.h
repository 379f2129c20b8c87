#pragma once
// Guards for paths built from what order files say: a header field used as a folder name
// must be one plain path component, and a path acted on must lie below the order directory.

#include <QString>

namespace orders {

// True when text can stand as one folder or file name: not empty, not "." or "..", and
// free of slashes, backslashes, colons, wildcards, quotes, angle brackets, "|" and
// control characters.
bool isSinglePathComponent(const QString& text);

// True when path, with its links resolved as far as it exists, lies strictly below root;
// false when a dangling link stands in its way.
bool liesBelow(const QString& path, const QString& root);
// True when path, its links resolved the same way, is root itself or lies below it.
bool isAtOrBelow(const QString& path, const QString& root);

}  // namespace orders
