#pragma once
// Stamping offline orders done or faulty: marking a failed row, removing an executed one,
// and finishing an order once no row of it is left, which stamps the order's protocol in
// the writer's order folder and then deletes the released file.

#include <QDateTime>
#include <QString>

#include <functional>

namespace db { class Recordset; }

namespace offline {

// The order being executed or finished: the row's PlotRechner, PlotAnwender, PlotOrderNo
// and PlotOrderFilename.
struct CurrentOrder {
    QString CurrentOrderComputer;
    QString CurrentOrderUser;
    QString CurrentOrderNo;
    QString CurrentOrderFile;
};

// The current order taken from the queue's current row.
CurrentOrder currentOrderOfRow(db::Recordset& queue);

// <orderDirectory>/<computer>/<user>/<order>.txt; empty when computer or user is no single
// path component or the path leaves the order directory.
QString orderProtocolPath(const QString& orderDirectory, const CurrentOrder& order);

// The current row becomes "Fehler" with message; false when it could not be stored.
bool MarkRowFailed(db::Recordset& queue, const QString& message);
// Deletes the current row; false when it could not.
bool RemoveCurrentRow(db::Recordset& queue);

// Rewrites the protocol's digit to "1" (done) or "9" with the stamp; a faulty stamp lists
// the order's queued rows. False (the protocol as it was) when it could not be rewritten.
bool MarkOrderFileStatus(db::Recordset& queue, const CurrentOrder& order, const QString& protocol, bool done,
                         const QString& reason, const QDateTime& now);

// Where a copy set aside is reported (the event protocol).
using StampReport = std::function<void(const QString& text)>;

// When no row of the order is queued: stamps its protocol (when there is one) done, then
// deletes the released file; a protocol that cannot be stamped sets the released file aside
// (reported), so that the order does not run again. True when the order goes on, was
// finished or set aside; false when the released file could be neither deleted nor set aside.
bool CompleteOrderIfLastRow(db::Recordset& queue, const CurrentOrder& order, const QString& orderDirectory,
                            const QDateTime& now, const StampReport& report);

// Stamps the order's protocol (when there is one) faulty with its queued rows, then deletes
// the released file (sets it aside, reported, when the stamp failed) and the order's rows.
// False when the released file could be neither deleted nor set aside.
bool FinishOfflineOrder(db::Recordset& queue, const CurrentOrder& order, const QString& orderDirectory,
                        const QDateTime& now, const StampReport& report);

// Finishes as faulty every queued order that has a failed row and no open row; the first
// row is current afterwards.
void RemoveFailedOrders(db::Recordset& queue, const QString& orderDirectory, const QDateTime& now,
                        const StampReport& report);

}  // namespace offline
