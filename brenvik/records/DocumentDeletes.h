#pragma once
// Deleting rows of one document table: by key, by file name, and a given-up reservation.
// Values compare without regard to letter case. Each delete is one statement, so a
// failure deletes nothing.

#include <QString>

struct BrenvikState;

namespace records {

// Deletes every row with the key; true when there was one. False (no message) when none
// matched, and after a reported failure.
bool DeleteRecordByDokuBez(BrenvikState& state, const QString& table, const QString& dokuBez, const QString& revBez);

// Deletes every row with the file name; results as DeleteRecordByDokuBez.
bool DeleteRecordByDateiname(BrenvikState& state, const QString& table, const QString& dateiname);

// Deletes the reservation of a key (every row with the key); results as DeleteRecordByDokuBez.
bool DeleteReservation(BrenvikState& state, const QString& table, const QString& dokuBez, const QString& revBez);

}  // namespace records
