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
enum class WriteOutcome;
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

// The lines of the work file's bytes in the form a write gives them: a readable line as
// its row is written, any other as it stands; empty lines left out.
QList<QByteArray> workFileLines(const QByteArray& bytes, bool drawings);

// The lines a write leaves, given the file's lines when the list was read (base), the
// list's own lines (mine) and the file's lines now: mine less one of each line others
// removed since, then the lines others added, in the file's order.
QList<QByteArray> mergedLines(const QList<QByteArray>& base, const QList<QByteArray>& mine,
                              const QList<QByteArray>& current);

// What a write did: false when the file could not be replaced (the old one stays whole),
// the names of rows left out for a field the format cannot carry, and the list's own
// lines written (the base of the next write of the same list).
struct WriteOutcome {
    bool written = false;
    int error = 0;  // why the file could not be replaced (an errno), when not written
    QStringList refusedRows;  // "DokuBez RevBez"
    QList<QByteArray> listLines;
};

// What a write does when no line is left.
enum class WhenEmpty { KeepFile, RemoveFile };

// Under the folder's lock, replaces the file name in folder by the lines of every row of
// list merged with what others wrote to it since it held base (mergedLines), through a
// temporary file renamed over it (a link under name is replaced, never followed); a file
// that cannot be read whole stays as it is. The list's current row returns to the first.
WriteOutcome writePlotListFile(const os::OpenFolder& folder, const QString& name, db::Recordset& list, bool drawings,
                               const QList<QByteArray>& base, WhenEmpty whenEmpty = WhenEmpty::KeepFile);

// Whether a row of list holds the file at path (paths compared by their bytes).
bool listHoldsFile(const db::Recordset& list, const QString& path);

// Under the folder's lock, appends one line (CR LF added) to the regular file name,
// creating it when missing, unless a line of it holds the file at path already: Taken
// then, and nothing is written. Failed (errno telling why) when the lock cannot be taken,
// the file cannot be read or written, or the line holds a character Windows-1252 lacks
// (errno 0).
os::WriteOutcome appendPlotListLine(const os::OpenFolder& folder, const QString& name, const QString& line,
                                    const QString& path, bool drawings);

}  // namespace plotlist
