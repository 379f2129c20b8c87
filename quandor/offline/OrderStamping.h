#pragma once
// Stamping offline orders done or faulty: marking a failed row, removing an executed one,
// and finishing an order once no row of it is left, which stamps the order's protocol in
// the writer's order folder and then deletes the released file.

#include "platform/os/OpenFolder.h"

#include <QDateTime>
#include <QSet>
#include <QString>

#include <functional>

namespace db { class Recordset; }

namespace offline {

class ClaimLeases;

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

// The order's protocol: its folder, opened from the order directory without a link (not
// open when the header fields name no folder there), and its name.
struct ProtocolPlace {
    os::OpenFolder folder;
    QString name;
};
ProtocolPlace protocolPlaceOf(const QString& orderDirectory, const CurrentOrder& order);

// The current row becomes "Fehler" with message; false when it could not be stored.
bool MarkRowFailed(db::Recordset& queue, const QString& message);
// Deletes the current row; false when it could not.
bool RemoveCurrentRow(db::Recordset& queue);

// Rewrites the digit of the protocol name in its open order folder to "1" (done) or "9"
// with the stamp; a faulty stamp lists the order's queued rows. False (the protocol as it
// was) when it could not be rewritten.
bool MarkOrderFileStatus(db::Recordset& queue, const CurrentOrder& order, const os::OpenFolder& folder,
                         const QString& protocol, bool done, const QString& reason, const QDateTime& now);

// Where a copy set aside is reported (the event protocol).
using StampReport = std::function<void(const QString& text)>;

// What ending an order works with: the executing computer (the name of its claim on an
// order), where a set-aside is reported, the orders kept out of this run and the leases
// of the executor's claims, let go when their order ends.
struct OrderEnding {
    QString executor;
    StampReport report{};               // none: unreported
    QSet<QString>* heldBack = nullptr;  // upper-cased order numbers; none: nothing held back
    ClaimLeases* leases = nullptr;      // none: a lease of one's own while the order is ended
    std::function<void()> stamped{};    // told between a done stamp and the end of the claim (none: nothing)
};

// Deletes every queued row of orderNo; the queue stands on its first row afterwards.
void RemoveOrderRows(db::Recordset& queue, const QString& orderNo);
// Deletes the queued rows of orderNo whose number in the order file is among rows; the
// queue stands on its first row afterwards when one was deleted.
void RemoveRecordedRows(db::Recordset& queue, const QString& orderNo, const QSet<int>& rows);

// Records the queue's current row (by its number in the order file) done in the order's
// protocol, naming the file it made (when given), before the next row starts: through the
// protocol its claim in leases keeps, else found and judged now. True also when the order
// has no protocol, false (errno telling why, 0 where the system did not refuse) when the
// protocol could not take it.
bool MarkRowDone(db::Recordset& queue, const CurrentOrder& order, const QString& orderDirectory, const QDateTime& now,
                 const ClaimLeases* leases = nullptr, const QString& made = {});

// Takes the order out of the queue for good, its rows with it: its file set aside (held
// back where no set-aside name is free), reported as a protocol that could not be stamped,
// for cause (an errno; 0 where the system did not refuse).
void SetOrderAside(db::Recordset& queue, const CurrentOrder& order, const QString& orderDirectory,
                   const OrderEnding& ending, int cause = 0);

// Ends the order of a claim taken up with no row left to run: claimed for the executor,
// stamped done unless its protocol reads closed already, then its file deleted; without a
// readable protocol its progress is unknown, so it is set aside (SetOrderAside) instead.
// Nothing when another executor holds it.
void EndTakenUpOrder(db::Recordset& queue, const CurrentOrder& order, const QString& orderDirectory,
                     const QDateTime& now, const OrderEnding& ending, bool protocolRead);

// When no row of the order is queued and its released file still stands: stamps its
// protocol (when there is one, and unless it reads closed already) done, then deletes the
// released file; a protocol that
// cannot be stamped sets the released file aside (reported), so that the order does not
// run again, and where no set-aside name is free the order is reported and held back.
// True when the order goes on, was finished, left to another executor, set aside or held
// back; false when the released file could not be deleted.
bool CompleteOrderIfLastRow(db::Recordset& queue, const CurrentOrder& order, const QString& orderDirectory,
                            const QDateTime& now, const OrderEnding& ending);

// Claims the order, then stamps its protocol (when there is one) faulty with its queued
// rows and deletes the released file (sets it aside or holds it back, reported, when the
// stamp failed); the order's rows go in every case, and an order that another executor
// claimed or finished is left to it unstamped. False when the released file could not be
// deleted.
bool FinishOfflineOrder(db::Recordset& queue, const CurrentOrder& order, const QString& orderDirectory,
                        const QDateTime& now, const OrderEnding& ending);

// Finishes as faulty every queued order that has a failed row and no open row; the first
// row is current afterwards.
void RemoveFailedOrders(db::Recordset& queue, const QString& orderDirectory, const QDateTime& now,
                        const OrderEnding& ending);

}  // namespace offline
