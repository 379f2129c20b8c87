/*
 * Opens a regular file relative to a folder's descriptor and owns the resulting descriptor, which
 * moves from object to object and is closed by the last holder.
 */
#include "platform/os/FolderFile.h"

#include "platform/os/OpenFolder.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace os {

FolderFile::FolderFile(FolderFile&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), size_(other.size_)
{
}

FolderFile& FolderFile::operator=(FolderFile&& other) noexcept
{
    // Without this check a move onto itself would close the descriptor it is to keep.
    if (this != &other) {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = std::exchange(other.fd_, -1);
        size_ = other.size_;
    }
    return *this;
}

FolderFile::~FolderFile()
{
    if (fd_ >= 0)
        ::close(fd_);
}

FolderFile FolderFile::open(const OpenFolder& folder, const QString& name)
{
    // O_NOFOLLOW guards the last step of a path alone, so a name with a slash is refused; ".."
    // passes here but fails as a folder below.
    if (!folder.isOpen() || name.isEmpty() || name.contains(QLatin1Char('/')))
        return {};
    // O_NONBLOCK: a fifo planted under the name does not hold the caller.
    const int fd = ::openat(folder.fd(), QFile::encodeName(name).constData(),
                            O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return {};
    struct stat status {};
    // Asks the descriptor, not the name, so the type and size belong to the very file opened.
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        return {};
    }
    return {fd, status.st_size};
}

}  // namespace os
