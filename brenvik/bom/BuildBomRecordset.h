#pragma once
// The report rows of the bill of materials: one field and grid column per report column,
// and one row per line (with drawings a marker row, the assembly's row and a row for every
// further drawing), bound to the report window's grid with the total quantity.

#include <QString>

class frmReportBOM;
struct BrenvikState;
namespace db { class Recordset; }

namespace bom {

// Points the window's AddBomColumn and BuildBomRecordset at the procedures below and its
// ShowBomRowSelection at the window's row display.
void connectReportRows(BrenvikState& state, frmReportBOM& window);

// Raises counter, then appends to the closed report a field of name (32-bit integer for
// "StckZahl", date for "Erstellt" and "Geaendert", double for "Hauptwert_a" to "_g", text
// otherwise) and the window's grid column with caption and width. A failure is told
// ("Fehler bei der Erstellung einer Spalte des Reports!" and the error box); no result.
void AddBomColumn(BrenvikState& state, frmReportBOM& window, db::Recordset& report, const QString& name,
                  const QString& caption, double width, int& counter);

// Builds the window's BomReportRows from the state's lines with the columns of the column
// table, binds the grid and shows the total in both status bars. False when the columns
// could not be built (BomAbortFlag set) or after a told failure ("Fehler bei der Erstellung
// des Reports!", also for a report without rows).
bool BuildBomRecordset(BrenvikState& state, frmReportBOM& window);

}  // namespace bom
