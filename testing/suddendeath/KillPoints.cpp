#include "testing/suddendeath/KillPoints.h"

#include <QFile>
#include <QHash>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace suddendeath {

namespace {

// The longest a traced run may take before it counts as hung.
constexpr int kRunLimitMs = 120000;

QString straceProgram()
{
    return QStandardPaths::findExecutable(QStringLiteral("strace"));
}

// Runs strace with options before the program; false when it did not end in time.
bool runStrace(const TracedProgram& run, const QStringList& options, QProcess& strace)
{
    strace.setProcessEnvironment(run.environment);
    strace.setProcessChannelMode(QProcess::MergedChannels);
    strace.start(straceProgram(), options + QStringList{QStringLiteral("--"), run.program} + run.arguments);
    return strace.waitForFinished(kRunLimitMs);
}

// The kind of call of a line that strace logged ("openat" of "openat(AT_FDCWD, …) = 3");
// empty for a signal, an exit or a resumed call.
QByteArray callOf(const QByteArray& line)
{
    const qsizetype open = line.indexOf('(');
    if (open <= 0 || line.startsWith("---") || line.startsWith("+++") || line.startsWith("<..."))
        return {};
    return line.left(open);
}

}  // namespace

const QList<QByteArray>& fileChangingCalls()
{
    static const QList<QByteArray> calls{
        "openat",   "creat",  "write",     "pwrite64", "writev",    "fsync",    "fdatasync", "syncfs",
        "rename",   "renameat", "renameat2", "link",   "linkat",    "symlink",  "unlink",    "unlinkat",
        "mkdir",    "mkdirat", "rmdir",    "close",    "fchmod",    "fchmodat", "fchown",    "fsetxattr",
        "ftruncate", "fallocate", "flock",
    };
    return calls;
}

std::vector<KillPoint> killPointsOf(const TracedProgram& run, const QByteArray& from, int strideOfWrites,
                                    QString& whyNot)
{
    if (straceProgram().isEmpty()) {
        whyNot = QStringLiteral("strace is not installed");
        return {};
    }
    QTemporaryDir folder;
    const QString log = folder.filePath(QStringLiteral("calls.log"));
    QProcess strace;
    if (!runStrace(run, {QStringLiteral("-qq"), QStringLiteral("-o"), log}, strace)) {
        whyNot = QStringLiteral("the traced run did not end");
        return {};
    }
    QFile logged(log);
    const QByteArray calls = logged.open(QIODevice::ReadOnly) ? logged.readAll() : QByteArray();
    if (calls.isEmpty() || strace.exitStatus() != QProcess::NormalExit || strace.exitCode() != 0) {
        whyNot = QStringLiteral("the traced run failed or strace cannot trace here:\n") + QString::fromLocal8Bit(strace.readAll());
        return {};
    }
    QHash<QByteArray, int> seen;
    std::vector<KillPoint> points;
    bool counting = false;
    int writes = 0;
    for (const QByteArray& line : calls.split('\n')) {
        const QByteArray call = callOf(line);
        if (call.isEmpty())
            continue;
        const int occurrence = ++seen[call];
        counting = counting || line.contains(from);
        if (!counting || !fileChangingCalls().contains(call))
            continue;
        if ((call == "write" || call == "pwrite64") && writes++ % strideOfWrites != 0)
            continue;
        points.push_back({call, occurrence});
    }
    if (points.empty())
        whyNot = QStringLiteral("the traced run made no call after ") + QString::fromLatin1(from);
    return points;
}

bool runKilledAt(const TracedProgram& run, const KillPoint& point, QString& output)
{
    QProcess strace;
    const QString injection
        = QStringLiteral("inject=%1:signal=KILL:when=%2").arg(QString::fromLatin1(point.call)).arg(point.occurrence);
    // Only the call of the kill point is traced: strace injects into traced calls alone.
    if (!runStrace(run, {QStringLiteral("-qq"), QStringLiteral("-o"), QStringLiteral("/dev/null"), QStringLiteral("-e"),
                         QStringLiteral("trace=") + QString::fromLatin1(point.call), QStringLiteral("-e"), injection},
                   strace)) {
        strace.kill();
        strace.waitForFinished();
        output = QStringLiteral("the run did not end");
        return false;
    }
    output = QString::fromLocal8Bit(strace.readAll());
    // strace ends itself by the signal that ended the program.
    return strace.exitStatus() == QProcess::CrashExit;
}

}  // namespace suddendeath
