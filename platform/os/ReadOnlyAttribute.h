#pragma once
// The read-only attribute of a file: the owner's write permission. The superuser writes
// whatever the permissions say, so code that must refuse a read-only file tests this
// attribute itself rather than relying on a failed write.

#include <QString>

namespace os {

// Whether the file exists and its owner may not write it.
bool isReadOnly(const QString& path);
// Makes the file read-only (no one may write it) or writable by its owner; false when the
// permissions cannot be changed.
bool setReadOnly(const QString& path, bool readOnly);

}  // namespace os
