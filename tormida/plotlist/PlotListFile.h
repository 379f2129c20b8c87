#pragma once
// The plot list's work files: one line per row, fields split by "|", Windows-1252 with
// CR LF. A drawing line holds DokuBez, RevBez, Status, Dateiname, filename, Printer,
// PaperSize, ColorMode, NumCopies, Orientation and Plotscale; a model line the first five.

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

namespace db {
class Recordset;
}
namespace os {
class OpenFolder;
}

namespace plotlist {

inline const QString kDrawingListFile = QStringLiteral("KVdrawingPart.txt");
inline const QString kModelListFile = QStringLiteral("KVmodellPart.txt");
// The most bytes a work file is read with; a longer one is not read.
constexpr qint64 kWorkFileBound = 16 * 1024 * 1024;

// A new, open, empty plot list without connection: BasisDate, ExportDate, DokuBez, RevBez,
// Dateiname, filename (text), Status (integer), Printer, PaperSize, ColorMode (text),
// NumCopies (integer), Orientation (text), Plotscale (double).
std::shared_ptr<db::Recordset> newPlotList();

// The work file's line of the current row, or the empty text when a field holds "|", a
// line break or a character Windows-1252 lacks.
QString plotListLine(db::Recordset& list, bool drawings);

// What a read found: the numbers (from 1) of the lines it skipped.
struct ReadOutcome {
    QList<int> badLines;
};

// Appends the rows of the work file's bytes to list. A line with too few fields, an
// unreadable number or fewer than 12 characters is skipped and named; empty lines pass.
// Plotscale reads with a decimal comma or point.
ReadOutcome readPlotListLines(const QByteArray& bytes, db::Recordset& list, bool drawings);

// What a write did: false when the file could not be replaced (the old one stays whole),
// and the names of rows left out for a field the format cannot carry.
struct WriteOutcome {
    bool written = false;
    QStringList refusedRows;  // "DokuBez RevBez"
};

// Replaces the file name in folder by the lines of every row of list, through a temporary
// file renamed over it (a link under name is replaced, never followed); the list's current
// row returns to the first.
WriteOutcome writePlotListFile(const os::OpenFolder& folder, const QString& name, db::Recordset& list, bool drawings);

}  // namespace plotlist
