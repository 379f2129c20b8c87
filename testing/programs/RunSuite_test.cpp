// The suite's start (`make run`, `make run-quandor`) starts each program only where it does
// not run yet on this desktop, judged by the windows running programs registered, and refuses
// while the other one of Brenvik and Quandor runs. The programs are stand-ins that note their
// start; the start's question which programs run goes to the built kelvana-windows.

#include "platform/os/WindowRegistration.h"
#include "testing/core/KelvanaTest.h"
#include "testing/core/ProgramSession.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include <memory>
#include <optional>
#include <vector>

namespace {

// The bound of the start's run: generous, since a loaded machine is slow.
constexpr int kStartWaitMs = 120000;

class RunSuiteTest : public KelvanaTest {
protected:
    void SetUp() override
    {
        KelvanaTest::SetUp();
        session.emplace(rootPath(QStringLiteral("session")));
        build = rootPath(QStringLiteral("build"));
        started = rootPath(QStringLiteral("started.txt"));
        ASSERT_TRUE(QDir().mkpath(build + QStringLiteral("/tools")));
        for (const char* program : {"cadhost", "brenvik", "quandor", "tormida"})
            writeStandIn(QString::fromLatin1(program));
        ASSERT_TRUE(QFile::copy(QStringLiteral(KELVANA_WINDOWS_EXE), build + QStringLiteral("/tools/kelvana-windows")));
        // A configured database, so that the start makes no demo.
        writeRootFile(QStringLiteral("session/home/Dokumente und Einstellungen Kelvana/Datenbank_Pfad/Kelvana.ini"),
                      rootPath(QStringLiteral("office.kvdb")).toUtf8());
    }
    void TearDown() override
    {
        registrations.clear();
        for (auto& process : holders) {
            process->kill();
            process->waitForFinished();
        }
        session.reset();
        KelvanaTest::TearDown();
    }

    // A program that notes its start and ends.
    void writeStandIn(const QString& name)
    {
        const QString path = build + QLatin1Char('/') + name;
        QFile script(path);
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        script.write(QStringLiteral("#!/bin/sh\necho %1 >> '%2'\n").arg(name, started).toUtf8());
        script.close();
        script.setPermissions(script.permissions() | QFileDevice::ExeOwner);
    }

    // A running process that holds a main window of program.
    void running(const QString& program)
    {
        auto& holder = holders.emplace_back(std::make_unique<QProcess>());
        holder->start(QStringLiteral("sleep"), {QStringLiteral("infinity")});
        ASSERT_TRUE(holder->waitForStarted());
        registrations.push_back(std::make_unique<os::WindowRegistration>(program, program, holder->processId()));
        ASSERT_TRUE(registrations.back()->isRegistered());
    }

    // Runs the start with its program choice; its exit code, or -1 when it did not end.
    int runSuite(const QString& choice)
    {
        QProcess start;
        start.setProcessEnvironment(session->environment());
        start.setProcessChannelMode(QProcess::MergedChannels);
        start.start(QStringLiteral(KELVANA_SOURCE_DIR "/scripts/run-suite"), {build, choice});
        if (!start.waitForFinished(kStartWaitMs)) {
            start.kill();
            start.waitForFinished();
            return -1;
        }
        output = QString::fromUtf8(start.readAll());
        return start.exitStatus() == QProcess::NormalExit ? start.exitCode() : -1;
    }

    // The programs started, sorted.
    QStringList programsStarted() const
    {
        QFile file(started);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        QStringList names = QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
        names.sort();
        return names;
    }

    std::optional<ProgramSession> session;
    QString build;
    QString started;
    QString output;
    std::vector<std::unique_ptr<QProcess>> holders;
    std::vector<std::unique_ptr<os::WindowRegistration>> registrations;
};

TEST_F(RunSuiteTest, StartsOnlyTheProgramsThatDoNotRunYet)
{
    struct Case {
        const char* what;
        QStringList runningBefore;
        const char* choice;
        int exitCode;
        QStringList started;
    };
    const Case cases[] = {
        {"nothing runs", {}, "quandor", 0, {"cadhost", "quandor", "tormida"}},
        {"the finder runs", {"Tormida"}, "quandor", 0, {"cadhost", "quandor"}},
        {"the finder runs beside Brenvik's start", {"Tormida"}, "brenvik", 0, {"brenvik", "cadhost"}},
        {"both run", {"Quandor", "Tormida"}, "quandor", 0, {"cadhost"}},
        {"the other one of the pair runs", {"Brenvik"}, "quandor", 1, {}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        QFile::remove(started);
        registrations.clear();
        for (const QString& program : test.runningBefore)
            running(program);
        EXPECT_EQ(runSuite(QString::fromLatin1(test.choice)), test.exitCode) << output.toStdString();
        EXPECT_EQ(programsStarted().join(u' ').toStdString(), test.started.join(u' ').toStdString())
            << output.toStdString();
    }
}

}  // namespace
