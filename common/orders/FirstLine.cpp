#include "common/orders/FirstLine.h"

#include "platform/os/AnsiTextFile.h"
#include "platform/os/OpenFolder.h"

#include <QFile>

namespace orders {

std::optional<QString> readFirstLine(const QString& path)
{
    const os::PathParts parts = os::splitPath(path);
    return readFirstLine(os::OpenFolder::openRoot(parts.folder), parts.name);
}

std::optional<QString> readFirstLine(const os::OpenFolder& folder, const QString& name)
{
    // opened is declared before file and so outlives it; DontCloseHandle leaves the descriptor
    // open when file goes.
    const os::OpenFile opened = folder.openFile(name);
    QFile file;
    if (!opened.isOpen() || !file.open(opened.fd(), QIODevice::ReadOnly, QFileDevice::DontCloseHandle))
        return std::nullopt;
    // Asking for more than the bound shows a longer line as longer.
    QByteArray bytes = file.readLine(kMaxFirstLine + 2);
    if (bytes.size() > kMaxFirstLine)
        return std::nullopt;
    while (bytes.endsWith('\n') || bytes.endsWith('\r'))
        bytes.chop(1);
    return os::fromWindows1252(bytes);
}

LinesRead readBoundedLines(const QString& path, QStringList& lines)
{
    const os::PathParts parts = os::splitPath(path);
    return readBoundedLines(os::OpenFolder::openRoot(parts.folder), parts.name, lines);
}

LinesRead readBoundedLines(const os::OpenFolder& folder, const QString& name, QStringList& lines,
                           std::optional<quint32>* owner)
{
    lines.clear();
    const os::FileBytes read = folder.read(name, kMaxProtocolSize);
    // Set before the outcome is looked at, so the caller gets read.owner for a failed read too.
    if (owner != nullptr)
        *owner = read.owner;
    if (read.outcome == os::ReadOutcome::TooLong)
        return LinesRead::TooLong;
    if (!read.ok())
        return LinesRead::Unreadable;
    // "A\nB\n" splits into "A", "B" and an empty piece that is no line; an empty file yields no
    // lines at all.
    QList<QByteArray> raw = read.bytes.split('\n');
    if (!raw.isEmpty() && raw.last().isEmpty())
        raw.removeLast();
    for (QByteArray& line : raw) {
        // Lines already converted are dropped again, so the caller never works on part of a file.
        if (line.size() > kMaxFirstLine) {
            lines.clear();
            return LinesRead::TooLong;
        }
        if (line.endsWith('\r'))
            line.chop(1);
        lines.append(os::fromWindows1252(line));
    }
    return LinesRead::Done;
}

std::optional<QStringList> readProtocolLines(const QString& path)
{
    QStringList lines;
    if (readBoundedLines(path, lines) != LinesRead::Done)
        return std::nullopt;
    return lines;
}

}  // namespace orders
