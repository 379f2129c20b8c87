#pragma once
// Writing an offline order (plot, plot dispatch, PDF, TIFF, export): naming it, its
// protocol in the user order folder, the check dialog, then the released copy for the
// executor or the protocol's deletion. One procedure for every writer; the writer gives
// its origin, the kind and the rows.

#include <QList>
#include <QString>

#include <array>
#include <functional>

namespace orders {

struct OrderContext;

// Who writes the order: the texts of the protocol differ slightly.
enum class OrderOrigin { Workbench, Report, PlotList };
// Plot, plot then send, PDF, the workbench's TIFF (a plot kind), TIFF and export files,
// bill-of-materials extracts.
enum class OfflineKind { Plot, PlotDispatch, Pdf, WorkbenchTiff, Tiff, Export, Extract };

// One output row of a plot, PDF or workbench TIFF order.
struct PlotRow {
    QString format, printer, paper, colour;
    int copies = 1;  // copies, or the resolution of PDF and TIFF output
    QString orientation;
    double scale = 1.0;
    int rank = 9;
    QString path;
    QString outputFolder;  // storage places 2 and 3
};
// One row of a TIFF, export or extract order.
struct JobRow {
    QString format, job;
    int rank = 9;
    QString path;
};

// The settings the writers print.
struct OfflineSettings {
    QString OfflinePlotProgram;                 // "Quandor" or "Drucklan"
    std::array<QString, 10> AssignedPrinters;   // A0..A4 colour, then A0..A4 black and white
    bool PrinterAssignmentComplete = false;
    QString PdfOfflineWriterName;
    QString TiffOfflineDriverName;
};

struct OfflineOrderRequest {
    OrderOrigin origin = OrderOrigin::Workbench;
    OfflineKind kind = OfflineKind::Plot;
    int storagePlace = 0;     // PDF and TIFF: 1 the drawing's folder, 2 the output folder, 3 both
    QString recipient;        // the Kennung of a plot dispatch
    bool landscape = false;   // "Protokoll im Querformat"
    QString middleHeading;    // TIFF, export and extract tables: "Auflösung", "Export-Format", …
    QList<PlotRow> plotRows;
    QList<JobRow> jobRows;
    // The finder's plot list: "Löschen" in the check dialog's "Ausgangsdaten" runs it.
    std::function<void()> deleteSourceData;
};

struct OfflineOrderResult {
    QString protocolPath;       // empty when nothing was written
    QString releasedPath;
    std::array<QString, 6> TimeStampParts;
    bool documentMissing = false;
    bool released = false;
};

// Writes, checks and releases or deletes the order.
OfflineOrderResult WriteOfflineOrder(OrderContext& context, const OfflineSettings& settings,
                                     const OfflineOrderRequest& request);

}  // namespace orders
