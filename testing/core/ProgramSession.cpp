/*
 * Lets a test and the programs it starts meet in one runtime folder, and judges how such a program
 * ends. The constructor creates root/xdg and sets it in this process, while environment() names
 * the same path for the children. HOME and the configuration folders are changed in the children's
 * environment alone. The test process keeps its own values for those.
 */
#include "testing/core/ProgramSession.h"

#include "platform/os/Folders.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <cstdio>

ProgramSession::ProgramSession(const QString& root) : root_(root), previousRuntime_(qgetenv("XDG_RUNTIME_DIR"))
{
    // A runtime folder reached through a link, or open to others, would be refused.
    const QString runtime = QDir(root).filePath(QStringLiteral("xdg"));
    os::preparePrivateFolder(runtime);
    // This changes the variable for the whole process, so sessions that overlap must end in
    // reverse order to restore the right value.
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
    os::redirectFolders(QString());
}

ProgramSession::~ProgramSession()
{
    if (previousRuntime_.isEmpty())
        qunsetenv("XDG_RUNTIME_DIR");
    else
        qputenv("XDG_RUNTIME_DIR", previousRuntime_);
}

QProcessEnvironment ProgramSession::environment() const
{
    const QDir root(root_);
    // Starts from this process's current variables; insert replaces a value of the same name, so
    // the root's folders win over inherited ones.
    auto env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("HOME"), root.filePath(QStringLiteral("home")));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), root.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), root.filePath(QStringLiteral("xdg")));
    env.insert(QStringLiteral("KELVANA_MACHINE_CONFIG"), root.filePath(QStringLiteral("etc")));
    return env;
}

::testing::AssertionResult endsOnSigterm(QProcess& process, int limitMs)
{
    // The process must still be running here: waitForFinished also returns false for one that has
    // already ended, which would be reported as still running. The clock starts before the signal,
    // so the measured time includes sending it.
    QElapsedTimer sinceSignal;
    sinceSignal.start();
    process.terminate();
    if (!process.waitForFinished(limitMs) || sinceSignal.elapsed() > limitMs)
        return ::testing::AssertionFailure() << "still running " << sinceSignal.elapsed() << " ms after SIGTERM";
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return ::testing::AssertionFailure() << "ended with exit code " << process.exitCode()
                                             << (process.exitStatus() == QProcess::NormalExit ? "" : " by a crash")
                                             << ": " << process.readAllStandardError().toStdString();
    // value(0) gives an empty string when the program was started without arguments, where at(0)
    // would assert.
    std::printf("[ figure   ] %s %s ended %lld ms after SIGTERM\n", qPrintable(QFileInfo(process.program()).fileName()),
                qPrintable(process.arguments().value(0)), sinceSignal.elapsed());
    return ::testing::AssertionSuccess() << "ended in " << sinceSignal.elapsed() << " ms";
}
