/*
 * Turns an order protocol and its name into the values the orders tab shows. The file readers
 * report a failed read as nothing, while the other functions work purely on strings and touch no
 * file. Both date functions cut twelve characters out of a name and leave the checking to
 * dateOfStamp. No state is kept between calls, so they can be called in any order.
 */
#include "quandor/orderoverview/OrderProtocol.h"

#include "platform/os/OpenFolder.h"

#include "common/orders/FirstLine.h"
#include "platform/runtime/Text.h"


namespace orderoverview {

namespace order_protocol {

    // The date of a twelve-digit stamp yymmddhhmmss, year 2000 + yy; null when invalid.
    QDateTime dateOfStamp(const QString& stamp)
    {
        // For example "060315143022" gives 15 March 2006, 14:30:22. The length check also
        // guarantees that each two-character cut below lies inside the stamp.
        if (stamp.size() != 12)
            return {};
        for (const QChar c : stamp)
            if (!c.isDigit())
                return {};
        auto part = [&stamp](int at) { return stamp.mid(at, 2).toInt(); };
        const QDate date(2000 + part(0), part(2), part(4));
        const QTime time(part(6), part(8), part(10));
        // Digits alone are not enough: month 13 or hour 24 passes the loop above and is turned
        // away here.
        if (!date.isValid() || !time.isValid())
            return {};
        return QDateTime(date, time);
    }

}  // namespace order_protocol

std::optional<ProtocolRead> readProtocolWithOwner(const QString& path)
{
    const os::PathParts parts = os::splitPath(path);
    ProtocolRead read;
    // Lines and owner come out of the same read. Any outcome but Done discards both, so a caller
    // never sees part of a protocol.
    if (orders::readBoundedLines(os::OpenFolder::openRoot(parts.folder), parts.name, read.lines, &read.owner)
        != orders::LinesRead::Done)
        return std::nullopt;
    return read;
}

std::optional<QString> readHeaderLine(const QString& path)
{
    std::optional<QString> line = orders::readFirstLine(path);
    if (!line || line->isEmpty())
        return std::nullopt;
    return line;
}

std::optional<int> headerStatus(const QString& header)
{
    // An empty header counts as open (0), whereas the digits 2 to 9 give nothing, which equals
    // neither status.
    if (header.isEmpty() || !header.back().isDigit())
        return 0;
    const QChar digit = header.back();
    if (digit == QLatin1Char('0'))
        return 0;
    if (digit == QLatin1Char('1'))
        return 1;
    return std::nullopt;
}

QDateTime stampOfFileName(const QString& name)
{
    // 16 is the twelve-digit stamp plus a four-character ending: "KopieS060315143022.txt" leaves
    // "060315143022".
    if (name.size() < 16)
        return {};
    return order_protocol::dateOfStamp(name.right(16).left(12));
}

QString orderDateText(const QString& orderName)
{
    const QDateTime when = order_protocol::dateOfStamp(orderName.right(12));
    if (!when.isValid())
        return {};
    return when.toString(QStringLiteral("dd.MM.yy  hh:mm:ss"));
}

bool isCopyOrDispatchName(const QString& name)
{
    const QString upper = runtime::upper(name);
    return upper.startsWith(QLatin1String("KOPIES")) || upper.startsWith(QLatin1String("VERSAND"));
}

bool isSolidEdgeKind(const QString& orderName, const QString& format, Qt::CaseSensitivity formatCase)
{
    // Only the order name is upper-cased; the format is compared as it stands, so formatCase
    // decides there.
    const QString upper = runtime::upper(orderName);
    if (!upper.startsWith(QLatin1String("VERSANDS")) && !upper.startsWith(QLatin1String("KOPIES")))
        return false;
    return format.compare(QLatin1String("Solid Edge"), formatCase) == 0
           || format.compare(QLatin1String("Solid Edge mit Modell"), formatCase) == 0;
}

QStringList OrderDocuments::paths() const
{
    QStringList paths;
    paths.reserve(lines.size());
    for (const orders::DocumentLine& line : lines)
        paths.append(line.path);
    return paths;
}

OrderDocuments orderDocuments(const QStringList& lines, bool withMainAssembly)
{
    OrderDocuments documents;
    for (const QString& line : lines) {
        if (!orders::isDocumentLine(line))
            continue;
        const orders::DocumentLine document = orders::readDocumentLine(line);
        documents.lines.append(document);
        // The isEmpty test keeps the first assembly when several are listed.
        if (withMainAssembly && documents.mainAssembly.isEmpty()
            && runtime::lower(document.path.right(4)) == QLatin1String(".asm"))
            documents.mainAssembly = document.path;
    }
    return documents;
}

}  // namespace orderoverview
