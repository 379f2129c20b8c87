#pragma once
// Steps 12 and 13 of the settings loader: the suite-wide printers that "Plotter/Drucker
// ermitteln" picks by sheet format and colour, and the PDF writer printer.

struct BrenvikState;

namespace startup {

// Step 12: AssignedPrinters and PrinterAssignmentComplete from the ten 'Plot'/'Printer'
// rows. Without rows the ten placeholder rows are written; another count than ten shows
// the warning box and reads nothing. A printer row with a Null name throws.
void ReadAssignedPrinters(BrenvikState& state);
// Step 13: PdfOfflineWriterName from the first 'Plot'/'PDF'/'A0-A4/Color' row, which is
// added with "Keine Angabe" when missing; then DocumentUsersText is emptied.
void ReadPdfWriterName(BrenvikState& state);

}  // namespace startup
