/*
 * Checks that a FolderLock shuts out a second opening of the same folder for as long as it lives,
 * and that a folder not open gives no lock.
 */
#include "platform/os/FolderLock.h"

#include "platform/os/OpenFolder.h"

#include "platform/os/SharedFolderFixture.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

class FolderLockTest : public SharedFolderFixture {
protected:
    // Whether another opening of the shared folder gets the lock at once.
    bool othersMayLock() const
    {
        // flock ties a lock to one opening, so a new open competes even within this process;
        // LOCK_NB makes it fail instead of waiting for ever on the test's own lock.
        const int fd = ::open(QFile::encodeName(shared).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        const bool free = fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0;
        if (fd >= 0)
            ::close(fd);
        return free;
    }
};

TEST_F(FolderLockTest, HoldsTheFolderUntilItGoes)
{
    const os::OpenFolder folder = os::OpenFolder::openRoot(shared);
    {
        const os::FolderLock lock(folder);
        EXPECT_TRUE(lock.isLocked());
        EXPECT_FALSE(othersMayLock());
    }
    EXPECT_TRUE(othersMayLock()) << "the lock goes with its holder";
    EXPECT_TRUE(QDir(shared).isEmpty()) << "it leaves no file behind";
    EXPECT_FALSE(os::FolderLock(os::OpenFolder()).isLocked());
}

}  // namespace
