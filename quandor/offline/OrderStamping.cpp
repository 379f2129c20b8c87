/*
 * Ends queued orders both in the recordset and on disk. An ending first finds the file that still
 * stands for the order, then stamps the protocol, and deletes the file only after that; if the
 * stamp fails, the file is set aside and reported instead. The lease goes last and is kept when
 * the deletion fails. The done ending acts once the order has no queued row, while the faulty
 * ending needs the rows still queued, because the stamp lists them, and removes them afterwards.
 * Recordset positions count from 1 and row indexes from 0, hence the conversions by one
 * throughout.
 */
#include "quandor/offline/OrderStamping.h"

#include "common/orders/OrderClaims.h"
#include "common/orders/OrderFiles.h"
#include "common/orders/OrderPaths.h"
#include "common/orders/OrderProgress.h"
#include "platform/db/Recordset.h"
#include "platform/os/OpenFolder.h"
#include "platform/os/SharedFolders.h"
#include "platform/runtime/SystemErrorText.h"
#include "platform/runtime/Text.h"
#include "quandor/offline/OrderClaim.h"
#include "quandor/offline/PlotOrderQueue.h"

#include <QSet>

#include <cerrno>

namespace offline {

namespace order_stamping {

    // The order's file as it stands now: the executor's claim on it, else the released
    // file; empty when neither is there (another executor claimed or finished the order).
    QString standingFile(const CurrentOrder& order, const QString& executor)
    {
        // Both names are looked up in the same opened folder, the claimed one first, so a claim
        // held by this executor wins over a released file beside it.
        const os::PathParts parts = os::splitPath(order.CurrentOrderFile);
        const os::OpenFolder folder = os::OpenFolder::openRoot(parts.folder);
        const QString claimed = orders::ClaimedName(parts.name, executor);
        if (folder.kind(claimed) == os::EntryKind::File)
            return folder.filePath(claimed);
        // Anything but Missing counts as standing here, whereas the claimed name has to be a
        // regular file.
        return folder.kind(parts.name) == os::EntryKind::Missing ? QString() : order.CurrentOrderFile;
    }

    // An empty path, which is what standingFile gives when nothing stands, counts as deleted, so
    // an ending with no file left still succeeds.
    bool deleteReleasedFile(const QString& path, const QString& orderDirectory)
    {
        return path.isEmpty() || os::removeFileUnder(path, orderDirectory);
    }

    // Lets go of the order's lease once its file is gone or set aside here; true.
    bool releaseClaim(const CurrentOrder& order, const OrderEnding& ending)
    {
        // The lease is keyed by the released name in CurrentOrderFile, not by the claimed name
        // standingFile may return.
        if (ending.leases)
            ending.leases->release(order.CurrentOrderFile);
        // The constant result lets callers return it directly or chain it behind a deletion with
        // &&, where a failed deletion skips the release.
        return true;
    }

    // Takes a released copy whose protocol could not be stamped (for cause, an errno; 0 where
    // the system did not refuse) out of the queue for good, reported; where no set-aside name
    // is free, reported and held back for this run.
    void setAside(const CurrentOrder& order, const QString& path, const QString& protocol, const OrderEnding& ending,
                  int cause)
    {
        // With no standing file there is nothing to take out of the queue, so nothing is reported
        // or held back either.
        if (path.isEmpty())
            return;
        // An empty result means the file is still at path; from here on it selects both the
        // holding back and the second line of the report.
        const QString aside = SetReleasedFileAside(path);
        if (aside.isEmpty() && ending.heldBack)
            ending.heldBack->insert(runtime::upper(order.CurrentOrderNo));
        if (ending.report)
            ending.report(runtime::withCause(QStringLiteral("Das Protokoll ") + protocol
                                                 + QStringLiteral(" des Offline-Auftrags ") + order.CurrentOrderNo
                                                 + QStringLiteral(" konnte nicht gestempelt werden."),
                                             cause)
                          + QStringLiteral("\r\n")
                          + (aside.isEmpty() ? QStringLiteral("Der Auftrag konnte nicht beiseitegelegt werden und "
                                                              "bleibt in diesem Lauf unbearbeitet: ")
                                                   + path
                                             : QStringLiteral("Der Auftrag wurde aus der Warteschlange genommen: ") + aside));
    }

