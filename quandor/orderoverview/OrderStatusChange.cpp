/*
 * Moves an order between open and done by rewriting its protocol, and deletes the order folder
 * once a done stamp is written. ChangeProtocolStatus first checks the place, then reads the
 * protocol, compares its header digit with the one the user saw, and only then writes. The bytes
 * read at the start are kept, because they are what goes back when the folder cannot be deleted.
 * Failures before the write go through failed(), which leaves the cause in errno.
 */
#include "quandor/orderoverview/OrderStatusChange.h"

#include "common/orders/FirstLine.h"
#include "common/orders/OrderFiles.h"
#include "common/orders/OrderPaths.h"
#include "platform/os/AnsiTextFile.h"
#include "platform/os/OpenFolder.h"
#include "quandor/orderoverview/OrderProtocol.h"

#include <QFileInfo>
#include <QStringList>

#include <cerrno>
#include <optional>

namespace orderoverview {

namespace order_status_change {

    // The protocol's first line without its line end; nothing when it is empty or too long.
    std::optional<QString> headerOf(const QByteArray& bytes)
    {
        // Without a newline the whole content is the first line. A "\r" before the newline is
        // dropped first, so it does not count towards the length limit.
        QByteArray line = bytes.left(bytes.indexOf('\n') < 0 ? bytes.size() : bytes.indexOf('\n'));
        if (line.endsWith('\r'))
            line.chop(1);
        if (line.isEmpty() || line.size() > orders::kMaxFirstLine)
            return std::nullopt;
        return os::fromWindows1252(line);
    }

    // Failed, errno telling why (0 where the protocol, not the system, is at fault).
    StatusChange failed(int error)
    {
        errno = error;
        return StatusChange::Failed;
    }

}  // namespace order_status_change

StatusChange ChangeProtocolStatus(const StatusRequest& request)
{
    if (!orders::liesBelow(request.protocol, request.orderDirectory))
        return order_status_change::failed(0);
    // The protocol's folder is reached from the order directory without a link, and the
    // protocol read, stamped and put back in that open folder, within the bound.
    const os::PathParts parts = os::splitPath(request.protocol);
    const os::OpenFolder folder = os::OpenFolder::openUnder(request.orderDirectory, parts.folder);
    if (!folder.isOpen())
        return order_status_change::failed(folder.error());
    const os::FileBytes before = folder.read(parts.name, orders::kMaxProtocolSize);
    if (!before.ok())
        return order_status_change::failed(os::readError(before.outcome));
    const std::optional<QString> header = order_status_change::headerOf(before.bytes);
    if (!header)
        return order_status_change::failed(0);
    const std::optional<int> digit = headerStatus(*header);
    // A digit from 2 to 9 yields no status and ends here too. With shownDigit 0, a header ending
    // in "/1" means the order was set done in the meantime, and nothing is written.
    if (!digit || *digit != request.shownDigit)
        return StatusChange::ChangedMeanwhile;
    const bool written = request.done
                             ? orders::RewriteOrderStatus(folder, parts.name, orders::kStatusDone,
                                                          orders::DoneStatusLines(request.now))
                             : orders::RewriteOrderStatus(folder, parts.name, orders::kStatusOpen,
                                                          orders::OpenStatusLines(request.now));
    // This returns without failed(), so errno stays as the rewrite left it.
    if (!written)
        return StatusChange::Failed;
    const QFileInfo orderFolder(request.orderFolder);
    // isDir() follows links, so a link whose target is gone is caught only by isSymLink(). An
    // order folder that does not exist skips the deletion and counts as Changed. The stamp comes
    // before the deletion because a stamp can be taken back from the saved bytes, while a deleted
    // folder cannot.
    if (request.done && !request.orderFolder.isEmpty() && (orderFolder.isDir() || orderFolder.isSymLink())
        && !request.deleteFolder(request.orderFolder, request.orderDirectory)) {
        folder.replace(parts.name, before.bytes);
        return StatusChange::FolderKept;
    }
    return StatusChange::Changed;
}

QString FolderKeptText()
{
    // The empty strings become blank lines in the box once the list is joined.
    return QStringList{QStringLiteral("Das Verzeichnis konnte nicht gelöscht werden!"), QString(),
                       QStringLiteral("Mögliche Ursache:"),
                       QStringLiteral(" - Eine Dateianlage aus diesem Verzeichnis wurde beim E-Mail referenziert."), QString(),
                       QStringLiteral("Achtung:"), QStringLiteral("Status wurde NICHT von 'Offen' nach 'Erledigt' gesetzt."),
                       QString(), QStringLiteral("Empfehlung:"), QStringLiteral("- Beenden Sie die Anwendung"),
                       QStringLiteral("- Starten Sie <Quandor> erneut."),
                       QStringLiteral("- Ändern Sie den Status erneut von 'Offen' nach 'Erledigt'.")}
        .join(QStringLiteral("\r\n"));
}

}  // namespace orderoverview
