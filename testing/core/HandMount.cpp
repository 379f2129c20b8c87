/*
 * Binds one folder over another with the mount system calls and remembers in mounted_ whether that
 * bind stands. Mounting twice stacks no second bind, and the destructor leaves a mount already
 * taken away alone.
 */
#include "testing/core/HandMount.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>

#include <sys/mount.h>

HandMount::HandMount(const QString& share, const QString& mountPoint)
    : share_(QDir::cleanPath(share)), mountPoint_(QDir::cleanPath(mountPoint))
{
    QDir().mkpath(share_);
    QDir().mkpath(mountPoint_);
    if (!mount())
        whyNot_ = QStringLiteral("no folder can be bound here: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
}

HandMount::~HandMount()
{
    unmount();
}

bool HandMount::unmount()
{
    // A refused unmount keeps mounted_ true, so a later call or the destructor tries again.
    if (mounted_ && ::umount2(QFile::encodeName(mountPoint_).constData(), MNT_DETACH) == 0)
        mounted_ = false;
    return !mounted_;
}

bool HandMount::mount()
{
    if (!mounted_)
        mounted_ = ::mount(QFile::encodeName(share_).constData(), QFile::encodeName(mountPoint_).constData(), nullptr,
                           MS_BIND, nullptr)
                   == 0;
    return mounted_;
}

bool HandMount::makeReadOnly()
{
    // Linux ignores MS_RDONLY on the first bind, hence this remount of an existing one.
    return mounted_
           && ::mount(nullptr, QFile::encodeName(mountPoint_).constData(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr)
                  == 0;
}
