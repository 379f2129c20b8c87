#include "common/orders/OrderFiles.h"

#include "common/orders/OrderContext.h"
#include "common/orders/StandardDirectory.h"
#include "common/startup/Failure.h"
#include "platform/os/AnsiTextFile.h"
#include "platform/os/SharedFolders.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/DateText.h"
#include "platform/runtime/Error.h"
#include "platform/ui/Ui.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSaveFile>

#include <algorithm>

namespace orders {

namespace order_files {

    // Writes bytes to target through a temporary file in the same folder, renamed when complete.
    bool replaceFile(const QString& target, const QByteArray& bytes)
    {
        QSaveFile file(target);
        if (!file.open(QIODevice::WriteOnly))
            return false;
        // A write cut short (a full disk, a size limit) must not replace the old file.
        if (file.write(bytes) != bytes.size() || !file.flush() || file.size() != bytes.size()) {
            file.cancelWriting();
            return false;
        }
        return file.commit();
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

    enum class Publish { Done, Taken, Failed };

    // Writes bytes to target through a temporary file in the same folder, hidden from every
    // reader, and renames it to target without replacing a file there.
    Publish publishFile(const QString& target, const QByteArray& bytes)
    {
        if (QFileInfo::exists(target) || QFileInfo(target).isSymLink())
            return Publish::Taken;
        const QFileInfo info(target);
        // Made new with the usual permissions, so that the executor of another user reads it.
        QFile file(info.absolutePath() + QStringLiteral("/.~") + info.fileName() + QLatin1Char('.')
                   + QString::number(QRandomGenerator::global()->generate(), 16));
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return Publish::Failed;
        if (file.write(bytes) != bytes.size() || !file.flush() || file.size() != bytes.size()) {
            file.remove();
            return Publish::Failed;
        }
        file.close();
        // QFile::rename never replaces an existing file.
        if (QFile::rename(file.fileName(), target))
            return Publish::Done;
        file.remove();
        return QFileInfo::exists(target) || QFileInfo(target).isSymLink() ? Publish::Taken : Publish::Failed;
    }

    // The order number of a path: its base name before the last dot.
    QString orderNoOf(const QString& path)
    {
        return QFileInfo(path).completeBaseName();
    }

    // path with its file name's order number oldNo replaced by newNo.
    QString renumbered(const QString& path, const QString& oldNo, const QString& newNo)
    {
        const QFileInfo info(path);
        return info.dir().filePath(newNo + info.fileName().mid(oldNo.size()));
    }

    // The order number of the stamp moment, with prefix before it.
    QString orderNoAt(const QString& prefix, const QDateTime& moment)
    {
        return prefix + stampOf(partsOf(moment));
    }

    // Publishes bytes as the released copy of the protocol; on a clash the next free second is
    // taken for both (the protocol renamed first, so that the copy never names a missing one).
    std::optional<ReleasedOrder> releaseUnderFreeName(const QString& protocolPath, const QString& releasedPath,
                                                      const QByteArray& bytes)
    {
        const QString oldNo = orderNoOf(protocolPath);
        if (orderNoOf(releasedPath) != oldNo)
            return std::nullopt;
        const QDateTime stamp = oldNo.size() < 12 ? QDateTime()
                                                  : QDateTime::fromString(QStringLiteral("20") + oldNo.right(12),
                                                                          QStringLiteral("yyyyMMddhhmmss"));
        const QString prefix = oldNo.chopped(std::min<qsizetype>(12, oldNo.size()));
        for (int ahead = 0; ahead < kMaxSecondsAhead; ++ahead) {
            if (ahead > 0 && !stamp.isValid())
                return std::nullopt;
            const QString no = ahead == 0 ? oldNo : orderNoAt(prefix, stamp.addSecs(ahead));
            ReleasedOrder order{renumbered(protocolPath, oldNo, no), renumbered(releasedPath, oldNo, no)};
            if (ahead > 0 && !QFile::rename(protocolPath, order.protocolPath)) {
                if (QFileInfo::exists(order.protocolPath) || QFileInfo(order.protocolPath).isSymLink())
                    continue;
                return std::nullopt;
            }
            const Publish published = publishFile(order.releasedPath, bytes);
            if (published == Publish::Done)
                return order;
            if (ahead > 0)
                QFile::rename(order.protocolPath, protocolPath);
            if (published == Publish::Failed)
                return std::nullopt;
        }
        return std::nullopt;
    }

}  // namespace order_files

QString GetUserOrderDirectory(OrderContext& context)
{
    try {
        if (context.OrderDirectory.isEmpty() && !askForStandardDirectory(context, StandardDirectoryAsker::OrderWriter))
            return {};
        const QString computerFolder = QDir(context.OrderDirectory).filePath(context.ComputerName);
        const QString userFolder = QDir(computerFolder).filePath(context.UserName);
        if (!QDir().mkpath(computerFolder) || !QDir().mkpath(userFolder))
            throw runtime::Error(76, context.ui.programName(),
                                 QStringLiteral("Pfad nicht gefunden: ") + QDir::toNativeSeparators(userFolder));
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
    QFile file;
    if (!os::openRegularFile(file, path)) {
        context.ui.focus(context.focusWindow);
        context.ui.inform(QStringLiteral("Dateiname ermitteln"),
                          QStringLiteral("Dateiname zum Löschen der Zip-Datei konnte nicht ermittelt werden!"),
                          ui::Icon::Warning);
        return {};
    }
    while (!file.atEnd()) {
        QByteArray line = file.readLine();
        while (line.endsWith('\n') || line.endsWith('\r'))
            line.chop(1);
        if (line.startsWith("||")) {
            const QString rest = os::fromWindows1252(line.mid(2));
            return rest.mid(rest.lastIndexOf(QLatin1Char('\\')) + 1);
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

std::optional<NewOrder> CreateOrderProtocol(os::AnsiTextWriter& file, const QString& folder, const QString& prefix,
                                            const QString& releasedFolder, const QString& releasedExtension,
                                            const QString& besideExtension)
{
    const QDir dir(folder);
    QDateTime moment = runtime::Clock::now();
    for (int ahead = 0; ahead < order_files::kMaxSecondsAhead; ++ahead, moment = moment.addSecs(1)) {
        NewOrder order;
        order.TimeStampParts = order_files::partsOf(moment);
        order.OrderNo = prefix + order_files::stampOf(order.TimeStampParts);
        order.protocolPath = dir.filePath(order.OrderNo + QStringLiteral(".txt"));
        if (!releasedFolder.isEmpty()
            && QFileInfo::exists(QDir(releasedFolder).filePath(order.OrderNo + QLatin1Char('.') + releasedExtension)))
            continue;
        if (!besideExtension.isEmpty()
            && QFileInfo::exists(dir.filePath(order.OrderNo + QLatin1Char('.') + besideExtension)))
            continue;
        if (file.create(order.protocolPath))
            return order;
        if (!QFileInfo::exists(order.protocolPath))
            return std::nullopt;
    }
    return std::nullopt;
}

std::optional<ReleasedOrder> ReleaseOrderCopy(const QString& protocolPath, const QString& releasedPath,
                                              QChar statusDigit)
{
    QFile protocol;
    if (!os::openRegularFile(protocol, protocolPath))
        return std::nullopt;
    QByteArray bytes = protocol.readAll();
    protocol.close();
    if (!statusDigit.isNull()) {
        qsizetype end = bytes.indexOf('\n');
        if (end < 0)
            end = bytes.size();
        if (end > 0 && bytes.at(end - 1) == '\r')
            --end;
        if (end == 0)
            return std::nullopt;
        bytes[end - 1] = statusDigit.toLatin1();
    }
    return order_files::releaseUnderFreeName(protocolPath, releasedPath, bytes);
}

std::optional<ReleasedOrder> WriteSepFile(const QString& protocolPath, const QString& releasedPath,
                                          const QStringList& drawings)
{
    QByteArray bytes;
    for (const QString& drawing : drawings)
        bytes += os::toWindows1252(drawing) + "\r\n";
    return order_files::releaseUnderFreeName(protocolPath, releasedPath, bytes);
}

bool DeleteOrderProtocol(OrderContext& context, const QString& protocolPath)
{
    if (QFile::remove(protocolPath))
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
    return {QStringLiteral("Statusänderung auf 'Erledigt' am: ") + runtime::dateTimeText(when)};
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
    QFile file;
    if (!os::openRegularFile(file, path))
        return false;
    QByteArray first = file.readLine();
    const QByteArray rest = file.readAll();
    file.close();
    while (first.endsWith('\n') || first.endsWith('\r'))
        first.chop(1);
    if (first.isEmpty())
        return false;
    first.back() = os::toWindows1252(QString(digit)).at(0);
    QByteArray bytes = first + "\r\n" + rest;
    if (!rest.isEmpty() && !rest.endsWith('\n'))
        bytes += "\r\n";
    bytes += "\r\n";
    for (const QString& line : lines)
        bytes += os::toWindows1252(line) + "\r\n";
    return order_files::replaceFile(path, bytes);
}

}  // namespace orders
