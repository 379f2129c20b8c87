#include "common/orders/OrderProgress.h"

#include "common/orders/FirstLine.h"
#include "common/orders/OrderFiles.h"
#include "platform/os/AnsiTextFile.h"
#include "platform/os/OpenFolder.h"
#include "platform/runtime/DateText.h"

#include <QStringList>

namespace orders {

namespace order_progress {

    const QString kRowPrefix = QStringLiteral("Auftragszeile ");
    const QString kDoneMark = QStringLiteral(" erledigt am: ");

    // The row a progress line records; 0 for any other line (a line cut short among them).
    int rowOfLine(const QString& line)
    {
        if (!line.startsWith(kRowPrefix))
            return 0;
        const qsizetype mark = line.indexOf(kDoneMark, kRowPrefix.size());
        if (mark < 0)
            return 0;
        bool ok = false;
        const int row = line.mid(kRowPrefix.size(), mark - kRowPrefix.size()).toInt(&ok);
        return ok && row > 0 ? row : 0;
    }

    bool readsOpen(const os::OpenFolder& folder, const QString& name)
    {
        const std::optional<QString> header = readFirstLine(folder, name);
        return header && header->endsWith(kStatusOpen);
    }

}  // namespace order_progress

QString RowDoneLine(int row, const QDateTime& when)
{
    return order_progress::kRowPrefix + QString::number(row) + order_progress::kDoneMark + runtime::dateTimeText(when);
}

bool ReadsClosed(const os::OpenFolder& folder, const QString& name)
{
    const std::optional<QString> header = readFirstLine(folder, name);
    return header && (header->endsWith(kStatusDone) || header->endsWith(kStatusFaulty));
}

OrderProgress ReadOrderProgress(const os::OpenFolder& folder, const QString& name)
{
    OrderProgress progress;
    QStringList lines;
    if (readBoundedLines(folder, name, lines) != LinesRead::Done || lines.isEmpty())
        return progress;
    progress.readable = true;
    const QString& header = lines.first();
    progress.closed = header.endsWith(kStatusDone) || header.endsWith(kStatusFaulty);
    for (qsizetype i = 1; i < lines.size(); ++i)
        if (const int row = order_progress::rowOfLine(lines[i]))
            progress.doneRows.insert(row);
    return progress;
}

bool RecordRowDone(const os::OpenFolder& folder, const QString& name, int row, const QDateTime& when)
{
    if (!order_progress::readsOpen(folder, name))
        return false;
    // The line on a line of its own after an empty one, however the file ended.
    const QByteArray line = "\r\n" + os::toWindows1252(RowDoneLine(row, when)) + "\r\n";
    // Left to the system's own writing: the line outlives a kill of the executor, and a
    // crash of its computer, which may lose the last lines, only runs their rows again.
    if (folder.append(name, line, os::Sync::Later) == os::WriteOutcome::Done)
        return true;
    // Another user's file: a copy of our own takes its place, which takes the next lines.
    return RewriteOrderStatus(folder, name, kStatusOpen, {RowDoneLine(row, when)});
}

}  // namespace orders
