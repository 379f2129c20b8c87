#include "quandor/offline/OrderStamping.h"

#include "common/orders/OrderFiles.h"
#include "common/orders/OrderPaths.h"
#include "platform/db/Recordset.h"
#include "quandor/offline/PlotOrderQueue.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>

namespace offline {

namespace order_stamping {

    bool deleteReleasedFile(const QString& path)
    {
        if (path.isEmpty() || !QFileInfo::exists(path))
            return true;
        return QFile::remove(path);
    }

    // Takes a released copy whose protocol could not be stamped out of the queue for good,
    // reported; true when it is set aside or gone.
    bool setAside(const CurrentOrder& order, const QString& protocol, const StampReport& report)
    {
        const QString& path = order.CurrentOrderFile;
        if (path.isEmpty() || !(QFileInfo::exists(path) || QFileInfo(path).isSymLink()))
            return true;
        const QString aside = SetReleasedFileAside(path);
        if (aside.isEmpty())
            return false;
        if (report)
            report(QStringLiteral("Das Protokoll ") + protocol + QStringLiteral(" des Offline-Auftrags ")
                   + order.CurrentOrderNo + QStringLiteral(" konnte nicht gestempelt werden.\r\n")
                   + QStringLiteral("Der Auftrag wurde aus der Warteschlange genommen: ") + aside);
        return true;
    }

    // Stamps the protocol when there is one; true also when there is none.
    bool stampIfPresent(db::Recordset& queue, const CurrentOrder& order, const QString& orderDirectory, bool done,
                        const QDateTime& now)
    {
        const QString protocol = orderProtocolPath(orderDirectory, order);
        if (protocol.isEmpty() || !QFileInfo::exists(protocol))
            return true;
        return MarkOrderFileStatus(queue, order, protocol, done, QString(), now);
    }

