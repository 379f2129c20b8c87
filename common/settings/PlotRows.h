#pragma once
// The programs' readings of the office's 'Plot' rows: the plot-and-dispatch directory,
// the offline plot program, the printers by sheet size and colour, and the PDF writer.
// Missing offline, printer and PDF rows are inserted with their defaults.

#include <QString>

#include <array>

namespace db {
class Connection;
}
namespace ui {
class Ui;
}

namespace settings {

// The printers by sheet: DIN A0 to A4 in colour, then A0 to A4 in black and white.
using PrinterSlots = std::array<QString, 10>;

// directory and configured from the 'Pfadname' rows (the last row decides; a Null or a
// folder that does not exist empties both). Without a row: the warning box, both kept.
void readOrderDirectory(const db::Connection& connection, ui::Ui& ui, QString& directory, QString& configured);
// program from the 'Offline' rows: a stored "Quandor" or "Drucklan" in any case is kept;
// an empty or other value becomes "Quandor" in memory and, in one transaction, in the
// row. A missing row is inserted with "Quandor".
void readOfflinePlotProgram(const db::Connection& connection, QString& program);
// printers from exactly ten 'Printer' rows (emptied first); complete unless a slot reads
// "Keine Angabe" in any case. No row: the ten rows inserted with "Keine Angabe", not
// complete. Another count: the warning box, slots empty, complete kept.
void readAssignedPrinters(const db::Connection& connection, ui::Ui& ui, PrinterSlots& printers, bool& complete);
// The ten printer rows, each sheet and colour naming printer, unless printer rows are
// present (another program wrote them meanwhile).
void insertPrinterRows(const db::Connection& connection, const QString& printer);
// The printer of the first 'PDF'/'A0-A4/Color' row; a missing row is inserted with
// "Keine Angabe" and the name is empty.
QString readPdfWriterName(const db::Connection& connection);
// Inserts the 'PDF'/'A0-A4/Color' row naming writer, unless such a row is present.
void insertPdfWriterRow(const db::Connection& connection, const QString& writer);

}  // namespace settings
