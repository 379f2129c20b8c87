#include "platform/os/PrivateWorkFolder.h"

#include "platform/os/ProcessStart.h"
#include "testing/core/KelvanaTest.h"
#include "testing/core/OtherUser.h"
#include "testing/core/ScopedTemporaryFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

class PrivateWorkFolderTest : public KelvanaTest {
protected:
    // The work folders standing in the temporary folder.
    QStringList standing() const
    {
        return QDir(temporary).entryList({QStringLiteral("kelvana-*")}, QDir::Dirs | QDir::Hidden, QDir::Name);
    }
    // A work folder as a run of pid started at start would have made it.
    QString plant(const QString& purpose, qint64 pid, quint64 start) const
    {
        const QString name = QStringLiteral("kelvana-%1-%2-%3-AbC123").arg(purpose).arg(pid).arg(start);
        writeRootFile(QStringLiteral("tmp/%1/Arbeitsmappe.xlsx").arg(name), "x");
        return name;
    }

    QString temporary = rootPath(QStringLiteral("tmp"));
    ScopedTemporaryFolder scoped{temporary};
};

TEST_F(PrivateWorkFolderTest, AFolderIsThisUsersAloneAndGoesWithEverythingInIt)
{
    QString path;
    {
        const os::PrivateWorkFolder work(QStringLiteral("tabelle"));
        ASSERT_TRUE(work.isMade());
        path = work.path();
        EXPECT_EQ(QFileInfo(path).path(), temporary);
        struct stat status {};
        ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &status), 0);
        EXPECT_EQ(status.st_mode & 07777, 0700u);
        writeRootFile(QDir(root()).relativeFilePath(path + QStringLiteral("/tief/Teil.xml")), "x");
    }
    EXPECT_FALSE(QFileInfo::exists(path));
    EXPECT_TRUE(standing().isEmpty());
}

// A sweep takes this user's folders of the purpose whose runs have ended (no such process,
// or the id handed to another process since), and never one of a running program nor one
// whose lock is held.
TEST_F(PrivateWorkFolderTest, ASweepTakesOnlyThisUsersFoldersOfRunsThatHaveEnded)
{
    QProcess ended;
    ended.start(QStringLiteral("true"));
    ASSERT_TRUE(ended.waitForStarted());
    const qint64 gone = ended.processId();
    ASSERT_TRUE(ended.waitForFinished());
    const qint64 self = ::getpid();
    const quint64 started = os::processStartTime(self).value();
    const QString killed = plant(QStringLiteral("tabelle"), gone, 7);
    const QString handedOn = plant(QStringLiteral("tabelle"), self, started + 1);
    const QString running = plant(QStringLiteral("tabelle"), self, started);
    const QString otherPurpose = plant(QStringLiteral("mail"), gone, 7);
    const QString othersFolder = plant(QStringLiteral("tabelle"), gone, 8);
    ASSERT_EQ(::chown(QFile::encodeName(temporary + u'/' + othersFolder).constData(), kOtherUser, kOtherUser), 0);
    writeRootFile(QStringLiteral("tmp/kelvana-tabelle-fremd/x"), "x");

    // A run that another view of the processes (a container's) does not show holds its lock.
    const QString locked = plant(QStringLiteral("tabelle"), gone, 9);
    const int lock = ::open(QFile::encodeName(temporary + u'/' + locked).constData(), O_RDONLY | O_DIRECTORY);
    ASSERT_EQ(::flock(lock, LOCK_EX), 0);

    os::removeEndedWorkFolders(QStringLiteral("tabelle"));
    ::close(lock);
    QStringList kept{othersFolder, running, otherPurpose, locked, QStringLiteral("kelvana-tabelle-fremd")};
    kept.sort();
    EXPECT_EQ(standing(), kept);
    for (const QString& name : {killed, handedOn})
        EXPECT_FALSE(standing().contains(name)) << qPrintable(name);

    // A program that ends at once takes its own along, of every purpose.
    const os::PrivateWorkFolder work(QStringLiteral("tabelle"));
    os::removeOwnWorkFolders();
    EXPECT_FALSE(QFileInfo::exists(work.path()));
    kept.removeOne(running);
    EXPECT_EQ(standing(), kept);
}

}  // namespace
