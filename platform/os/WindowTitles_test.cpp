#include "platform/os/WindowTitles.h"

#include "platform/os/Folders.h"
#include "platform/os/ProcessStart.h"
#include "platform/os/WindowEntry.h"
#include "platform/os/WindowRegistration.h"
#include "platform/os/WindowTitleWatcher.h"
#include "testing/core/KelvanaTest.h"
#include "testing/core/SmallFileSystem.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QThread>
#include <QWidget>

#include <atomic>
#include <ctime>
#include <functional>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

class WindowTitlesTest : public KelvanaTest {
protected:
    // A second process to register windows for; it ends when the test stops it.
    void startOtherProcess()
    {
        other.start(QStringLiteral("sleep"), {QStringLiteral("infinity")});
        ASSERT_TRUE(other.waitForStarted());
    }
    void TearDown() override
    {
        other.kill();
        other.waitForFinished();
        KelvanaTest::TearDown();
    }

    QProcess other;
};

const QString kOwnTitle = QStringLiteral("/data/kelvana.db    Brenvik Version 2.6.0");
const QString kSecondTitle = QStringLiteral("    Brenvik Version 2.6.0");

TEST_F(WindowTitlesTest, ASecondStartIsSeenInRegistrationOrderUntilItsProcessEnds)
{
    startOtherProcess();
    os::WindowRegistration own(QStringLiteral("Brenvik"), kOwnTitle);
    os::WindowRegistration second(QStringLiteral("Brenvik"), kSecondTitle, other.processId());
    ASSERT_TRUE(own.isRegistered());
    ASSERT_TRUE(second.isRegistered());

    EXPECT_EQ(os::topLevelWindowTitles(), (QStringList{kOwnTitle, kSecondTitle}));
    const QList<os::WindowEntry> others = os::windowsOfOtherProcesses();
    ASSERT_EQ(others.size(), 1);
    EXPECT_EQ(others.first().pid, other.processId());
    EXPECT_EQ(others.first().program, QStringLiteral("Brenvik"));

    // A new title keeps the entry's place.
    own.setTitle(QStringLiteral("Brenvik Version 2.6.0 (neu)"));
    EXPECT_EQ(os::topLevelWindowTitles(),
              (QStringList{QStringLiteral("Brenvik Version 2.6.0 (neu)"), kSecondTitle}));

    // The other process ends without unregistering: its entry is ignored and cleaned away.
    other.kill();
    ASSERT_TRUE(other.waitForFinished());
    EXPECT_EQ(os::topLevelWindowTitles(), QStringList{QStringLiteral("Brenvik Version 2.6.0 (neu)")});
    EXPECT_FALSE(QFile::exists(os::windowEntryPath(second.entry().order)));
    EXPECT_TRUE(os::windowsOfOtherProcesses().isEmpty());
}

TEST_F(WindowTitlesTest, AnEntryWhoseProcessIdWasHandedOnIsIgnored)
{
    const qint64 self = QCoreApplication::applicationPid();
    const os::WindowEntry stale{7, QStringLiteral("Quandor"), self, *os::processStartTime(self) + 1,
                                QStringLiteral("Quandor Version 2.6.0")};
    ASSERT_TRUE(os::writeWindowEntry(stale));
    EXPECT_TRUE(os::liveWindows().isEmpty());
    EXPECT_FALSE(QFile::exists(os::windowEntryPath(7)));
}

TEST_F(WindowTitlesTest, RegistrationsLeaveWhenTheyEndAndNewOnesComeLast)
{
    auto first = std::make_unique<os::WindowRegistration>(QStringLiteral("Tormida"), QStringLiteral("A"));
    os::WindowRegistration second(QStringLiteral("Quandor"), QStringLiteral("B"));
    first.reset();
    os::WindowRegistration third(QStringLiteral("Brenvik"), QStringLiteral("C"));
    EXPECT_EQ(os::topLevelWindowTitles(), (QStringList{QStringLiteral("B"), QStringLiteral("C")}));
    EXPECT_TRUE(os::windowsOfOtherProcesses().isEmpty());
}

