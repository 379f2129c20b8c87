#pragma once
// The suite's own PDF writer as a printer: a plot on it becomes a PDF file of the page the
// plot asks for instead of a print. The file goes where the PDF writer's values in the
// user's registry store say, into the folder of the last output file they name (the
// workbench's PDF output and the order runs' PDF rows write it), and beside the drawing
// while they name none, a file without a full path, or a folder of the order directory (a
// copy run's translation names its order folder, whose files are sent). It takes the
// drawing's name with ".pdf"; a name in use is never replaced, the first free of "#01" to
// "#99" after the name is taken instead.

#include <QSizeF>
#include <QString>

namespace cad {
class Document;
struct PrintJob;
}  // namespace cad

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

// The folder a plot of the drawing at drawingPath on the suite's PDF writer goes into, with
// orderDirectory the order directory in effect (none: empty).
QString PdfWriterPlotFolder(const QString& drawingPath, const QString& orderDirectory);

// Prints drawing (its file at drawingPath) on the suite's PDF writer with job's page
// (points), orientation, scale and black flag into PdfWriterPlotFolder; job's printer and
// output file are ignored.
WriterPlot PlotOnPdfWriter(cad::Document& drawing, const QString& drawingPath, const QString& orderDirectory,
                           const cad::PrintJob& job);

}  // namespace output
