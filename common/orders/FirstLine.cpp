#include "common/orders/FirstLine.h"

#include "platform/os/AnsiTextFile.h"

#include <QFile>

namespace orders {

std::optional<QString> readFirstLine(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // Asking for more than the bound shows a longer line as longer.
    QByteArray bytes = file.readLine(kMaxFirstLine + 2);
    if (bytes.size() > kMaxFirstLine)
        return std::nullopt;
    while (bytes.endsWith('\n') || bytes.endsWith('\r'))
        bytes.chop(1);
    return os::fromWindows1252(bytes);
}

std::optional<QStringList> readProtocolLines(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QStringList lines = os::fromWindows1252(file.readAll()).split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    for (QString& line : lines)
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    return lines;
}

}  // namespace orders
