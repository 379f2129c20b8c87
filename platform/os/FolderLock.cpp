#include "platform/os/FolderLock.h"

#include "platform/os/OpenFolder.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace os {

FolderLock::FolderLock(const OpenFolder& folder)
{
    if (!folder.isOpen())
        return;
    // A descriptor of its own: the lock belongs to this opening, not to the folder's.
    fd_ = ::openat(folder.fd(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd_ < 0)
        return;
    int result = 0;
    do
        result = ::flock(fd_, LOCK_EX);
    while (result != 0 && errno == EINTR);
    locked_ = result == 0;
}

FolderLock::~FolderLock()
{
    // Closing the descriptor lets go of the lock.
    if (fd_ >= 0)
        ::close(fd_);
}

}  // namespace os
