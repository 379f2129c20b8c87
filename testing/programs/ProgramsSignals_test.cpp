// A termination signal ends each program in order from a modal window of its own and from
// one of its long runs. Each case is the real program, started by a driver as its main
// starts it on a database made here and held in that state; after SIGTERM it must exit 0
// by its own handler (within 2 s on a quiet machine; the limit judges a hang), with no
// window-title entry left, no hot journal and an intact database.

#include "common/secrets/ZipPasswordSeal.h"
#include "platform/db/Connection.h"
#include "platform/os/WindowEntry.h"
#include "testing/core/ProgramSession.h"
#include "testing/database/DatabaseTest.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <optional>

namespace {

struct Case {
    const char* program;
    const char* driver;
    const char* state;
};

class ProgramsSignalsTest : public DatabaseTest, public ::testing::WithParamInterface<Case> {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        session.emplace(root());
        secrets::installZipDefaults(connection);
        writePathFile();
    }
    void TearDown() override
    {
        session.reset();
        DatabaseTest::TearDown();
    }

    // The database path file every program reads at its start names this test's database.
    void writePathFile()
    {
        const QString folder = rootPath(QStringLiteral("home/Dokumente und Einstellungen Kelvana/Datenbank_Pfad"));
        ASSERT_TRUE(QDir().mkpath(folder));
        QFile pathFile(folder + QStringLiteral("/Kelvana.ini"));
        ASSERT_TRUE(pathFile.open(QIODevice::WriteOnly));
        pathFile.write(databasePath().toUtf8() + "\r\n");
    }

    std::optional<ProgramSession> session;
};

TEST_P(ProgramsSignalsTest, SigtermEndsTheProgramInOrderAndLeavesNothingOpen)
{
    const Case c = GetParam();
    QProcess driver;
    driver.setProcessEnvironment(session->environment());
    driver.start(QString::fromUtf8(c.driver), {QString::fromUtf8(c.state), root()});
    ASSERT_TRUE(driver.waitForReadyRead(120000)) << driver.readAllStandardError().toStdString();
    // The window is up, or the run is past its first item.
    ASSERT_EQ(driver.readLine().trimmed(), "ready") << driver.readAllStandardError().toStdString();
    ASSERT_EQ(driver.state(), QProcess::Running) << driver.readAllStandardError().toStdString();
    ASSERT_FALSE(os::windowEntryPaths().isEmpty()) << "the main window registered no title";

    EXPECT_TRUE(endsOnSigterm(driver)) << c.program << ' ' << c.state;

    EXPECT_TRUE(os::windowEntryPaths().isEmpty());
    const QFileInfo journal(databasePath() + QStringLiteral("-journal"));
    EXPECT_TRUE(!journal.exists() || journal.size() == 0) << "a hot journal was left behind";
    EXPECT_EQ(connection.allRows(QStringLiteral("PRAGMA integrity_check")).value(0).value(0).toString(),
              QStringLiteral("ok"));
}

INSTANTIATE_TEST_SUITE_P(
    States, ProgramsSignalsTest,
    ::testing::Values(Case{"Brenvik", BRENVIK_DRIVER, "modal"}, Case{"Brenvik", BRENVIK_DRIVER, "longrun"},
                      Case{"Tormida", TORMIDA_DRIVER, "modal"}, Case{"Tormida", TORMIDA_DRIVER, "longrun"},
                      Case{"Quandor", QUANDOR_DRIVER, "modal"}, Case{"Quandor", QUANDOR_DRIVER, "longrun"}),
    [](const auto& info) { return std::string(info.param.program) + "_" + info.param.state; });

}  // namespace
