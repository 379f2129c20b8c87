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

}  // namespace write_turn

using write_turn::lockFile;

WriteTurn::WriteTurn(const QString& databasePath) : path_(databasePath + QStringLiteral("-turn")) {}

WriteTurn::~WriteTurn()
{
    // Closing the file lets go of the turn.
    if (fd_ >= 0)
        ::close(fd_);
}

bool WriteTurn::open()
{
    if (tried_)
        return fd_ >= 0;
    tried_ = true;
    // Only read: a lock needs no more, so a user who may not change the file a first
    // writer made takes turns too. No link is followed, no fifo waited on, nothing written.
    const QByteArray path = QFile::encodeName(path_);
    fd_ = ::open(path.constData(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
    struct stat info {};
    if (fd_ >= 0 && (::fstat(fd_, &info) != 0 || !S_ISREG(info.st_mode))) {
        ::close(fd_);
        fd_ = -1;
    }
    return fd_ >= 0;
}

bool WriteTurn::tryTake()
{
    if (held_ || !open())
        return true;
    if (lockFile(fd_, LOCK_EX | LOCK_NB) == 0) {
        held_ = true;
        return true;
    }
    if (errno == EWOULDBLOCK)
        return false;
    // A file system without locks: the writes go without turns.
    ::close(fd_);
    fd_ = -1;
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
