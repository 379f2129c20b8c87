#include "platform/db/WriteTurn.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace db {

namespace write_turn {

// flock, tried again when a signal cut it short.
int lockFile(int fd, int operation)
{
    int result = 0;
    do
        result = ::flock(fd, operation);
    while (result != 0 && errno == EINTR);
    return result;
}

// Whether path names the file open at fd.
bool names(const QByteArray& path, int fd)
{
    struct stat held {};
    struct stat named {};
    return ::fstat(fd, &held) == 0 && ::lstat(path.constData(), &named) == 0 && held.st_dev == named.st_dev
           && held.st_ino == named.st_ino;
}

}  // namespace write_turn

using write_turn::lockFile;
using write_turn::names;

WriteTurn::WriteTurn(const QString& databasePath) : path_(QFile::encodeName(databasePath + QStringLiteral("-turn"))) {}

WriteTurn::~WriteTurn()
{
    if (fd_ < 0)
        return;
    // Nothing stays beside a closed database: the file goes unless another writer holds
    // the turn (and the next write makes it anew). One that opened it just before takes
    // the turn on a file that no name leads to any more, sees that and opens the new one.
    if (held_ || lockFile(fd_, LOCK_EX | LOCK_NB) == 0)
        if (names(path_, fd_))
            ::unlink(path_.constData());
    // Closing the file lets go of the turn.
    ::close(fd_);
}

bool WriteTurn::open()
{
    if (tried_)
        return fd_ >= 0;
    tried_ = true;
    // Only read: a lock needs no more, so a user who may not change the file a first
    // writer made takes turns too. No link is followed, no fifo waited on, nothing written.
    fd_ = ::open(path_.constData(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
    struct stat info {};
    if (fd_ >= 0 && (::fstat(fd_, &info) != 0 || !S_ISREG(info.st_mode)))
        forget();
    return fd_ >= 0;
}

void WriteTurn::forget() noexcept
{
    ::close(fd_);
    fd_ = -1;
}

bool WriteTurn::tryTake()
{
    // A few rounds: the file taken may have been removed meanwhile by a writer closing
    // its database, and then the turn is taken on the file that the name leads to now.
    for (int round = 0; round < 4; ++round) {
        if (held_ || !open())
            return true;
        if (lockFile(fd_, LOCK_EX | LOCK_NB) != 0) {
            if (errno == EWOULDBLOCK)
                return false;
            // A file system without locks: the writes go without turns.
            forget();
            return true;
        }
        if (names(path_, fd_)) {
            held_ = true;
            return true;
        }
        forget();
        tried_ = false;
    }
    return true;
}

void WriteTurn::release() noexcept
{
    if (!held_)
        return;
    held_ = false;
    lockFile(fd_, LOCK_UN);
}

bool WriteTurn::anotherWaits()
{
    if (held_ || !open())
        return false;
    if (lockFile(fd_, LOCK_EX | LOCK_NB) == 0) {
        lockFile(fd_, LOCK_UN);
        return false;
    }
    return errno == EWOULDBLOCK;
}

}  // namespace db
