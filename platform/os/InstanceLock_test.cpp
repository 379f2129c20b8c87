/*
 * Tries InstanceLock against real files in the test's own folder: a second taker while the first
 * holds, a lock file removed or replaced under its holder, and entries of the wrong kind or owner
 * at the path. Both takers live in one process, which works because flock belongs to the opened
 * file and not to the process.
 */
#include "platform/os/InstanceLock.h"

#include "testing/core/KelvanaTest.h"

#include <QFile>
#include <QFileInfo>

#include <functional>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace {

class InstanceLockTest : public KelvanaTest {};

TEST_F(InstanceLockTest, OneHolderAtATimeAndTheNameIsFreeAgainWhenItLetsGo)
{
    const QString path = rootPath(QStringLiteral("cad-session.lock"));
    auto first = std::make_unique<os::InstanceLock>(path);
    ASSERT_TRUE(first->isHeld());
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, mode_t(0600));
    const os::InstanceLock second(path);
    EXPECT_FALSE(second.isHeld());
    EXPECT_TRUE(second.heldByAnother());

    // Destroying the holder closes its descriptor and leaves the file, so the next taker locks the
    // same file.
    first.reset();
    EXPECT_TRUE(os::InstanceLock(path).isHeld());
}

// A lock file removed under its holder lets the next taker have the name: the holder sees it.
TEST_F(InstanceLockTest, TheHolderSeesWhenItsLockFileIsRemovedOrReplaced)
{
    const QString path = rootPath(QStringLiteral("cad-session.lock"));
    const os::InstanceLock first(path);
    ASSERT_TRUE(first.stillNamed());
    ASSERT_TRUE(QFile::remove(path));
    EXPECT_FALSE(first.stillNamed());
    const os::InstanceLock second(path);
    EXPECT_TRUE(second.stillNamed());
    ASSERT_TRUE(QFile::remove(path));
    QFile other(path);
    // The removed file keeps its inode while second has it open, so the new file cannot be given
    // the same one and the comparison must fail.
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    EXPECT_FALSE(second.stillNamed());
    // The folder is missing and O_CREAT makes only the file, so the open fails and nothing is ever
    // held.
    EXPECT_FALSE(os::InstanceLock(rootPath(QStringLiteral("fehlt/cad.lock"))).stillNamed());
}

TEST_F(InstanceLockTest, APlantedEntryInPlaceOfTheLockFileIsRefused)
{
    const QByteArray target = QFile::encodeName(rootPath(QStringLiteral("Ziel")));
    const QByteArray lock = QFile::encodeName(rootPath(QStringLiteral("cad-session.lock")));
    // The link and the folder fail in the open itself; the fifo and the other user's file are
    // turned away by the check of type and owner that follows it.
    const struct {
        const char* what;
        bool onlyRoot;  // only root can plant another user's file
        std::function<bool()> plant;
    } cases[] = {
        {"a link to a missing file", false, [&] { return ::symlink(target.constData(), lock.constData()) == 0; }},
        {"a fifo", false, [&] { return ::mkfifo(lock.constData(), 0600) == 0; }},
        {"a folder", false, [&] { return ::mkdir(lock.constData(), 0700) == 0; }},
        {"a file of another user", true, [&] {
             QFile file(QFile::decodeName(lock));
             return file.open(QIODevice::WriteOnly) && ::chown(lock.constData(), 65534, 65534) == 0;
         }},
    };
    for (const auto& planted : cases) {
        SCOPED_TRACE(planted.what);
        if (planted.onlyRoot && ::geteuid() != 0)
            continue;
        ::unlink(lock.constData());
        ::rmdir(lock.constData());
        // The entry of the case before is gone by now: unlink takes a link, fifo or file, rmdir a
        // folder, and the call that does not fit just fails.
        ASSERT_TRUE(planted.plant());
        const os::InstanceLock refused(QFile::decodeName(lock));
        EXPECT_FALSE(refused.isHeld());
        // Busy is set only after flock was tried, so a refused entry does not look like a running
        // holder.
        EXPECT_FALSE(refused.heldByAnother());
        EXPECT_FALSE(QFileInfo::exists(QFile::decodeName(target)));  // the link was not followed
    }
}

}  // namespace
