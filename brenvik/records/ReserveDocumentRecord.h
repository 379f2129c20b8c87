#pragma once
// Reserving the name of a new document, copy or revision in its table before the
// document is first saved, so that no other user takes it.

#include "platform/runtime/Error.h"

#include <QString>

#include <optional>

struct BrenvikState;

namespace records {

// What a reservation did, to be told once no transaction is open.
struct ReservationReport {
    enum class Refusal { None, OverlongKey, Taken, Failed };
    Refusal refusal = Refusal::None;  // None: the row was added
    QString unconvertedPath;  // a network path whose share is not mounted: stored as it is
    QString limitLine;  // the line of the limit message
    std::optional<runtime::Error> error;  // the failure for the error box

    bool added() const { return refusal == Refusal::None; }
};

// Adds the reservation row (empty Bearbeiter and descriptive columns) for the key, file
// name and path (stored in its local form; unconverted when its share is not mounted)
// without showing anything, so that it may run inside the caller's transaction. Refused:
// an over-long value, a key already entered, another failure.
ReservationReport AddReservationRow(BrenvikState& state, const QString& table, const QString& dokuBez,
                                    const QString& revBez, const QString& dateiname, const QString& path);

// Shows the report's boxes: the path conversion's failure, then the limit message,
// "taken", or the failure with the error box.
void TellReservationReport(BrenvikState& state, const ReservationReport& report);

// AddReservationRow, and its report told: true when the row was added. Not for use
// inside a transaction.
bool ReserveDocumentRecord(BrenvikState& state, const QString& table, const QString& dokuBez, const QString& revBez,
                           const QString& dateiname, const QString& path);

}  // namespace records
