#pragma once
// The bill of materials as a fixed-width text table (Windows-1252, CR LF) beside the
// assembly, entered as an additional document of the assembly and opened.

class frmReportBOM;
struct BrenvikState;

namespace bomoutput {

// Writes the included rows of the window's report with the column table's captions and
// widths. Asks before replacing an existing table (No: the next numbered name) and before
// entering a new one; the file reaches its name only when complete, so a failure ("Fehler
// bei der Erstellung der Text-Tabelle!") leaves an older file as it was.
void WriteBomTextTable(BrenvikState& state, frmReportBOM& window);

}  // namespace bomoutput