    // Stamps the protocol when there is one; true also when there is none.
    bool stampIfPresent(db::Recordset& queue, const CurrentOrder& order, const QString& orderDirectory, bool done,
                        const QDateTime& now)
    {
        // Neither early return below touches the protocol: a missing one and one already closed
        // both count as stamped, and the caller goes on to delete the order's file.
        const ProtocolPlace place = protocolPlaceOf(orderDirectory, order);
        if (place.folder.kind(place.name) == os::EntryKind::Missing)
            return true;
        // Stamped by an executor that ended before its claim did: the stamp stands.
        if (orders::ReadsClosed(place.folder, place.name))
            return true;
        return MarkOrderFileStatus(queue, order, place.folder, place.name, done, QString(), now);
    }

    // The orders that have a failed row and no open row, in the order of their first failed
    // row. The run asks at every step: the stored texts are compared as they are, and a
    // queue without a failed row costs one pass over the states.
    QStringList faultyOrders(db::Recordset& queue, int orderField, int stateField)
    {
        // The states are turned into UTF-8 once, so that the passes below compare bytes without
        // converting each row.
        const QByteArray open = kStateOpen.toUtf8();
        const QByteArray failed = kStateFailed.toUtf8();
        const int rows = queue.recordCount();
        int first = 0;
        while (first < rows && queue.textBytesAt(first, stateField) != failed)
            ++first;
        if (first == rows)
            return {};
        // The sets hold views into the recordset's texts, not copies, so the queue must not change
        // before the numbers are copied into the result.
        QSet<QByteArrayView> withOpenRow, withFailedRow;
        QList<QByteArrayView> failedInTurn;
        // Starts as a null view, which compares equal to an empty order number; the isEmpty test
        // in the loop makes sure that the first open row is entered even then.
        QByteArrayView lastOpen;
        // Starts at 0 again rather than at first, because an open row ahead of the first failed
        // one also keeps its order out of the result.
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
        // Decided only after the full pass, since an open row may follow the failed one. With rows
        // A failed, B failed, A open, C locked, the result is B alone; a locked row neither adds
        // an order nor keeps one out.
        QStringList faulty;
        for (const QByteArrayView orderNo : failedInTurn)
            if (!withOpenRow.contains(orderNo))
                faulty.append(QString::fromUtf8(orderNo));
        return faulty;
    }

}  // namespace order_stamping

CurrentOrder currentOrderOfRow(db::Recordset& queue)
{
    // Filled by position, so the sequence has to match the members of CurrentOrder.
    return {queue[kPlotRechner].textOrEmpty(), queue[kPlotAnwender].textOrEmpty(), queue[kPlotOrderNo].textOrEmpty(),
            queue[kPlotOrderFilename].textOrEmpty()};
}

QString orderProtocolPath(const QString& orderDirectory, const CurrentOrder& order)
{
    // The order number is tested together with its suffix, since that is the component which ends
    // up in the path.
    if (!orders::isSinglePathComponent(order.CurrentOrderComputer) || !orders::isSinglePathComponent(order.CurrentOrderUser)
        || !orders::isSinglePathComponent(order.CurrentOrderNo + QStringLiteral(".txt")))
        return {};
    const QString path = orderDirectory + QLatin1Char('/') + order.CurrentOrderComputer + QLatin1Char('/')
                         + order.CurrentOrderUser + QLatin1Char('/') + order.CurrentOrderNo + QStringLiteral(".txt");
    // Checks the joined path once more as a whole; an empty result is what protocolPlaceOf takes
    // as no protocol.
    return orders::liesBelow(path, orderDirectory) ? path : QString();
}

ProtocolPlace protocolPlaceOf(const QString& orderDirectory, const CurrentOrder& order)
{
    const QString protocol = orderProtocolPath(orderDirectory, order);
    if (protocol.isEmpty())
        return {};
    const os::PathParts parts = os::splitPath(protocol);
    // Opened under the order directory, so later steps work with the folder handle and a bare name
    // instead of the full path.
    return {os::OpenFolder::openUnder(orderDirectory, parts.folder), parts.name};
}

bool MarkRowFailed(db::Recordset& queue, const QString& message)
{
    // Works on the current row, which the caller must have chosen. Status and message are both set
    // before the one update, and an exception from any of the three becomes false.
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

bool MarkOrderFileStatus(db::Recordset& queue, const CurrentOrder& order, const os::OpenFolder& folder,
                         const QString& protocol, bool done, const QString& reason, const QDateTime& now)
{
    // A done stamp needs neither the reason nor the queued rows; both serve the faulty stamp
    // alone.
    if (done)
        return orders::RewriteOrderStatus(folder, protocol, orders::kStatusDone, orders::DoneStatusLines(now));
    // Collects the order's rows whatever their state, in queue order, so a locked or open row is
    // listed beside the failed one. The rows must still be queued at this point. Reading by index
    // leaves the current row where it is.
    QList<orders::FaultyRow> rows;
    for (int i = 0; i < queue.recordCount(); ++i)
        if (queue.textAt(i, queue.fieldIndex(kPlotOrderNo)) == order.CurrentOrderNo)
            rows.append({queue.textAt(i, queue.fieldIndex(kPlotMessageError)),
                         queue.textAt(i, queue.fieldIndex(kPlotFilename))});
    return orders::RewriteOrderStatus(folder, protocol, orders::kStatusFaulty, orders::FaultyStatusLines(reason, rows, now));
}

void RemoveOrderRows(db::Recordset& queue, const QString& orderNo)
{
    const int orderField = queue.fieldIndex(kPlotOrderNo);
    const QByteArray number = orderNo.toUtf8();
    // Runs from the end because a deletion moves the later rows down. With matches at indexes 1
    // and 2, index 2 goes first (position 3) and index 1 is still right; running forward would
    // skip the second match.
    for (int i = queue.recordCount() - 1; i >= 0; --i) {
        if (queue.textBytesAt(i, orderField) != number)
            continue;
        queue.setAbsolutePosition(i + 1);
        queue.deleteRow();
    }
    if (queue.recordCount() > 0)
        queue.moveFirst();
}

bool CompleteOrderIfLastRow(db::Recordset& queue, const CurrentOrder& order, const QString& orderDirectory,
                            const QDateTime& now, const OrderEnding& ending)
{
    try {
        const int orderField = queue.fieldIndex(kPlotOrderNo);
        const QByteArray orderNo = order.CurrentOrderNo.toUtf8();
        // One row left in any state means the order goes on. Of two rows, removing the first ends
        // here with true and leaves protocol and file untouched.
        for (int i = 0; i < queue.recordCount(); ++i)
            if (queue.textBytesAt(i, orderField) == orderNo)
                return true;
        // Looked at again before the stamp: an order whose file went is another executor's.
        const QString standing = order_stamping::standingFile(order, ending.executor);
        if (standing.isEmpty())
            return order_stamping::releaseClaim(order, ending);
        if (!order_stamping::stampIfPresent(queue, order, orderDirectory, true, now)) {
            // Copied at once, as the calls made while setting the file aside may overwrite errno.
            const int cause = errno;
            order_stamping::setAside(order, standing, orderProtocolPath(orderDirectory, order), ending, cause);
            return order_stamping::releaseClaim(order, ending);
        }
        // Told before the file is deleted, and also when there was no protocol to stamp or it was
        // closed already, since stampIfPresent is true then as well.
        if (ending.stamped)
            ending.stamped();
        // A file that stays keeps its lease, so that no executor runs the order again.
        return order_stamping::deleteReleasedFile(standing, orderDirectory) && order_stamping::releaseClaim(order, ending);
    } catch (const std::exception&) {
        return false;
    }
}

bool MarkRowDone(db::Recordset& queue, const CurrentOrder& order, const QString& orderDirectory, const QDateTime& now,
                 const ClaimLeases* leases, const QString& made)
{
    try {
        // The current position counts from 1, the index from 0: position 3 reads row index 2.
        const std::optional<qint64> row = queue.integerAt(queue.absolutePosition() - 1, queue.fieldIndex(kOrderRowNo));
        // A row without a positive number cannot be recorded by number, so it counts as handled
        // and does not stop the run.
        if (!row || *row <= 0)
            return true;
        // A protocol kept with the lease spares opening and judging it again for each row.
        if (const orders::ProgressRecord* kept = leases ? leases->protocolOf(order.CurrentOrderFile) : nullptr)
            return kept->record(int(*row), now, made);
        ProtocolPlace place = protocolPlaceOf(orderDirectory, order);
        // Has to be judged before the next statement moves the folder out of place.
        const orders::ProtocolStanding standing = orders::JudgeProtocol(place.folder, place.name);
        return orders::ProgressRecord(std::move(place.folder), place.name, standing).record(int(*row), now, made);
    } catch (const std::exception&) {
        // An exception is no refusal by the system, so a leftover errno must not be reported as
        // its cause.
        errno = 0;
        return false;
    }
}

void RemoveRecordedRows(db::Recordset& queue, const QString& orderNo, const QSet<int>& rows)
{
    if (rows.isEmpty())
        return;
    const int orderField = queue.fieldIndex(kPlotOrderNo);
    const int rowField = queue.fieldIndex(kOrderRowNo);
    const QByteArray number = orderNo.toUtf8();
    // Unlike RemoveOrderRows, the current row is moved to the front only if something was deleted.
    bool removed = false;
    for (int i = queue.recordCount() - 1; i >= 0; --i) {
        const std::optional<qint64> row = queue.integerAt(i, rowField);
        // The test for a missing number stands before the dereference, so a row without one is
        // skipped and stays queued.
        if (queue.textBytesAt(i, orderField) != number || !row || !rows.contains(int(*row)))
            continue;
        queue.setAbsolutePosition(i + 1);
        queue.deleteRow();
        removed = true;
    }
    if (removed && queue.recordCount() > 0)
        queue.moveFirst();
}

void SetOrderAside(db::Recordset& queue, const CurrentOrder& order, const QString& orderDirectory,
                   const OrderEnding& ending, int cause)
{
    try {
        // The file goes before the rows. If this step throws, the rows stay queued.
        order_stamping::setAside(order, order_stamping::standingFile(order, ending.executor),
                                 orderProtocolPath(orderDirectory, order), ending, cause);
        RemoveOrderRows(queue, order.CurrentOrderNo);
    } catch (const std::exception&) {
        // The rows that stay are finished with their order at a later turn.
    }
    // Stands outside the try block, so the lease is let go even when setting aside or removing
    // rows threw.
    order_stamping::releaseClaim(order, ending);
}

void EndTakenUpOrder(db::Recordset& queue, const CurrentOrder& order, const QString& orderDirectory,
                     const QDateTime& now, const OrderEnding& ending, bool protocolRead)
{
    // Stands in when the caller brings no leases. It is declared at function scope because taking
    // keeps a pointer to it until the order is ended.
    ClaimLeases own;
    OrderEnding taking = ending;
    if (!taking.leases)
        taking.leases = &own;
    const Claim claim = ClaimOrder(queue, order, taking.executor, taking.leases);
    if (claim == Claim::Gone || claim == Claim::Refused)
        return;
    // Being able to read the protocol is not enough: with an Unrecorded claim the order is set
    // aside as well.
    if (protocolRead && claim != Claim::Unrecorded)
        CompleteOrderIfLastRow(queue, order, orderDirectory, now, taking);
    else
        SetOrderAside(queue, order, orderDirectory, taking);
}

bool FinishOfflineOrder(db::Recordset& queue, const CurrentOrder& order, const QString& orderDirectory,
                        const QDateTime& now, const OrderEnding& ending)
{
    try {
        // Stays true unless a deletion fails, so an order that is Gone or set aside still counts
        // as finished.
        bool gone = true;
        // Claimed before the lookup, so that standingFile can find the file under its claimed
        // name.
        if (ClaimOrder(queue, order, ending.executor, ending.leases) != Claim::Gone) {
            const QString standing = order_stamping::standingFile(order, ending.executor);
            if (order_stamping::stampIfPresent(queue, order, orderDirectory, false, now)) {
                gone = order_stamping::deleteReleasedFile(standing, orderDirectory);
            } else {
                const int cause = errno;
                order_stamping::setAside(order, standing, orderProtocolPath(orderDirectory, order), ending, cause);
            }
        }
        // Comes after the stamp, which lists these rows, and runs on each path that did not throw,
        // even when the file could not be deleted.
        RemoveOrderRows(queue, order.CurrentOrderNo);
        return gone && order_stamping::releaseClaim(order, ending);
    } catch (const std::exception&) {
        return false;
    }
}

void RemoveFailedOrders(db::Recordset& queue, const QString& orderDirectory, const QDateTime& now,
                        const OrderEnding& ending)
{
    if (queue.recordCount() == 0)
        return;
    const int orderField = queue.fieldIndex(kPlotOrderNo);
    const int stateField = queue.fieldIndex(kPlotStatus);
    // The list holds copies of the numbers and is complete before the first deletion, so finishing
    // one order cannot disturb the rest.
    for (const QString& orderNo : order_stamping::faultyOrders(queue, orderField, stateField)) {
        // Searches from the start for each order, because finishing the previous one shifted the
        // indexes.
        for (int i = 0; i < queue.recordCount(); ++i) {
            if (queue.textAt(i, orderField) != orderNo || queue.textAt(i, stateField) != kStateFailed)
                continue;
            // Makes the order's first failed row current, since currentOrderOfRow takes computer,
            // user and file from there.
            queue.setAbsolutePosition(i + 1);
            FinishOfflineOrder(queue, currentOrderOfRow(queue), orderDirectory, now, ending);
            // The order's rows are gone now and i no longer fits the queue, so the search has to
            // end here.
            break;
        }
    }
    if (queue.recordCount() > 0)
        queue.moveFirst();
}

}  // namespace offline
