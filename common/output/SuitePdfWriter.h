#pragma once
// The suite's own PDF writer as a printer: a plot on it becomes a PDF file of the page the
// plot asks for instead of a print. The file goes into the folder its caller opened (beside
// the drawing, or the order's folder of a plot for a dispatch), under a name of its own
// that no PDF output takes: the drawing's name with "@Plot#01" to "@Plot#99" and ".pdf", the
// first that is free. It never replaces a file.

#include <QSizeF>
#include <QString>

namespace cad {
class Document;
struct PrintJob;
}  // namespace cad
namespace os { class OutputFolder; }

namespace output {

// How a plot on the suite's PDF writer ended.
enum class WriterPlotOutcome {
    Made,         // the file lies at file
    PrintFailed,  // the CAD program reported an error; cause tells it
    NotPlaced,    // the print made no file there; error (an errno, or 0) tells why
};

struct WriterPlot {
    WriterPlotOutcome outcome = WriterPlotOutcome::NotPlaced;
    QString file;   // the PDF made, else the path its first name would have had
    QString cause;  // the print's error in words
    int error = 0;
};

// A length in millimetres in thousandths of a point, cut, as the PDF writer takes a page's
// edge: at most 3240 points (45 inches), so that the long edge of DIN A0 is cut.
long long PdfWriterLength(int millimetres);
// The PDF writer's page of a DIN sheet (edges in millimetres) in points, turned for landscape.
QSizeF PdfWriterPage(int shortEdge, int longEdge, bool landscape);

// The name of the plot file numbered number (1 to 99) of the drawing at drawingPath.
QString PdfWriterPlotName(const QString& drawingPath, int number);

// Prints drawing (its file at drawingPath, which names the PDF) on the suite's PDF writer with
// job's page (points), orientation, scale and black flag into the folder into, opened before;
// job's printer and output file are ignored.
WriterPlot PlotOnPdfWriter(cad::Document& drawing, const QString& drawingPath, const os::OutputFolder& into,
                           const cad::PrintJob& job);

}  // namespace output
