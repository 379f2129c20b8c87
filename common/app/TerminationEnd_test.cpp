// A termination signal ends a program promptly in each state it can be in: a box of its
// start, a modal window, a long run and the idle main loop. Each case is a real process
// with an open transaction and a registered window title; after SIGTERM it must exit 0 by
// its own handler (within 2 s on a quiet machine; the limit judges a hang), and neither the
// title nor the transaction's row may remain.

#include "platform/db/Recordset.h"
#include "platform/os/WindowEntry.h"
#include "testing/core/ProgramSession.h"
#include "testing/database/DatabaseTest.h"

#include <QFileInfo>
#include <QProcess>

#include <optional>

namespace {

class TerminationEndTest : public DatabaseTest, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        session.emplace(root());
    }
    void TearDown() override
    {
        session.reset();
        DatabaseTest::TearDown();
    }

    int uncommittedRows()
    {
        db::Recordset rows(connection, "SELECT * FROM Ini WHERE Feld1 = 'Signaltest'", {}, db::LockType::ReadOnly);
        return rows.recordCount();
    }

    std::optional<ProgramSession> session;
};

TEST_P(TerminationEndTest, SigtermEndsTheProgramInOrderAndLeavesNothingOpen)
{
    QProcess driver;
    driver.setProcessEnvironment(session->environment());
    driver.start(KELVANA_TERMINATION_DRIVER, {GetParam(), databasePath()});
    ASSERT_TRUE(driver.waitForReadyRead(120000)) << driver.readAllStandardError().toStdString();
    // The box or window is up, or the run has gone through several items.
    ASSERT_EQ(driver.readLine().trimmed(), "ready");
    ASSERT_EQ(driver.state(), QProcess::Running);
    ASSERT_FALSE(os::windowEntryPaths().isEmpty());

    EXPECT_TRUE(endsOnSigterm(driver));
    EXPECT_TRUE(os::windowEntryPaths().isEmpty());
    EXPECT_EQ(uncommittedRows(), 0);
    const QFileInfo journal(databasePath() + "-journal");
    EXPECT_TRUE(!journal.exists() || journal.size() == 0) << "a hot journal was left behind";
}

INSTANTIATE_TEST_SUITE_P(States, TerminationEndTest, ::testing::Values("box", "modal", "longrun", "idle"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
