#include "platform/db/WriteTurn.h"

#include "platform/db/BesideFiles.h"
#include "platform/runtime/Clock.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace db {

namespace write_turn {

// The bytes of the turn file that the locks stand on.
constexpr off_t kTurnByte = 0;
constexpr off_t kWaitersByte = 1;

// How many naps a writer that finds others waiting lets them go first before it competes
// for the turn itself: enough for a waiter the machine keeps from running for a while, few
// enough that a writer never stays behind a stream of waiters for long.
constexpr int kMostNapsBehindWaiters = 100;

// How long in all a mark of waiting may stand beside a free turn before its waiter counts
// as gone, in ms of the suite's monotonic clock: far beyond the few ms a running waiter
// takes to take the turn.
constexpr qint64 kWaiterGraceMs = 1000;
// The longest time between two looks that counts into it: between looks further apart the
// mark may have gone and come back, another waiter's.
constexpr qint64 kLongestCountedGapMs = 100;

// An open-file-description lock (of this opening, not of the process) on length bytes at
// start: type F_WRLCK, F_RDLCK or F_UNLCK, without waiting; tried again when a signal cut it short.
int lockBytes(int fd, short type, off_t start, off_t length)
{
    struct flock lock {};
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    lock.l_start = start;
    lock.l_len = length;
    int result = 0;
    do
        result = ::fcntl(fd, F_OFD_SETLK, &lock);
    while (result != 0 && errno == EINTR);
    return result;
}

// Whether another opening holds a lock on any of length bytes at start.
bool othersLock(int fd, off_t start, off_t length)
{
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    lock.l_start = start;
    lock.l_len = length;
    return ::fcntl(fd, F_OFD_GETLK, &lock) == 0 && lock.l_type != F_UNLCK;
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

using write_turn::kLongestCountedGapMs;
using write_turn::kMostNapsBehindWaiters;
using write_turn::kTurnByte;
using write_turn::kWaiterGraceMs;
using write_turn::kWaitersByte;
using write_turn::lockBytes;
using write_turn::names;
using write_turn::othersLock;

WriteTurn::WriteTurn(const QString& databasePath)
    : databasePath_(QFile::encodeName(databasePath)), path_(databasePath_ + "-turn")
{
}

WriteTurn::~WriteTurn()
{
    if (fd_ < 0)
        return;
    // Nothing stays beside a closed database: the file goes unless another writer holds
    // the turn or waits for it (and the next write makes it anew). One that opened it just
    // before takes the turn on a file that no name leads to any more, sees that and opens
    // the new one.
    release();
    if (lockBytes(fd_, F_WRLCK, kTurnByte, 2) == 0 && names(path_, fd_))
        ::unlink(path_.constData());
    // Closing the file lets go of its locks.
    ::close(fd_);
}

bool WriteTurn::open()
{
    if (tried_)
        return fd_ >= 0;
    tried_ = true;
    // No link is followed, no fifo waited on, nothing written. A new file gets the
    // database's group and permissions, so that whoever may write the database may take turns.
    fd_ = ::open(path_.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    if (fd_ >= 0)
        shareLikeDatabase(fd_, databasePath_.constData());
    if (fd_ < 0 && errno == EEXIST)
        fd_ = ::open(path_.constData(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    struct stat info {};
    if (fd_ >= 0 && (::fstat(fd_, &info) != 0 || !S_ISREG(info.st_mode)))
        forget();
    return fd_ >= 0;
}

void WriteTurn::forget() noexcept
{
    ::close(fd_);
    fd_ = -1;
    held_ = false;
    announced_ = false;
}

bool WriteTurn::tryTake()
{
    // A few rounds: the file taken may have been removed meanwhile by a writer closing
    // its database, and then the turn is taken on the file that the name leads to now.
    for (int round = 0; round < 4; ++round) {
        if (held_ || !open())
            return true;
        // Those who already wait go first, even when the machine keeps them from running.
        if (!announced_ && napsBehindWaiters_ < kMostNapsBehindWaiters && liveWaiterMarked()) {
            ++napsBehindWaiters_;
            return false;
        }
        if (lockBytes(fd_, F_WRLCK, kTurnByte, 1) != 0) {
            if (errno != EAGAIN && errno != EACCES) {
                // A file system without these locks: the writes go without turns.
                forget();
                return true;
            }
            if (!announced_)
                announced_ = lockBytes(fd_, F_RDLCK, kWaitersByte, 1) == 0;
            return false;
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
    napsBehindWaiters_ = 0;
    if (fd_ < 0 || (!held_ && !announced_))
        return;
    lockBytes(fd_, F_UNLCK, kTurnByte, 2);
    held_ = false;
    announced_ = false;
}

bool WriteTurn::anotherWaits()
{
    return open() && (othersLock(fd_, kTurnByte, 1) || liveWaiterMarked());
}

bool WriteTurn::liveWaiterMarked()
{
    if (!othersLock(fd_, kWaitersByte, 1)) {
        markBesideFreeTurnMs_ = 0;
        lastLookBesideFreeTurnMs_.reset();
        return false;
    }
    // A turn held, by this connection or another, is no step its waiter failed to take:
    // that time is not counted.
    if (held_ || othersLock(fd_, kTurnByte, 1)) {
        lastLookBesideFreeTurnMs_.reset();
    } else {
        const qint64 now = runtime::Clock::monotonicMs();
        if (lastLookBesideFreeTurnMs_ && now - *lastLookBesideFreeTurnMs_ <= kLongestCountedGapMs)
            markBesideFreeTurnMs_ += now - *lastLookBesideFreeTurnMs_;
        lastLookBesideFreeTurnMs_ = now;
    }
    return markBesideFreeTurnMs_ < kWaiterGraceMs;
}

}  // namespace db
