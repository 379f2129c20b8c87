#include "platform/db/WriterProcesses.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QThread>

#include <csignal>

namespace writer_processes {

namespace {

// Far beyond what a start, a line or a stop takes on the busiest machine: a hang.
constexpr int kHangMs = 120000;

// The state letter of the process in /proc ('T' when stopped); 0 when unreadable.
char processState(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray line = stat.readAll();
    // "pid (name) S ...": the name may hold blanks and parentheses, the state follows the last ')'.
    const qsizetype end = line.lastIndexOf(')');
    return end >= 0 && end + 2 < line.size() ? line[end + 2] : char(0);
}

}  // namespace

void startWriter(QProcess& process, const QString& database, const QString& mode, const QString& tag, int timeoutMs)
{
    QStringList arguments{database, mode, tag};
    if (timeoutMs > 0)
        arguments.append(QString::number(timeoutMs));
    process.start(QStringLiteral(KELVANA_DB_WRITER), arguments);
}

QByteArray nextLine(QProcess& process)
{
    while (!process.canReadLine() && process.waitForReadyRead(kHangMs)) {
    }
    return process.readLine().trimmed();
}

QByteArray nextReply(QProcess& process)
{
    QByteArray line;
    do
        line = nextLine(process);
    while (line == "waiting");
    return line;
}

bool stop(const QProcess& process)
{
    const qint64 pid = process.processId();
    ::kill(pid_t(pid), SIGSTOP);
    const QDeadlineTimer limit(kHangMs);
    while (processState(pid) != 'T') {
        if (limit.hasExpired())
            return false;
        QThread::msleep(1);
    }
    return true;
}

void resume(const QProcess& process)
{
    ::kill(pid_t(process.processId()), SIGCONT);
}

}  // namespace writer_processes
