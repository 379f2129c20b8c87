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
    const qint64 ms = time.toMSecsSinceEpoch();
    const timespec times[2] = {{0, UTIME_OMIT}, {ms / 1000, (ms % 1000) * 1000000}};
    return utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0) == 0;
}

}  // namespace os
