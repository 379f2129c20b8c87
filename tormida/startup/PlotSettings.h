#pragma once
// The loader's steps on the office's 'Plot' rows: the plot-and-dispatch directory, the
// offline plot program, the printers by sheet size and colour, and the PDF writer. Missing
// offline, printer and PDF rows are inserted with their defaults.

struct FinderSettings;
struct TormidaState;

namespace startup {

// OrderDirectory and ConfiguredOrderDirectory from 'Pfadname' (the last row decides; a
// Null or a folder that does not exist empties both). Without a row: the warning box.
void ReadOrderDirectory(const TormidaState& state, FinderSettings& fresh);
// OfflinePlotProgram from 'Offline': a stored "Quandor" or "Drucklan" in any case is kept;
// an empty or other value becomes "Quandor" in memory and in the row. A missing row is
// inserted with "Quandor".
void ReadOfflinePlotProgram(const TormidaState& state, FinderSettings& fresh);
// PrinterAssignment from exactly ten 'Printer' rows, complete unless a slot reads "Keine
// Angabe" in any case. No row: the ten rows inserted with "Keine Angabe". Another count:
// the warning box, slots empty.
void ReadPrinterAssignment(const TormidaState& state, FinderSettings& fresh);
// PdfWriterName from the first 'PDF'/'A0-A4/Color' row; a missing row is inserted with
// "Keine Angabe" and the name stays empty.
void ReadPdfWriterName(const TormidaState& state, FinderSettings& fresh);

}  // namespace startup
