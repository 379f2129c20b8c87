#include "common/orders/OrderFiles.h"

#include "common/orders/DocumentLine.h"
#include "common/orders/FirstLine.h"
#include "common/orders/OrderContext.h"
#include "common/orders/StandardDirectory.h"
#include "common/settings/OrderDirectoryMark.h"
#include "common/startup/Failure.h"
#include "platform/os/AnsiTextFile.h"
#include "platform/os/OpenFolder.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/DateText.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/SystemErrorText.h"
#include "platform/ui/Ui.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>

namespace orders {

namespace order_files {

    // Why an order file was not written, for the caller to tell (errno): error, 0 where the
    // file's text and not the system is at fault.
    std::nullopt_t noneFor(int error)
    {
        errno = error;
        return std::nullopt;
    }

    bool falseFor(int error)
    {
        errno = error;
        return false;
    }

    records::TimeStampParts partsOf(const QDateTime& moment)
    {
        return {moment.toString(QStringLiteral("dd")), moment.toString(QStringLiteral("MM")),
                moment.toString(QStringLiteral("yy")), moment.toString(QStringLiteral("hh")),
                moment.toString(QStringLiteral("mm")), moment.toString(QStringLiteral("ss"))};
    }

    QString stampOf(const records::TimeStampParts& parts)
    {
        return parts[2] + parts[1] + parts[0] + parts[3] + parts[4] + parts[5];
    }

    // Seconds tried before a folder that refuses every name counts as failed.
    constexpr int kMaxSecondsAhead = 3600;

    // The order number of a file name: its base name before the last dot.
    QString orderNoOf(const QString& name)
    {
        return QFileInfo(name).completeBaseName();
    }

    // name with its order number oldNo replaced by newNo.
    QString renumbered(const QString& name, const QString& oldNo, const QString& newNo)
    {
        return newNo + name.mid(oldNo.size());
    }

    // The order number of the stamp moment, with prefix before it.
    QString orderNoAt(const QString& prefix, const QDateTime& moment)
    {
        return prefix + stampOf(partsOf(moment));
    }

    // The protocol's folder, reached from the released copy's folder (the order directory)
    // without a link when it lies below it.
    struct ReleaseFolders {
        os::OpenFolder protocol;
        os::OpenFolder released;
        QString protocolName;
        QString releasedName;
    };

    ReleaseFolders releaseFolders(const QString& protocolPath, const QString& releasedPath)
    {
        const os::PathParts protocol = os::splitPath(protocolPath);
        const os::PathParts released = os::splitPath(releasedPath);
        return {os::openFolderFrom(released.folder, protocol.folder), os::OpenFolder::openRoot(released.folder),
                protocol.name, released.name};
    }

