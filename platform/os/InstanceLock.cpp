#include "platform/os/InstanceLock.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace os {

namespace instance_lock {

    // Whether path names the file open at fd.
    bool names(const QString& path, int fd)
    {
        struct stat held {};
        struct stat named {};
        return ::fstat(fd, &held) == 0 && ::lstat(QFile::encodeName(path).constData(), &named) == 0
               && held.st_dev == named.st_dev && held.st_ino == named.st_ino;
    }

}  // namespace instance_lock

InstanceLock::InstanceLock(const QString& path) : path_(path)
{
    // A holder that removes the file between our open and our lock leaves us a lock on a
    // file no one else sees: taken anew on the file that the path names now.
    for (int attempt = 0; attempt < 8 && take(); ++attempt) {
        if (instance_lock::names(path_, fd_)) {
            held_ = true;
            return;
        }
        ::close(fd_);
        fd_ = -1;
    }
}

bool InstanceLock::take()
{
    fd_ = ::open(QFile::encodeName(path_).constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd_ < 0)
        return false;
    // A lock file that someone else planted would let them hold the name or keep it from us.
    struct stat info {};
    if (::fstat(fd_, &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != ::geteuid())
        return false;
    int result = 0;
    do
        result = ::flock(fd_, LOCK_EX | LOCK_NB);
    while (result != 0 && errno == EINTR);
    busy_ = result != 0 && errno == EWOULDBLOCK;
    return result == 0;
}

InstanceLock::~InstanceLock()
{
    // Closing the file lets go of the lock.
    if (fd_ >= 0)
        ::close(fd_);
}

bool InstanceLock::stillNamed() const
{
    return held_ && instance_lock::names(path_, fd_);
}

}  // namespace os
