#include "common/orders/OrderProgress.h"

#include "common/orders/FirstLine.h"
#include "common/orders/OrderFiles.h"
#include "platform/os/AnsiTextFile.h"
#include "platform/runtime/DateText.h"

#include <cerrno>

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

    // The finder's mail order, whose protocol reads done while its receivers wait.
    bool isMailOrder(const QString& name)
    {
        return name.startsWith(QLatin1String("E-MailM"));
    }

    // Whether a first line alone ends an order of any other kind.
    bool headerEnds(const QString& header)
    {
        return header.endsWith(kStatusDone) || header.endsWith(kStatusFaulty);
    }

    // Whether the lines of the protocol name (its order number and ".txt") tell that its
    // order has ended, by the status its writer gives it.
    bool orderEnded(const QString& name, const QStringList& lines)
    {
        if (lines.isEmpty())
            return false;
        if (!isMailOrder(name))
            return headerEnds(lines.first());
        if (lines.first().endsWith(kStatusFaulty))
            return true;
        for (qsizetype i = 1; i < lines.size(); ++i)
            if (lines[i].startsWith(kDoneStatusText))
                return true;
        return false;
    }

    ProtocolStanding standingOf(const QString& name, const QStringList& lines)
    {
        return orderEnded(name, lines) ? ProtocolStanding::Ended : ProtocolStanding::Open;
    }

    // Appends the line of row to the protocol name of folder where this program may write
    // it, else rewrites the protocol with it, its status as it stands then; a protocol gone
    // takes nothing. Missing, Done, or Failed.
    os::WriteOutcome appendRowLine(const os::OpenFolder& folder, const QString& name, int row, const QDateTime& when,
                                   const QString& made)
    {
        // The line on a line of its own after an empty one, however the file ended.
        const std::optional<QByteArray> text = os::toWindows1252(RowDoneLine(row, when, made));
        if (!text) {
            errno = 0;
            return os::WriteOutcome::Failed;
        }
        const QByteArray line = "\r\n" + *text + "\r\n";
        // Left to the system's own writing: the line outlives a kill of the executor, and a
        // crash of its computer, which may lose the last lines, only runs their rows again.
        const os::WriteOutcome appended = folder.append(name, line, os::Sync::Later, os::IfMissing::Refuse);
        if (appended != os::WriteOutcome::Failed)
            return appended;
        // Another user's file: a copy of our own takes its place, which takes the next lines.
        return RewriteOrderStatus(folder, name, QChar(), {RowDoneLine(row, when, made)}) ? os::WriteOutcome::Done
                                                                                   : os::WriteOutcome::Failed;
    }

}  // namespace order_progress

QString RowDoneLine(int row, const QDateTime& when, const QString& made)
{
    const QString line =
        order_progress::kRowPrefix + QString::number(row) + order_progress::kDoneMark + runtime::dateTimeText(when);
    return made.isEmpty() ? line : line + QStringLiteral(", Datei: ") + made;
}

bool ReadsClosed(const os::OpenFolder& folder, const QString& name)
{
    return JudgeProtocol(folder, name) == ProtocolStanding::Ended;
}

OrderProgress ReadOrderProgress(const os::OpenFolder& folder, const QString& name)
{
    OrderProgress progress;
    QStringList lines;
    if (readBoundedLines(folder, name, lines) != LinesRead::Done || lines.isEmpty())
        return progress;
    progress.readable = true;
    progress.closed = order_progress::orderEnded(name, lines);
    for (qsizetype i = 1; i < lines.size(); ++i)
        if (const int row = order_progress::rowOfLine(lines[i]))
            progress.doneRows.insert(row);
    return progress;
}

ProtocolStanding JudgeProtocol(const os::OpenFolder& folder, const QString& name)
{
    const os::EntryKind kind = folder.kind(name);
    if (kind == os::EntryKind::Missing)
        return ProtocolStanding::Missing;
    if (kind != os::EntryKind::File)
        return ProtocolStanding::Unreadable;
    if (order_progress::isMailOrder(name)) {
        QStringList lines;
        if (readBoundedLines(folder, name, lines) != LinesRead::Done || lines.isEmpty())
            return ProtocolStanding::Unreadable;
        return order_progress::standingOf(name, lines);
    }
    const std::optional<QString> header = readFirstLine(folder, name);
    if (!header || header->isEmpty())
        return ProtocolStanding::Unreadable;
    return order_progress::headerEnds(*header) ? ProtocolStanding::Ended : ProtocolStanding::Open;
}

ProgressRecord::ProgressRecord(os::OpenFolder folder, const QString& name, ProtocolStanding standing)
    : folder_(std::move(folder)), name_(name), standing_(standing)
{
}

bool ProgressRecord::record(int row, const QDateTime& when, const QString& made) const
{
    switch (standing_) {
    case ProtocolStanding::Missing:
        return true;
    case ProtocolStanding::Ended:
    case ProtocolStanding::Unreadable:
        errno = 0;
        return false;
    case ProtocolStanding::Open:
        break;
    }
    return order_progress::appendRowLine(folder_, name_, row, when, made) != os::WriteOutcome::Failed;
}

}  // namespace orders