TEST_F(WindowTitlesTest, AProcessThatHasEndedCannotRegister)
{
    startOtherProcess();
    const qint64 pid = other.processId();
    other.kill();
    ASSERT_TRUE(other.waitForFinished());
    os::WindowRegistration gone(QStringLiteral("Brenvik"), kOwnTitle, pid);
    EXPECT_FALSE(gone.isRegistered());
    EXPECT_TRUE(os::liveWindows().isEmpty());
}

TEST_F(WindowTitlesTest, TheWatcherFollowsTheWindowTitleAndLeavesWithTheWindow)
{
    auto window = std::make_unique<QWidget>();
    window->setWindowTitle(kSecondTitle);
    new os::WindowTitleWatcher(window.get(), QStringLiteral("Brenvik"));
    EXPECT_EQ(os::topLevelWindowTitles(), QStringList{kSecondTitle});
    window->setWindowTitle(kOwnTitle);
    EXPECT_EQ(os::topLevelWindowTitles(), QStringList{kOwnTitle});
    window.reset();
    EXPECT_TRUE(os::topLevelWindowTitles().isEmpty());
}

TEST_F(WindowTitlesTest, RemovingADeadEntrySparesTheLiveWindowThatTookItsNumber)
{
    const qint64 self = QCoreApplication::applicationPid();
    const os::WindowEntry dead{1, QStringLiteral("Quandor"), self, *os::processStartTime(self) + 1,
                               QStringLiteral("Quandor Version 2.6.0")};
    ASSERT_TRUE(os::writeWindowEntry(dead));
    // Two readers find the entry dead; the first removes it and a new window takes the
    // freed number before the second gets to remove what it found.
    os::removeWindowEntry(dead);
    os::WindowRegistration live(QStringLiteral("Brenvik"), kOwnTitle);
    ASSERT_EQ(live.entry().order, dead.order);
    os::removeWindowEntry(dead);
    EXPECT_EQ(os::topLevelWindowTitles(), QStringList{kOwnTitle});
}

TEST_F(WindowTitlesTest, ReadersCleaningDeadEntriesNeverRemoveALiveOne)
{
    // Readers clean away dead entries while windows come and go on the freed numbers:
    // every live window must stay listed for as long as it is registered.
    const qint64 self = QCoreApplication::applicationPid();
    const quint64 deadStart = *os::processStartTime(self) + 1;
    std::atomic<bool> running{true};
    auto reader = [&running] {
        return QThread::create([&running] {
            while (running)
                os::liveWindows();
        });
    };
    std::unique_ptr<QThread> readers[] = {std::unique_ptr<QThread>(reader()), std::unique_ptr<QThread>(reader())};
    for (auto& thread : readers)
        thread->start();
    int lost = 0;
    for (int round = 0; round < 100 && lost == 0; ++round) {
        ASSERT_TRUE(os::writeWindowEntry({1, QStringLiteral("Quandor"), self, deadStart, QStringLiteral("alt")}));
        QThread::usleep(200);
        os::WindowRegistration live(QStringLiteral("Brenvik"), kOwnTitle);
        QThread::usleep(500);
        if (!QFile::exists(os::windowEntryPath(live.entry().order)))
            ++lost;
    }
    running = false;
    for (auto& thread : readers)
        thread->wait();
    EXPECT_EQ(lost, 0);
}

// Sets the entries' folder's last change ten seconds back, so that its listing is kept.
void ageEntryFolder()
{
    const timespec now{::time(nullptr) - 10, 0};
    const timespec times[] = {now, now};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(os::windowEntryFolder()).constData(), times, 0), 0);
}

