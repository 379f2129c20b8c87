#include "platform/os/ProcessStart.h"

#include <QByteArray>
#include <QFile>
#include <QList>

namespace os {

std::optional<quint64> processStartTime(qint64 pid)
{
    if (pid <= 0)
        return std::nullopt;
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

}  // namespace os
