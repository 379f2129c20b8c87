/*
 * Mounts a size-limited tmpfs and uses up its space with one filler file. fill() grows that file
 * until freeBytes() reports few enough bytes, and makeRoom() deletes it. Check mounted() first:
 * without the mount, path_ is an ordinary folder and fill() would use up the disk beneath it.
 */
#include "testing/core/SmallFileSystem.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace {

const char kFiller[] = "/.Fueller";

}  // namespace

SmallFileSystem::SmallFileSystem(const QString& path, qint64 bytes) : path_(QDir::cleanPath(path))
{
    QDir().mkpath(path_);
    const QByteArray options = "size=" + QByteArray::number(bytes) + ",mode=0755";
    mounted_ = ::mount("tmpfs", QFile::encodeName(path_).constData(), "tmpfs", MS_NOSUID | MS_NODEV, options.constData()) == 0;
    if (!mounted_)
        whyNot_ = QStringLiteral("no tmpfs can be mounted here: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
}

SmallFileSystem::~SmallFileSystem()
{
    if (mounted_)
        ::umount2(QFile::encodeName(path_).constData(), MNT_DETACH);
}

void SmallFileSystem::fill(qint64 free)
{
    const int fd = ::open(QFile::encodeName(path_ + QLatin1String(kFiller)).constData(),
                          O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (fd < 0)
        return;
    const QByteArray block(4096, 'f');
    while (freeBytes() > free) {
        // tmpfs hands out whole pages, so less than free may remain. With 4096-byte pages, 8192
        // bytes free and free = 1000, the chunks are 4096 and 3096, and 0 bytes remain.
        const qint64 chunk = std::min<qint64>(block.size(), std::max<qint64>(freeBytes() - free, 1));
        if (::write(fd, block.constData(), size_t(chunk)) <= 0)
            break;
    }
    ::close(fd);
}

void SmallFileSystem::makeRoom()
{
    QFile::remove(path_ + QLatin1String(kFiller));
}

qint64 SmallFileSystem::freeBytes() const
{
    struct statvfs status {};
    // A failed query counts as 0 bytes free, which also ends the loop in fill().
    if (::statvfs(QFile::encodeName(path_).constData(), &status) != 0)
        return 0;
    return qint64(status.f_bavail) * qint64(status.f_frsize);
}
