#pragma once
// The plot or PDF row of an offline order, also the translation of a drawing into a PDF
// file beside it.

#include "quandor/offline/OutputRow.h"

#include <QString>

#include <array>

namespace db { class Recordset; }
namespace print { class PrinterDriver; }

namespace offline {

// What a plot or PDF output reads of Quandor's settings; printers is the program's
// printer list, whose current printer and paper the plot leaves as it chose them.
struct PlotSettings {
    print::PrinterDriver& printers;
    QString ComputerName;
    QString PdfWriterName;
    std::array<QString, 10> PrinterAssignment;  // DIN A0 to A4 in colour, then A0 to A4 in black
    int SolidEdgeVersion = 0;
    QString OrderDirectory;  // the order directory in effect, whose order folders a plot for a dispatch goes into
};

// The fields of a plot or PDF row besides OutputRowFields: paper ("Wie SE", "DIN A0"..),
// colour ("Schwarz"), orientation ("Hochformat", "Querformat"), copies (PDF: dots per
// inch), scale, the order number (its storage place), the PDF folder's target, the PDF
// folder the order names and the folder of the order's protocol (its own folder).
struct PlotRowFields : OutputRowFields {
    QString PaperSize;
    QString ColorMode;
    QString Orientation;
    QString NumCopies;
    double Plotscale = 1.0;
    QString PlotOrderNo;
    QString PDFfilename;
    QString PdfFolder;
    QString OrderFolder;
};

// The fields of the queue's current row (rsPlotAuftrag), its output name taken now
// (OutputFileNameNow with the additional documents' separator); a Null scale gives 1.0.
PlotRowFields PlotRowFieldsOf(db::Recordset& queue, const QString& separator);

// Where a PDF row's file goes: 1 beside the drawing, 2 into the PDF folder only, 3 beside
// the drawing and copied into the PDF folder; by the order number's prefix.
int PdfStoragePlace(const QString& plotOrderNo);

// Prints CurrentDraftDocument (the drawing at path) on the row's printer and fitted paper,
// or writes it as a PDF file (a row with a FormatName, or PdfTranslation: the drawing's
// path ending in "pdf"), then closes the drawing on the handed-in application. An order
// row's output is made only for the document its check admitted (context.document): a PDF
// beside it, into the PDF folder the order names only where the order's author could write
// herself; a plot on the suite's PDF writer beside it, or for a dispatch order ("PlSeKVP")
// into the order's folder where the author could write, its file named in made. A PDF of an
// order row at storage place 1 or 3 is entered as an additional document of the drawing.
// True when the output was made, failureText then holding why its entry failed (empty
// when it did not); else failureText tells why ("/ ...").
// In translation PdfTranslation is set to the result.
bool PlotDocument(OutputRowContext& context, const PlotSettings& settings, const PlotRowFields& row,
                  const QString& path, QString& failureText, bool& PdfTranslation, QString* made = nullptr);

}  // namespace offline
