/*
 * Checks that a lock on a folder shuts out a second opening of it while the lock object lives, and
 * no longer.
 */
#include "platform/os/FileLock.h"

#include "platform/os/OpenFolder.h"

#include "platform/os/SharedFolderFixture.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

class FileLockTest : public SharedFolderFixture {
protected:
    // Whether another opening of the shared folder gets the lock at once.
    bool othersMayLock() const
    {
        // flock belongs to the opening, so a new descriptor competes with the lock even within
        // this process.
        const int fd = ::open(QFile::encodeName(shared).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        // Without LOCK_NB the probe would wait forever for a lock its own thread holds.
        const bool free = fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0;
        if (fd >= 0)
            ::close(fd);
        return free;
    }
};

TEST_F(FileLockTest, ALockOnAFolderHoldsItUntilItGoes)
{
    const os::OpenFolder folder = os::OpenFolder::openRoot(shared);
    {
        const os::FileLock lock(folder);
        EXPECT_TRUE(lock.isLocked());
        EXPECT_FALSE(othersMayLock());
    }
    EXPECT_TRUE(othersMayLock()) << "the lock goes with its holder";
    EXPECT_TRUE(QDir(shared).isEmpty()) << "it leaves no file behind";
    // A folder that is not open leaves no descriptor to lock.
    EXPECT_FALSE(os::FileLock(os::OpenFolder()).isLocked());
}

}  // namespace
