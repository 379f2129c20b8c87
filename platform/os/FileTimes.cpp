#include "platform/os/FileTimes.h"

#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>

namespace os {

QDateTime creationTime(const QString& path)
{
    const QFileInfo info(path);
    const QDateTime birth = info.birthTime();
    return birth.isValid() ? birth : info.lastModified();
}

QDateTime modificationTime(const QString& path)
{
    return QFileInfo(path).lastModified();
}

bool setModificationTime(const QString& path, const QDateTime& time)
{
    if (!time.isValid())
        return false;
    // QFile::setFileTime needs the file open for writing, which a read-only file refuses;
    // utimensat needs only ownership.
    // Seconds rounded down, so that the nanoseconds of a time before 1970 stay positive.
    const qint64 ms = time.toMSecsSinceEpoch();
    const qint64 seconds = ms / 1000 - (ms % 1000 < 0 ? 1 : 0);
    const qint64 nanoseconds = (ms - seconds * 1000) * 1000000;
    const timespec times[2] = {{0, UTIME_OMIT}, {time_t(seconds), long(nanoseconds)}};
    return utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0) == 0;
}

}  // namespace os
