#include "platform/os/WindowTitles.h"

#include "platform/os/ProcessStart.h"
#include "platform/os/WindowRegistration.h"
#include "platform/os/WindowTitleWatcher.h"
#include "testing/core/KelvanaTest.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QWidget>

namespace {

class WindowTitlesTest : public KelvanaTest {
protected:
    // A second process to register windows for; it ends when the test stops it.
    void startOtherProcess()
    {
        other.start(QStringLiteral("sleep"), {QStringLiteral("30")});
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

}  // namespace
