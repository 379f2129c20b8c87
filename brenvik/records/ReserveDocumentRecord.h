#pragma once
// Reserving the name of a new document, copy or revision in its table before the
// document is first saved, so that no other user takes it.

#include "common/records/NameIsFree.h"
#include "platform/runtime/Error.h"

#include <QString>

#include <optional>

struct BrenvikState;

namespace records {

// The warning of a name that another row holds.
inline const QString kNameAlreadyEntered = QStringLiteral("Dateiname = Dokumentname ist bereits eingetragen!");

// What a reservation did, to be told once no transaction is open.
struct ReservationReport {
    enum class Refusal { None, OverlongKey, Taken, CheckFailed, Failed };
    Refusal refusal = Refusal::None;  // None: the row was added
    QString unconvertedPath;  // a network path whose share is not mounted: stored as it is
    QString limitLine;  // the line of the limit message
    NameCheck check;  // the name's answer: where a taken name is taken, a failed check's error
    std::optional<runtime::Error> error;  // the add's failure for the error box

    bool added() const { return refusal == Refusal::None; }
};

// Reserves the request's name (its table, key, file name and the kind of name that says
// which rows take it) for the path, stored in its local form (unconverted when its share
// is not mounted): the reservation row (empty Bearbeiter and descriptive columns), checked
// and added in one write transaction by ReserveName. Shows nothing. Refused: an over-long
// value, a taken name, a failed check or add.
ReservationReport ReserveDocumentName(BrenvikState& state, const NameRequest& request, const QString& path);

// Shows the report's boxes: the path conversion's failure, then the limit message,
// "taken", or the failure with the error box.
void TellReservationReport(BrenvikState& state, const ReservationReport& report);

// ReserveDocumentName, and its report told: true when the row was added. Not for use
// inside a transaction.
bool ReserveDocumentRecord(BrenvikState& state, const NameRequest& request, const QString& path);

}  // namespace records