    // Publishes bytes as the released copy of the protocol; on a clash the next free second is
    // taken for both (the protocol renamed first, so that the copy never names a missing one).
    // Every rename and the copy never replace a name in use, a link included.
    std::optional<ReleasedOrder> releaseUnderFreeName(const ReleaseFolders& folders, const QByteArray& bytes)
    {
        const QString oldNo = orderNoOf(folders.protocolName);
        if (!folders.protocol.isOpen())
            return noneFor(folders.protocol.error());
        if (!folders.released.isOpen())
            return noneFor(folders.released.error());
        if (orderNoOf(folders.releasedName) != oldNo)
            return noneFor(0);
        const QDateTime stamp = oldNo.size() < 12 ? QDateTime()
                                                  : QDateTime::fromString(QStringLiteral("20") + oldNo.right(12),
                                                                          QStringLiteral("yyyyMMddhhmmss"));
        const QString prefix = oldNo.chopped(std::min<qsizetype>(12, oldNo.size()));
        for (int ahead = 0; ahead < kMaxSecondsAhead; ++ahead) {
            if (ahead > 0 && !stamp.isValid())
                return noneFor(EEXIST);
            const QString no = ahead == 0 ? oldNo : orderNoAt(prefix, stamp.addSecs(ahead));
            const QString protocolName = renumbered(folders.protocolName, oldNo, no);
            const QString releasedName = renumbered(folders.releasedName, oldNo, no);
            if (ahead > 0) {
                const os::WriteOutcome moved = folders.protocol.rename(folders.protocolName, folders.protocol, protocolName);
                if (moved == os::WriteOutcome::Taken)
                    continue;
                if (moved != os::WriteOutcome::Done)
                    return noneFor(moved == os::WriteOutcome::Failed ? errno : 0);
            }
            const os::WriteOutcome published = folders.released.publish(releasedName, bytes);
            if (published == os::WriteOutcome::Done)
                return ReleasedOrder{folders.protocol.filePath(protocolName), folders.released.filePath(releasedName)};
            const int error = published == os::WriteOutcome::Failed ? errno : 0;
            // Only the rename this call made is taken back.
            if (ahead > 0)
                folders.protocol.rename(protocolName, folders.protocol, folders.protocolName);
            if (published != os::WriteOutcome::Taken)
                return noneFor(error);
        }
        return noneFor(EEXIST);
    }

}  // namespace order_files

os::OpenFolder OpenOrderDirectoryToWrite(const OrderContext& context)
{
    // The order directory is never made here: one that is missing may lie on a share that
    // is away, and a folder made in its empty mount point would take the orders no other
    // workstation sees; nor is anything made in a marked one whose mark is missing, which is
    // such a mount point.
    os::OpenFolder root = os::OpenFolder::openRoot(context.OrderDirectory);
    if (!root.isOpen())
        throw runtime::systemError(76, context.ui.programName(),
                                   QStringLiteral("Das Plot- und Versandverzeichnis ist nicht vorhanden: ")
                                       + QDir::toNativeSeparators(context.OrderDirectory),
                                   root.error());
    if (context.connection != nullptr)
        if (const QString missing = settings::missingOrderDirectoryMark(*context.connection, context.OrderDirectory, root);
            !missing.isEmpty())
            throw runtime::Error(76, context.ui.programName(), missing);
    return root;
}

QString GetUserOrderDirectory(OrderContext& context)
{
    try {
        if (context.OrderDirectory.isEmpty() && !askForStandardDirectory(context, StandardDirectoryAsker::OrderWriter))
            return {};
        const QString userFolder = QDir(context.OrderDirectory).filePath(context.ComputerName + QLatin1Char('/') + context.UserName);
        // Only the computer and user folders below it are made, without following a link.
        const os::OpenFolder root = OpenOrderDirectoryToWrite(context);
        const os::OpenFolder user = root.makeFolder(context.ComputerName + QLatin1Char('/') + context.UserName);
        if (!user.isOpen())
            throw runtime::systemError(76, context.ui.programName(),
                                       QStringLiteral("Pfad nicht gefunden: ") + QDir::toNativeSeparators(userFolder),
                                       user.error());
        return userFolder;
    } catch (const std::exception& caught) {
        startup::reportFailure(context.ui, context.focusWindow,
                               QStringLiteral("Pfadname zum Plot- und Versandverzeichnis"),
                               QStringLiteral("Fehler beim Erstellen des Pfadnamens zum Plot- und Versandverzeichnis!"),
                               caught);
        return {};
    }
}

QString ZipFileNameOfOrder(OrderContext& context, const QString& path)
{
    const std::optional<QStringList> lines = readProtocolLines(path);
    if (!lines) {
        context.ui.focus(context.focusWindow);
        context.ui.inform(QStringLiteral("Dateiname ermitteln"),
                          QStringLiteral("Dateiname zum Löschen der Zip-Datei konnte nicht ermittelt werden!"),
                          ui::Icon::Warning);
        return {};
    }
    for (const QString& line : *lines) {
        if (isDocumentLine(line)) {
            const QString path = readDocumentLine(line).path;
            return path.mid(path.lastIndexOf(QLatin1Char('\\')) + 1);
        }
    }
    return {};
}

QString FixDriveBackslash(const QString& path)
{
    if (path.size() >= 4 && path.at(3) == QLatin1Char('\\'))
        return path.left(3) + path.mid(4);
    return path;
}

std::optional<NewOrder> CreateOrderProtocol(os::AnsiTextWriter& file, const QString& orderDirectory,
                                            const QString& folder, const QString& prefix,
                                            const QString& releasedFolder, const QString& releasedExtension,
                                            const QString& besideExtension)
{
    const QDir dir(folder);
    const os::OpenFolder released = os::openFolderFrom(orderDirectory, releasedFolder);
    // The folder was checked long before: it is reached again here, never through a link.
    const os::OpenFolder beside = os::openFolderFrom(orderDirectory, folder);
    if (!beside.isOpen())
        return order_files::noneFor(beside.error());
    QDateTime moment = runtime::Clock::now();
    for (int ahead = 0; ahead < order_files::kMaxSecondsAhead; ++ahead, moment = moment.addSecs(1)) {
        NewOrder order;
        order.TimeStampParts = order_files::partsOf(moment);
        order.OrderNo = prefix + order_files::stampOf(order.TimeStampParts);
        order.protocolPath = dir.filePath(order.OrderNo + QStringLiteral(".txt"));
        // A name in use counts as taken, a link included.
        if (!releasedFolder.isEmpty()
            && released.kind(order.OrderNo + QLatin1Char('.') + releasedExtension) != os::EntryKind::Missing)
            continue;
        if (!besideExtension.isEmpty()
            && beside.kind(order.OrderNo + QLatin1Char('.') + besideExtension) != os::EntryKind::Missing)
            continue;
        if (file.create(beside, order.OrderNo + QStringLiteral(".txt")))
            return order;
        const int error = file.error();
        if (beside.kind(order.OrderNo + QStringLiteral(".txt")) == os::EntryKind::Missing)
            return order_files::noneFor(error);
    }
    return order_files::noneFor(EEXIST);
}

std::optional<ReleasedOrder> ReleaseOrderCopy(const QString& protocolPath, const QString& releasedPath,
                                              QChar statusDigit)
{
    const order_files::ReleaseFolders folders = order_files::releaseFolders(protocolPath, releasedPath);
    // Read from the folder that the release renames in, never through a link, with the bound.
    if (!folders.protocol.isOpen())
        return order_files::noneFor(folders.protocol.error());
    const os::FileBytes read = folders.protocol.read(folders.protocolName, kMaxProtocolSize);
    if (!read.ok())
        return order_files::noneFor(os::readError(read.outcome));
    QByteArray bytes = read.bytes;
    if (!statusDigit.isNull()) {
        qsizetype end = bytes.indexOf('\n');
        if (end < 0)
            end = bytes.size();
        if (end > 0 && bytes.at(end - 1) == '\r')
            --end;
        if (end == 0)
            return order_files::noneFor(0);
        bytes[end - 1] = statusDigit.toLatin1();
    }
    return order_files::releaseUnderFreeName(folders, bytes);
}

std::optional<ReleasedOrder> WriteSepFile(const QString& protocolPath, const QString& releasedPath,
                                          const QStringList& drawings)
{
    QByteArray bytes;
    for (const QString& drawing : drawings) {
        const std::optional<QByteArray> line = os::fitsOneLine(drawing) ? os::toWindows1252(drawing) : std::nullopt;
        if (!line)
            return order_files::noneFor(0);
        bytes += *line + "\r\n";
    }
    return order_files::releaseUnderFreeName(order_files::releaseFolders(protocolPath, releasedPath), bytes);
}

bool DeleteOrderProtocol(OrderContext& context, const QString& protocolPath)
{
    const os::PathParts parts = os::splitPath(protocolPath);
    const os::OpenFolder folder = os::OpenFolder::openRoot(parts.folder);
    if (folder.kind(parts.name) != os::EntryKind::Missing && folder.removeFile(parts.name))
        return true;
    context.ui.focus(context.focusWindow);
    context.ui.inform(QStringLiteral("Löschen der Textdatei"),
                      QDir::toNativeSeparators(protocolPath) + QStringLiteral("\r\n\r\nDie Textdatei ")
                          + QFileInfo(protocolPath).fileName()
                          + QStringLiteral(" konnte nicht gelöscht werden!\r\n\r\nMögliche Ursache:\r\n"
                                           "- Datei ist geöffnet.\r\n- Datei ist im Verzeichnis nicht vorhanden."),
                      ui::Icon::None);
    return false;
}

QStringList DoneStatusLines(const QDateTime& when)
{
    return {kDoneStatusText + runtime::dateTimeText(when)};
}

QStringList OpenStatusLines(const QDateTime& when)
{
    return {QStringLiteral("Statusänderung auf 'Offen' am:    ") + runtime::dateTimeText(when)};
}

QStringList MailStatusLines(const QDateTime& when)
{
    return {QStringLiteral("Zum E-Mail-Versand (mit Status 'Erledigt') bereitgestellt am: ")
            + runtime::dateTimeText(when)};
}

QStringList MailReleasedStatusLines(const QString& releasedPath, const QDateTime& when)
{
    return {QStringLiteral("E-Mail zum Versand (mit Status 'Erledigt') bereitgestellt am: ")
                + runtime::dateTimeText(when),
            QString(), QStringLiteral("Offline-Auftrag ") + releasedPath,
            QStringLiteral("zum Eintrag des Empfängers (bei den benutzerdef. Eigenschaften) bereitgestellt.")};
}

QStringList FaultyStatusLines(const QString& reason, const QList<FaultyRow>& rows, const QDateTime& when)
{
    QStringList lines{reason, QStringLiteral("Auftrag als fehlerhaft entfernt am: ") + runtime::dateTimeText(when),
                      QString(), QStringLiteral("Fehlerhafte Auftragszeilen:")};
    for (const FaultyRow& row : rows)
        lines << row.message << row.path << QString();
    return lines;
}

bool RewriteOrderStatus(const QString& path, QChar digit, const QStringList& lines)
{
    const os::PathParts parts = os::splitPath(path);
    return RewriteOrderStatus(os::OpenFolder::openRoot(parts.folder), parts.name, digit, lines);
}

bool RewriteOrderStatus(const os::OpenFolder& folder, const QString& name, QChar digit, const QStringList& lines)
{
    // A protocol too long for the bound cannot be stamped.
    if (!folder.isOpen())
        return order_files::falseFor(folder.error());
    const os::FileBytes read = folder.read(name, kMaxProtocolSize);
    if (!read.ok())
        return order_files::falseFor(os::readError(read.outcome));
    const qsizetype lineEnd = read.bytes.indexOf('\n');
    QByteArray first = lineEnd < 0 ? read.bytes : read.bytes.left(lineEnd + 1);
    const QByteArray rest = lineEnd < 0 ? QByteArray() : read.bytes.mid(lineEnd + 1);
    while (first.endsWith('\n') || first.endsWith('\r'))
        first.chop(1);
    if (first.isEmpty())
        return order_files::falseFor(0);
    if (!digit.isNull())
        first.back() = digit.toLatin1();
    QByteArray bytes = first + "\r\n" + rest;
    if (!rest.isEmpty() && !rest.endsWith('\n'))
        bytes += "\r\n";
    bytes += "\r\n";
    for (const QString& line : lines) {
        // A line the code page cannot hold is never written in another form.
        const std::optional<QByteArray> held = os::toWindows1252(line);
        if (!held)
            return order_files::falseFor(0);
        bytes += *held + "\r\n";
    }
    return folder.replace(name, bytes) == os::WriteOutcome::Done;
}

}  // namespace orders
