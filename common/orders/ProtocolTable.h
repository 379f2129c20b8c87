#pragma once
// The fixed-width boxes of order protocols: the dispatch table (document, revision, file
// name and path line), the plot table with its narrow variant, the address block, the
// password grid and empty lines. Each routine writes whole lines to one open protocol.

#include "common/orders/Address.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>

namespace db { class Recordset; }
namespace os { class AnsiTextWriter; }

namespace orders {

struct OrderContext;

// Column widths of the dispatch table: document name, revision, file name, path line.
struct DispatchColumnWidths {
    int Dokumentname = 29, Revision = 9, Dateiname = 32, path = 74;
};
// Column widths of the plot table.
struct PlotColumnWidths {
    int Format = 6, Printer = 22, Papier = 6, Farbe = 8, Copies = 6, Orientation = 10, Scale = 5, Rang = 4, Ort = 4,
        path = 74;
};

// fit to n: left-aligned, padded with blanks to n and cut after n.
QString fitText(const QString& text, int width);
// pad to n: padded with blanks to n, never cut.
QString padText(const QString& text, int width);
// The scale with at least one integer digit and three decimals after a comma.
QString scaleText(double scale);
// The assembly's ".cfg" beside it when path is an ".asm", the send type is one of the Solid
// Edge formats (Brenvik only) and the file exists; else "".
QString FindAssemblyCfg(const QString& path, const QString& sendType, bool anySendType = false);

// The finder's middle head of the TIFF and export table for its order kinds and the list
// the order comes from: "Auflösung", "Auszugsart" or "Export-Format".
QString FinderTiffHeading(const QString& CurrentOrderKind, const QString& CurrentModelOrderKind, bool modelList);

// The paths of the additional documents marked "Ja" in SendWithOrder of documents (none for
// none); the cursor stays where it is.
QStringList ZusDokuPathsOfGrid(const db::Recordset* documents);

class ProtocolTable {
public:
    // Writes to file; context gives the boxes, the database and the program's variant.
    ProtocolTable(OrderContext& context, os::AnsiTextWriter& file);

    const DispatchColumnWidths& dispatchWidths() const { return dispatch_; }
    const PlotColumnWidths& plotWidths() const { return plot_; }

    // Writes one line; throws runtime::Error when the write fails. A line that the file's
    // code page cannot hold is not written but noted (unheldName).
    void put(const QString& line);
    // Writes the document line of path (DocumentLine.h); a path that no line can hold is
    // not written but noted (unheldName).
    void PutDocumentLine(const QString& path, const QString& translation = {});
    // The first name (a document's path, or the line) that the table could not write because
    // its file cannot hold it; the writer then refuses the whole order (UnheldNames.h).
    const std::optional<QString>& unheldName() const { return unheld_; }
    // Gathers the lines put from now on until endEntry, so that a long table costs one
    // write per entry instead of one per line.
    void beginEntry();
    // Writes the gathered lines in one piece; false when that write failed.
    bool endEntry();
    // Why the last write to the file that failed did (an errno, os::AnsiTextWriter::error()).
    int writeError() const;

    // Dispatch family.
    void SetDispatchColumnWidths(bool landscape);
    void PrintDispatchTableHeader();
    // The document row; false (silently) when writing failed.
    bool PrintDocuLine(const QString& name, const QString& revision, const QString& fileName);
    void PrintModelLine(const QString& fileName);
    void PrintModelHeadingLine();
    void PrintEmptyDocuLine();
    // "||" + path, then the ".cfg" line when there is one; false when writing failed.
    bool PrintPathLine(const QString& path, const QString& sendType);
    bool PrintModelPathLine(const QString& path);
    // The additional documents marked "Ja" in SendWithOrder; false when one is missing or a
    // write failed. busy is set while the walk runs.
    bool PrintZusDokuLinesFromGrid(db::Recordset* documents, bool& busy);
    // Reads the additional documents of all paths in a few queries; later look-ups of these
    // paths use what was read. A failed read leaves them to be asked one by one.
    void LoadZusDokuFromDb(const QStringList& paths);
    // The additional documents stored with "/J" for the document at path; missing becomes
    // true when one of them does not exist.
    void PrintZusDokuLinesFromDb(const QString& path, bool& missing);
    void PrintPasswordGrid();
    void PrintBlankLines(int count);
    void PrintAddressBlock(const Address& address);

    // Plot family.
    // withStoragePlace: the PDF table (its path line takes the storage place's column too).
    void SetPlotColumnWidths(bool landscape, bool withStoragePlace);
    void PrintPlotOrderHeader(bool output);
    // One entry. The column "Ort" and the output folder's path line (places 2, 3) follow the
    // storage place in Brenvik and, in Tormida, only the PDF table set by the widths.
    void PrintPlotOrderLine(const QString& format, const QString& printer, const QString& paper, const QString& colour,
                            int copies, const QString& orientation, double scale, int rank, const QString& path,
                            int storagePlace, const QString& outputFolder);
    // middleHeading: "Auflösung", "Export-Format" or "Auszugsart".
    void PrintTiffOrderHeader(const QString& middleHeading);
    void PrintTiffOrderLine(const QString& format, const QString& job, int rank, const QString& path);
    // leadingBlankLines empty lines, the recipient's address or "Keine Angaben zur
    // Versandanschrift", two empty lines; address receives the look-up.
    void PrintPlotDispatchAddress(const QString& kennung, Address& address, int leadingBlankLines = 3);

private:
    // Writes one line, or gathers it while an entry is open; false when the write failed.
    bool writeOut(const QString& line);
    void noteUnheld(const QString& name);
    // The dispatch table's fixed lines for the current widths.
    void buildDispatchLines();
    // The additional documents read ahead for path; null when it was not read ahead.
    const QStringList* zusDokuReadAhead(const QString& path) const;
    void zusDokuPath(const QString& path, bool& headerWritten, bool& missing);
    QString plotEmptyRow(bool withOrt) const;
    void reportWriteFailure(const QString& title, const QString& text, const std::exception& caught);

    OrderContext& context_;
    os::AnsiTextWriter& file_;
    DispatchColumnWidths dispatch_;
    QString modelHeadingLine_, emptyDocuLine_;
    PlotColumnWidths plot_;
    bool pdfTable_ = false;
    bool gathering_ = false;
    QString gathered_;  // the lines put since beginEntry, each but the last ended by CR LF
    int gatheredLines_ = 0;
    // Additional documents read ahead, by document path, in the order stored.
    QHash<QString, QStringList> zusDoku_;
    std::optional<QString> unheld_;
};

}  // namespace orders
