#include "platform/os/FileLease.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>

namespace os {

namespace file_lease {

    // The whole file, of type.
    struct flock wholeFile(short type)
    {
        struct flock range {};
        range.l_type = type;
        range.l_whence = SEEK_SET;
        return range;
    }

    // Whether a lock of anyone but this open file covers the file.
    FileLease::State othersLocks(int fd)
    {
        // A write lock conflicts with every lock, so the answer names any holder.
        struct flock probe = wholeFile(F_WRLCK);
        if (::fcntl(fd, F_OFD_GETLK, &probe) != 0)
            return FileLease::State::Unknown;
        return probe.l_type == F_UNLCK ? FileLease::State::Free : FileLease::State::Held;
    }

}  // namespace file_lease

FileLease FileLease::take(const OpenFolder& folder, const QString& name)
{
    OpenFile file = folder.openFile(name);
    if (!file.isOpen() || file_lease::othersLocks(file.fd()) != State::Free)
        return {};
    // A shared lock needs only read access, which every executor has.
    struct flock lock = file_lease::wholeFile(F_RDLCK);
    int result = 0;
    do
        result = ::fcntl(file.fd(), F_OFD_SETLK, &lock);
    while (result != 0 && errno == EINTR);
    return result == 0 ? FileLease(std::move(file)) : FileLease();
}

bool FileLease::isOn(const OpenFolder& folder, const QString& name) const
{
    if (!held())
        return false;
    const OpenFile file = folder.openFile(name);
    struct stat ours {}, named {};
    return file.isOpen() && ::fstat(file_.fd(), &ours) == 0 && ::fstat(file.fd(), &named) == 0
           && ours.st_dev == named.st_dev && ours.st_ino == named.st_ino;
}

FileLease::State FileLease::stateOf(const OpenFolder& folder, const QString& name)
{
    const OpenFile file = folder.openFile(name);
    return file.isOpen() ? file_lease::othersLocks(file.fd()) : State::Free;
}

}  // namespace os
