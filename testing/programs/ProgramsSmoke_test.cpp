// Each program starts, shows its main window under its title, and closes cleanly when
// the session ends it.

#include "platform/os/WindowEntry.h"
#include "platform/os/WindowTitles.h"
#include "testing/core/KelvanaTest.h"
#include "testing/core/ProgramSession.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QThread>

#include <optional>

namespace {

// The bound of a wait for a program's state: generous, since a loaded machine is slow.
constexpr int kStateWaitMs = 120000;

struct Program {
    const char* name;
    const char* executable;
};

class ProgramsSmokeTest : public KelvanaTest, public ::testing::WithParamInterface<Program> {
protected:
    void SetUp() override
    {
        KelvanaTest::SetUp();
        session.emplace(root());
    }
    void TearDown() override
    {
        session.reset();
        KelvanaTest::TearDown();
    }

    // Waits until a live window of the program is registered; its title, or empty.
    QString waitForWindow(const QString& program)
    {
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < kStateWaitMs) {
            for (const auto& entry : os::liveWindows())
                if (entry.program == program)
                    return entry.title;
            QThread::msleep(50);
        }
        return {};
    }

    // Waits until the program writes that it shows a box (the ui's category of shown
    // boxes is switched on for it); false when it ends or the bound passes first.
    static bool waitForBox(QProcess& process)
    {
        QElapsedTimer timer;
        timer.start();
        QByteArray written;
        process.setReadChannel(QProcess::StandardError);
        while (timer.elapsed() < kStateWaitMs && process.state() == QProcess::Running) {
            process.waitForReadyRead(1000);
            written += process.readAllStandardError();
            if (written.contains("box shown: "))
                return true;
        }
        return false;
    }

    std::optional<ProgramSession> session;
};

TEST_P(ProgramsSmokeTest, StartsShowsItsTitleAndClosesCleanly)
{
    const Program program = GetParam();
    QProcess process;
    process.setProcessEnvironment(session->environment());
    process.start(QString::fromUtf8(program.executable), {});
    ASSERT_TRUE(process.waitForStarted());

    const QString title = waitForWindow(QString::fromUtf8(program.name));
    EXPECT_EQ(title, QStringLiteral("    %1 Version 2.7.0").arg(QString::fromUtf8(program.name)));

    process.terminate();
    ASSERT_TRUE(process.waitForFinished(kStateWaitMs));
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    EXPECT_TRUE(os::liveWindows().isEmpty());
}

// A database path file naming a file that is no database stops each program's start in a
// box; SIGTERM ends it there by its own handler, with exit code 0 and no window entry left.
TEST_P(ProgramsSmokeTest, SigtermEndsTheProgramInABoxOfItsStart)
{
    const Program program = GetParam();
    const QString pathFolder = rootPath("home/Dokumente und Einstellungen Kelvana/Datenbank_Pfad");
    ASSERT_TRUE(QDir().mkpath(pathFolder));
    QFile notADatabase(rootPath("kaputt.kvdb"));
    ASSERT_TRUE(notADatabase.open(QIODevice::WriteOnly));
    notADatabase.write(QByteArray(4096, 'x'));
    notADatabase.close();
    QFile pathFile(pathFolder + "/Kelvana.ini");
    ASSERT_TRUE(pathFile.open(QIODevice::WriteOnly));
    pathFile.write(rootPath("kaputt.kvdb").toUtf8() + "\r\n");
    pathFile.close();

    QProcess process;
    QProcessEnvironment environment = session->environment();
    environment.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("kelvana.ui.shown.info=true"));
    process.setProcessEnvironment(environment);
    process.start(QString::fromUtf8(program.executable), {});
    ASSERT_TRUE(process.waitForStarted());
    ASSERT_TRUE(waitForBox(process)) << "the start showed no box";

    EXPECT_TRUE(endsOnSigterm(process));
    EXPECT_TRUE(os::windowEntryPaths().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Suite, ProgramsSmokeTest,
                         ::testing::Values(Program{"Brenvik", BRENVIK_EXE}, Program{"Tormida", TORMIDA_EXE},
                                           Program{"Quandor", QUANDOR_EXE}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
