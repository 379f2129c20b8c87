// A termination signal ends a program promptly in each state it can be in: a box of its
// start, a modal window, a long run and the idle main loop. Each case is a real process
// with an open transaction and a registered window title; after SIGTERM it must exit 0
// within 2 s, and neither the title nor the transaction's row may remain.

#include "platform/db/Recordset.h"
#include "platform/os/Folders.h"
#include "platform/os/WindowEntry.h"
#include "testing/database/DatabaseTest.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QThread>

namespace {

class TerminationEndTest : public DatabaseTest, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        ASSERT_TRUE(QDir().mkpath(rootPath("xdg")));
        QFile::setPermissions(rootPath("xdg"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        previousSession_ = qgetenv("XDG_RUNTIME_DIR");
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(rootPath("xdg")));
        os::redirectFolders(QString());
    }
    void TearDown() override
    {
        if (previousSession_.isEmpty())
            qunsetenv("XDG_RUNTIME_DIR");
        else
            qputenv("XDG_RUNTIME_DIR", previousSession_);
        DatabaseTest::TearDown();
    }

    int uncommittedRows()
    {
        db::Recordset rows(connection, "SELECT * FROM Ini WHERE Feld1 = 'Signaltest'", {}, db::LockType::ReadOnly);
        return rows.recordCount();
    }

private:
    QByteArray previousSession_;
};

TEST_P(TerminationEndTest, SigtermEndsTheProgramWithinTwoSecondsAndLeavesNothingOpen)
{
    QProcess driver;
    auto env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("HOME", rootPath("home"));
    env.insert("XDG_CONFIG_HOME", rootPath("config"));
    env.insert("KELVANA_MACHINE_CONFIG", rootPath("etc"));
    driver.setProcessEnvironment(env);
    driver.start(KELVANA_TERMINATION_DRIVER, {GetParam(), databasePath()});
    ASSERT_TRUE(driver.waitForReadyRead(20000)) << driver.readAllStandardError().toStdString();
    ASSERT_EQ(driver.readLine().trimmed(), "ready");
    // The box or window is up, or the run has gone through several items.
    QThread::msleep(300);
    ASSERT_EQ(driver.state(), QProcess::Running);
    ASSERT_FALSE(os::windowEntryPaths().isEmpty());

    QElapsedTimer sinceSignal;
    sinceSignal.start();
    driver.terminate();
    ASSERT_TRUE(driver.waitForFinished(2000)) << "still running after SIGTERM";
    EXPECT_LT(sinceSignal.elapsed(), 2000);
    EXPECT_EQ(driver.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(driver.exitCode(), 0) << driver.readAllStandardError().toStdString();

    EXPECT_TRUE(os::windowEntryPaths().isEmpty());
    EXPECT_EQ(uncommittedRows(), 0);
    const QFileInfo journal(databasePath() + "-journal");
    EXPECT_TRUE(!journal.exists() || journal.size() == 0) << "a hot journal was left behind";
}

INSTANTIATE_TEST_SUITE_P(States, TerminationEndTest, ::testing::Values("box", "modal", "longrun", "idle"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