TEST_F(WindowTitlesTest, AKeptListingStillSeesEntriesComeAndGo)
{
    auto first = std::make_unique<os::WindowRegistration>(QStringLiteral("Tormida"), QStringLiteral("A"));
    ageEntryFolder();
    ASSERT_EQ(os::topLevelWindowTitles(), QStringList{QStringLiteral("A")});
    os::WindowRegistration second(QStringLiteral("Quandor"), QStringLiteral("B"));
    EXPECT_EQ(os::topLevelWindowTitles(), (QStringList{QStringLiteral("A"), QStringLiteral("B")}));
    ageEntryFolder();
    ASSERT_EQ(os::topLevelWindowTitles(), (QStringList{QStringLiteral("A"), QStringLiteral("B")}));
    // A new title replaces the entry's file: the entries read before are not reused.
    second.setTitle(QStringLiteral("C"));
    EXPECT_EQ(os::topLevelWindowTitles(), (QStringList{QStringLiteral("A"), QStringLiteral("C")}));
    ageEntryFolder();
    ASSERT_EQ(os::topLevelWindowTitles(), (QStringList{QStringLiteral("A"), QStringLiteral("C")}));
    first.reset();
    EXPECT_EQ(os::topLevelWindowTitles(), QStringList{QStringLiteral("C")});
}

// While the runtime folder is spoilt, the registry neither lists nor takes entries;
// once mended, the entry registered before is there again.
void expectRefusedWhileSpoilt(const std::function<int(const char*)>& spoil, const std::function<int(const char*)>& mend)
{
    os::WindowRegistration own(QStringLiteral("Brenvik"), kOwnTitle);
    ASSERT_TRUE(own.isRegistered());
    // A listing kept from before is no way around the refusal.
    ageEntryFolder();
    ASSERT_EQ(os::topLevelWindowTitles(), QStringList{kOwnTitle});
    const QByteArray folder = QFile::encodeName(os::runtimeFolder());
    ASSERT_EQ(spoil(folder.constData()), 0);
    EXPECT_TRUE(os::topLevelWindowTitles().isEmpty());
    os::WindowRegistration refused(QStringLiteral("Tormida"), QStringLiteral("Tormida Version 2.6.0"));
    EXPECT_FALSE(refused.isRegistered());
    ASSERT_EQ(mend(folder.constData()), 0);
    EXPECT_EQ(os::topLevelWindowTitles(), QStringList{kOwnTitle});
}

// An entry rewritten on a full disk keeps what it held; once there is room the next write lands.
TEST_F(WindowTitlesTest, AnEntryRewrittenOnAFullDiskKeepsItsTitle)
{
    SmallFileSystem disk(os::windowEntryFolder(), 1 << 20);
    if (!disk.mounted())
        GTEST_SKIP() << qPrintable(disk.whyNot());
    os::WindowEntry entry{1, QStringLiteral("Brenvik"), QCoreApplication::applicationPid(), 42,
                          QStringLiteral("Brenvik Version 2")};
    ASSERT_TRUE(os::writeWindowEntry(entry));
    disk.fill();
    entry.title = QStringLiteral("Brenvik Version 2 - ") + QString(200, u'x');
    EXPECT_FALSE(os::writeWindowEntry(entry));
    EXPECT_EQ(os::readWindowEntry(os::windowEntryPath(1)).value().title, QStringLiteral("Brenvik Version 2"));
    disk.makeRoom();
    EXPECT_TRUE(os::writeWindowEntry(entry));
    EXPECT_EQ(os::readWindowEntry(os::windowEntryPath(1)).value().title, entry.title);
}

TEST_F(WindowTitlesTest, ARuntimeFolderOpenToOthersIsRefused)
{
    expectRefusedWhileSpoilt([](const char* folder) { return chmod(folder, 0755); },
                             [](const char* folder) { return chmod(folder, 0700); });
}

TEST_F(WindowTitlesTest, ARuntimeFolderOfAnotherUserIsRefused)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "only root can give a folder to another user";
    expectRefusedWhileSpoilt([](const char* folder) { return chown(folder, 4242, 4242); },
                             [](const char* folder) { return chown(folder, 0, 0); });
}

}  // namespace
