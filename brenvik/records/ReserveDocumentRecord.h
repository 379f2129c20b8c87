#pragma once
// Reserving the name of a new document, copy or revision in its table before the
// document is first saved, so that no other user takes it.

#include <QString>

struct BrenvikState;

namespace records {

// Adds the reservation row (empty Bearbeiter and descriptive columns) for the key, file
// name and path (stored in its local form); true when added. Over-long values (the path
// in the form stored) are refused with the limit message; a
// key that is already entered is told as taken; other failures are reported; false then.
bool ReserveDocumentRecord(BrenvikState& state, const QString& table, const QString& dokuBez, const QString& revBez,
                           const QString& dateiname, const QString& path);

}  // namespace records