    // The orders that have a failed row and no open row, in the order of their first failed
    // row. The run asks at every step: the stored texts are compared as they are, and a
    // queue without a failed row costs one pass over the states.
    QStringList faultyOrders(db::Recordset& queue, int orderField, int stateField)
    {
        const QByteArray open = kStateOpen.toUtf8();
        const QByteArray failed = kStateFailed.toUtf8();
        const int rows = queue.recordCount();
        int first = 0;
        while (first < rows && queue.textBytesAt(first, stateField) != failed)
            ++first;
        if (first == rows)
            return {};
        QSet<QByteArrayView> withOpenRow, withFailedRow;
        QList<QByteArrayView> failedInTurn;
        QByteArrayView lastOpen;
        for (int i = 0; i < rows; ++i) {
            const QByteArrayView state = queue.textBytesAt(i, stateField);
            const QByteArrayView orderNo = queue.textBytesAt(i, orderField);
            if (state == open) {
                // An order's rows usually follow each other.
                if (withOpenRow.isEmpty() || orderNo != lastOpen)
                    withOpenRow.insert(orderNo);
                lastOpen = orderNo;
            } else if (state == failed && !withFailedRow.contains(orderNo)) {
                withFailedRow.insert(orderNo);
                failedInTurn.append(orderNo);
            }
        }
        QStringList faulty;
        for (const QByteArrayView orderNo : failedInTurn)
            if (!withOpenRow.contains(orderNo))
                faulty.append(QString::fromUtf8(orderNo));
        return faulty;
    }

}  // namespace order_stamping

CurrentOrder currentOrderOfRow(db::Recordset& queue)
{
    return {queue[kPlotRechner].textOrEmpty(), queue[kPlotAnwender].textOrEmpty(), queue[kPlotOrderNo].textOrEmpty(),
            queue[kPlotOrderFilename].textOrEmpty()};
}

QString orderProtocolPath(const QString& orderDirectory, const CurrentOrder& order)
{
    if (!orders::isSinglePathComponent(order.CurrentOrderComputer) || !orders::isSinglePathComponent(order.CurrentOrderUser)
        || !orders::isSinglePathComponent(order.CurrentOrderNo + QStringLiteral(".txt")))
        return {};
    const QString path = orderDirectory + QLatin1Char('/') + order.CurrentOrderComputer + QLatin1Char('/')
                         + order.CurrentOrderUser + QLatin1Char('/') + order.CurrentOrderNo + QStringLiteral(".txt");
    return orders::liesBelow(path, orderDirectory) ? path : QString();
}

bool MarkRowFailed(db::Recordset& queue, const QString& message)
{
    try {
        queue[kPlotStatus].setValue(kStateFailed);
        queue[kPlotMessageError].setValue(message);
        queue.update();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool RemoveCurrentRow(db::Recordset& queue)
{
    try {
        queue.deleteRow();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool MarkOrderFileStatus(db::Recordset& queue, const CurrentOrder& order, const QString& protocol, bool done,
                         const QString& reason, const QDateTime& now)
{
    if (done)
        return orders::RewriteOrderStatus(protocol, orders::kStatusDone, orders::DoneStatusLines(now));
    QList<orders::FaultyRow> rows;
    for (int i = 0; i < queue.recordCount(); ++i)
        if (queue.textAt(i, queue.fieldIndex(kPlotOrderNo)) == order.CurrentOrderNo)
            rows.append({queue.textAt(i, queue.fieldIndex(kPlotMessageError)),
                         queue.textAt(i, queue.fieldIndex(kPlotFilename))});
    return orders::RewriteOrderStatus(protocol, orders::kStatusFaulty, orders::FaultyStatusLines(reason, rows, now));
}

bool CompleteOrderIfLastRow(db::Recordset& queue, const CurrentOrder& order, const QString& orderDirectory,
                            const QDateTime& now, const StampReport& report)
{
    try {
        const int orderField = queue.fieldIndex(kPlotOrderNo);
        const QByteArray orderNo = order.CurrentOrderNo.toUtf8();
        for (int i = 0; i < queue.recordCount(); ++i)
            if (queue.textBytesAt(i, orderField) == orderNo)
                return true;
        if (!order_stamping::stampIfPresent(queue, order, orderDirectory, true, now))
            return order_stamping::setAside(order, orderProtocolPath(orderDirectory, order), report);
        return order_stamping::deleteReleasedFile(order.CurrentOrderFile);
    } catch (const std::exception&) {
        return false;
    }
}

bool FinishOfflineOrder(db::Recordset& queue, const CurrentOrder& order, const QString& orderDirectory,
                        const QDateTime& now, const StampReport& report)
{
    try {
        const bool stamped = order_stamping::stampIfPresent(queue, order, orderDirectory, false, now);
        const bool gone = stamped ? order_stamping::deleteReleasedFile(order.CurrentOrderFile)
                                  : order_stamping::setAside(order, orderProtocolPath(orderDirectory, order), report);
        if (!stamped && !gone)
            return false;
        const int orderField = queue.fieldIndex(kPlotOrderNo);
        const QByteArray orderNo = order.CurrentOrderNo.toUtf8();
        for (int i = queue.recordCount() - 1; i >= 0; --i) {
            if (queue.textBytesAt(i, orderField) != orderNo)
                continue;
            queue.setAbsolutePosition(i + 1);
            queue.deleteRow();
        }
        return gone;
    } catch (const std::exception&) {
        return false;
    }
}

void RemoveFailedOrders(db::Recordset& queue, const QString& orderDirectory, const QDateTime& now,
                        const StampReport& report)
{
    if (queue.recordCount() == 0)
        return;
    const int orderField = queue.fieldIndex(kPlotOrderNo);
    const int stateField = queue.fieldIndex(kPlotStatus);
    for (const QString& orderNo : order_stamping::faultyOrders(queue, orderField, stateField)) {
        for (int i = 0; i < queue.recordCount(); ++i) {
            if (queue.textAt(i, orderField) != orderNo || queue.textAt(i, stateField) != kStateFailed)
                continue;
            queue.setAbsolutePosition(i + 1);
            FinishOfflineOrder(queue, currentOrderOfRow(queue), orderDirectory, now, report);
            break;
        }
    }
    if (queue.recordCount() > 0)
        queue.moveFirst();
}

}  // namespace offline
