#pragma once
// The bill of materials as a workbook (.xlsx) beside the assembly, entered as an
// additional document of the assembly and opened.

class frmReportBOM;
struct BrenvikState;

namespace bomoutput {

// Writes the header about the assembly, the heading row from the column table and the
// included rows, with fills and font colours by status; texts are text cells, dates date
// cells. Asks before replacing an existing workbook (No: the next numbered name; a
// read-only one gives "Fehler Löschen") and before entering a new one; the workbook
// reaches its name only when complete.
void WriteBomExcelTable(BrenvikState& state, frmReportBOM& window);

}  // namespace bomoutput
