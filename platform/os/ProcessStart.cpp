#include "platform/os/ProcessStart.h"

#include <QByteArray>
#include <QFile>
#include <QList>

#include <unistd.h>

namespace os {

namespace process_start {

    std::optional<quint64> readStartTime(qint64 pid)
    {
        QFile file(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!file.open(QIODevice::ReadOnly))
            return std::nullopt;
        // "pid (command) state ppid …": the command may hold blanks and brackets, so the
        // fields are counted from the last ')'; the start time is the stat file's field 22.
        const QByteArray stat = file.readAll();
        const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 1).simplified().split(' ');
        constexpr int kStateField = 0;
        constexpr int kStartField = 22 - 3;
        if (fields.size() <= kStartField)
            return std::nullopt;
        const QByteArray state = fields.at(kStateField);
        if (state == "Z" || state == "X" || state == "x")
            return std::nullopt;
        bool ok = false;
        const quint64 start = fields.at(kStartField).toULongLong(&ok);
        return ok ? std::optional<quint64>(start) : std::nullopt;
    }

}  // namespace process_start

std::optional<quint64> processStartTime(qint64 pid)
{
    if (pid <= 0)
        return std::nullopt;
    // The caller's own start never changes, and the window registry asks for it at every
    // look: read once (a forked child has another id and reads its own).
    static const qint64 ownPid = ::getpid();
    static const std::optional<quint64> ownStart = process_start::readStartTime(ownPid);
    if (pid == ownPid && pid == ::getpid())
        return ownStart;
    return process_start::readStartTime(pid);
}

bool processRuns(qint64 pid, quint64 start)
{
    const std::optional<quint64> started = processStartTime(pid);
    return started && *started == start;
}

}  // namespace os
