#include "quandor/orderoverview/OrderStatusChange.h"

#include "common/orders/OrderFiles.h"
#include "common/orders/OrderPaths.h"
#include "quandor/orderoverview/OrderProtocol.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>

namespace orderoverview {

namespace order_status_change {

    bool putBack(const QString& path, const QByteArray& bytes)
    {
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return false;
        return file.commit();
    }

}  // namespace order_status_change

StatusChange ChangeProtocolStatus(const StatusRequest& request)
{
    if (!orders::liesBelow(request.protocol, request.orderDirectory))
        return StatusChange::Failed;
    QFile file;
    if (!os::openRegularFile(file, request.protocol))
        return StatusChange::Failed;
    const QByteArray before = file.readAll();
    file.close();
    const std::optional<QString> header = readHeaderLine(request.protocol);
    if (!header)
        return StatusChange::Failed;
    const std::optional<int> digit = headerStatus(*header);
    if (!digit || *digit != request.shownDigit)
        return StatusChange::ChangedMeanwhile;
    const bool written = request.done
                             ? orders::RewriteOrderStatus(request.protocol, orders::kStatusDone,
                                                          orders::DoneStatusLines(request.now))
                             : orders::RewriteOrderStatus(request.protocol, orders::kStatusOpen,
                                                          orders::OpenStatusLines(request.now));
    if (!written)
        return StatusChange::Failed;
    const QFileInfo folder(request.orderFolder);
    if (request.done && !request.orderFolder.isEmpty() && (folder.isDir() || folder.isSymLink())
        && !request.deleteFolder(request.orderFolder, request.orderDirectory)) {
        order_status_change::putBack(request.protocol, before);
        return StatusChange::FolderKept;
    }
    return StatusChange::Changed;
}

QString FolderKeptText()
{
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
