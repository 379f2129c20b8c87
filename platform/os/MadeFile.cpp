/*
 * Records a file's stat values under an open folder and later acts on the file only if they still
 * match. Every access goes through the folder's descriptor plus the bare name, so renaming the
 * folder's path does not redirect it. noteAt and noteAgain fill the record from the name,
 * makeWritable and undo open the file first and judge the descriptor, and isNoted is the one
 * comparison they share with unchanged.
 */
#include "platform/os/MadeFile.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace os {

namespace made_file {

    // A shared lock of the whole file, which every writer's exclusive lock meets: taken
    // only while no writer holds the file.
    bool noWriterHolds(int fd)
    {
        // Zeroed because a length of 0 means up to the end of the file, however far it grows, and
        // because open file description locks require l_pid to be 0.
        struct flock lock {};
        lock.l_type = F_RDLCK;
        lock.l_whence = SEEK_SET;
        int result = 0;
        do
            result = ::fcntl(fd, F_OFD_SETLK, &lock);
        while (result != 0 && errno == EINTR);
        return result == 0;
    }

}  // namespace made_file

MadeFile MadeFile::noteAt(const QString& path)
{
    const PathParts parts = splitPath(path);
    MadeFile made;
    made.folder_ = OpenFolder::openRoot(parts.folder);
    made.name_ = parts.name;
    made.noteAgain();
    return made;
}

void MadeFile::noteAgain()
{
    // Cleared first, so a failed look leaves no older record that undo could still act on.
    noted_ = false;
    struct stat status {};
    if (!folder_.isOpen() || !isEntryName(name_)
        || ::fstatat(folder_.fd(), QFile::encodeName(name_).constData(), &status, AT_SYMLINK_NOFOLLOW) != 0
        || !S_ISREG(status.st_mode))
        return;
    note(status);
}

void MadeFile::note(const struct stat& status)
{
    noted_ = true;
    identity_ = {quint64(status.st_dev), quint64(status.st_ino)};
    size_ = status.st_size;
    modified_ = status.st_mtim;
    changed_ = status.st_ctim;
}

bool MadeFile::isNoted(const struct stat& status) const
{
    const auto same = [](const timespec& a, const timespec& b) { return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec; };
    // The identity alone would not do: a file rewritten in place keeps its device and inode.
    return noted_ && S_ISREG(status.st_mode)
           && FileIdentity{quint64(status.st_dev), quint64(status.st_ino)} == identity_ && status.st_size == size_
           && same(status.st_mtim, modified_) && same(status.st_ctim, changed_);
}

bool MadeFile::makeWritable()
{
    if (!noted_)
        return false;
    // O_NONBLOCK keeps the open from waiting if a fifo now stands under the name. Reading is
    // enough, as fchmod asks for ownership and not for a writable descriptor.
    const OpenFile file(
        ::openat(folder_.fd(), QFile::encodeName(name_).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat opened {};
    if (!file.isOpen() || ::fstat(file.fd(), &opened) != 0 || !isNoted(opened))
        return false;
    // Only the owner's write bit is added, so 0440 becomes 0640. The second fstat is needed
    // because fchmod moves the change time, and the old record would no longer match.
    if ((opened.st_mode & S_IWUSR) == 0
        && (::fchmod(file.fd(), (opened.st_mode & 07777) | S_IWUSR) != 0 || ::fstat(file.fd(), &opened) != 0))
        return false;
    note(opened);
    return true;
}

bool MadeFile::unchanged() const
{
    struct stat named {};
    return noted_ && ::fstatat(folder_.fd(), QFile::encodeName(name_).constData(), &named, AT_SYMLINK_NOFOLLOW) == 0
           && isNoted(named);
}

bool MadeFile::undo() const
{
    if (!noted_)
        return false;
    const QByteArray name = QFile::encodeName(name_);
    const OpenFile file(::openat(folder_.fd(), name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat opened {};
    // The shared lock needs a descriptor open for reading, which this one is.
    if (!file.isOpen() || ::fstat(file.fd(), &opened) != 0 || !isNoted(opened) || !made_file::noWriterHolds(file.fd()))
        return false;
    // The name is looked at again just before it goes: it must still name the file judged.
    struct stat named {};
    return ::fstatat(folder_.fd(), name.constData(), &named, AT_SYMLINK_NOFOLLOW) == 0
           && named.st_dev == opened.st_dev && named.st_ino == opened.st_ino
           && ::unlinkat(folder_.fd(), name.constData(), 0) == 0;
}

}  // namespace os
