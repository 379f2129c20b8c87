#pragma once
// The workbench's list of additional documents (ZusDokuRecordset): a recordset without
// database, fields Nr, Datum, Dateiname, SendWithOrder and filename, all text, at most
// 100 rows, each path once.

#include <QString>

struct BrenvikState;
namespace db { class Recordset; }

namespace records {

// The most rows the list holds.
inline constexpr int kZusDokuListLimit = 100;

// Gives a closed recordset the list's five fields and opens it empty.
void openZusDokuList(db::Recordset& list);

// Adds the file to state.ZusDokuRecordset under the smallest free number 0 to 99, or
// refreshes the date of the row that holds the path already (letter case ignored).
// fileJustMade false checks the file and writes "Datei nicht vorh.!" for a missing one;
// sendWithOrder chooses "Ja" or "Nein". True when the file is in the list afterwards;
// a full list is refused with a box. ZusDokuListBusy is set while the list is walked.
bool AddZusDokuRow(BrenvikState& state, const QString& path, bool fileJustMade, bool sendWithOrder);

}  // namespace records
