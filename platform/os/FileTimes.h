#pragma once
// The times of a file that the suite reads and sets. Linux cannot set a file's creation
// time, so the creation time read is the birth time where the file system keeps one,
// and setting a file's time sets its modification time.

#include <QDateTime>
#include <QString>

namespace os {

// The file's birth time, or its modification time where no birth time is kept;
// invalid when the file does not exist.
QDateTime creationTime(const QString& path);
// The file's modification time; invalid when the file does not exist.
QDateTime modificationTime(const QString& path);
// Sets the file's modification time (also of a read-only file the user owns);
// false when that is not possible.
bool setModificationTime(const QString& path, const QDateTime& time);

}  // namespace os
