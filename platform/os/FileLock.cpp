#include "platform/os/FileLock.h"

#include "platform/os/OpenFolder.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace os {

FileLock::FileLock(const QString& path)
{
    fd_ = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    lock();
}

FileLock::FileLock(const OpenFolder& folder)
{
    // A descriptor of its own: the lock belongs to this opening, not to the folder's.
    if (folder.isOpen())
        fd_ = ::openat(folder.fd(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    lock();
}

void FileLock::lock()
{
    if (fd_ < 0)
        return;
    int result = 0;
    do
        result = ::flock(fd_, LOCK_EX);
    while (result != 0 && errno == EINTR);
    locked_ = result == 0;
}

FileLock::~FileLock()
{
    // Closing the file lets go of the lock.
    if (fd_ >= 0)
        ::close(fd_);
}

}  // namespace os
