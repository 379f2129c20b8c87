/*
 * Plots the active CAD drawing straight to a printer and tells the user the result. The steps
 * settle the sheet, the orientation, the printer and the printer's paper code in that order, since
 * each needs the ones before; a printer that is a PDF writer branches off before the paper lookup.
 * Refusals show their own box and return false, while thrown errors travel up to
 * PlotDrawingDirect, which reports them. The paper lookup can also be asked for a bare sheet code,
 * without a drawing.
 */
#include "brenvik/output/DirectPlot.h"

#include "brenvik/orderfiles/PrinterPaperSize.h"
#include "brenvik/output/PlotChoiceLists.h"
#include "brenvik/records/SheetSize.h"
#include "brenvik/startup/BrenvikState.h"
#include "common/output/SuitePdfWriter.h"
#include "platform/os/OutputFolder.h"
#include "common/startup/Failure.h"
#include "platform/cad/Application.h"
#include "platform/cad/Document.h"
#include "platform/print/PrinterDriver.h"
#include "platform/print/SuiteWriters.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/Numbers.h"
#include "platform/runtime/SystemErrorText.h"
#include "platform/ui/Ui.h"

#include <QDir>
#include <QFileInfo>

#include <memory>
#include <optional>

namespace output {

namespace direct_plot {

const QString kSheetTitle = QStringLiteral("Blattformat DIN A0 bis DIN A4");

// A row of the DIN sheet table.
struct DinSheet {
    int row;           // 0 for DIN A0 … 4 for DIN A4
    int shortSide, longSide;
};

// Sizes in millimetres. The position must equal the row, because sheetOfCode uses its result as an
// index.
constexpr DinSheet kSheets[] = {{0, 841, 1189}, {1, 594, 841}, {2, 420, 594}, {3, 297, 420}, {4, 210, 297}};

// The row of a sheet size code 28 to 37.
const DinSheet& sheetOfCode(int code)
{
    // Two neighbouring codes share a size: 37 and 36 give 0 (DIN A0), 31 and 30 give 3 (DIN A3),
    // 29 and 28 give 4. Code 27 would give 5, past the end, so callers turn away codes outside 28
    // to 37 first.
    return kSheets[(37 - code) / 2];
}

// Tells that the sheet is not printed here; false.
bool refuse(BrenvikState& state, const QString& title, const QString& text)
{
    // The constant false lets a caller show the box and leave in one statement.
    state.ui->inform(title, text, ui::Icon::Warning);
    return false;
}

// The printers: the state's own, else the system's.
print::PrinterDriver& printersOf(BrenvikState& state, std::unique_ptr<print::PrinterDriver>& own)
{
    // The new driver is owned by the caller's pointer, which must live as long as the returned
    // reference is used.
    if (state.printerDriver != nullptr)
        return *state.printerDriver;
    own = std::make_unique<print::QtPrinterDriver>();
    return *own;
}

// The printer for a sheet row: the chosen one, or the assignment by colour.
QString printerFor(const BrenvikState& state, const QString& chosen, int row, bool allBlack)
{
    // Any name other than the search entry, compared without regard to case, is taken as it
    // stands. The assignments hold rows 0 to 4 for colour and the same rows from 5 on for black:
    // DIN A2 all in black reads entry 2 + 5 = 7.
    if (chosen.toUpper() != kFindPrinter.toUpper())
        return chosen;
    return state.AssignedPrinters[static_cast<size_t>(allBlack ? row + 5 : row)];
}

// Tells that a CAD version before 12 plots nothing; true then.
bool oldVersionRefused(BrenvikState& state)
{
    if (state.SolidEdgeVersion >= 12)
        return false;
    const QString version = QString::number(state.SolidEdgeVersion);
    // The false from refuse is dropped, as true is the signal to stop here.
    refuse(state, QStringLiteral("Solid Edge Version ") + version,
           QStringLiteral("Die Solid Edge Version ") + version + QStringLiteral(" wird nicht unterstützt."));
    return true;
}

// Just 1 is upright; every other value counts as landscape.
QString orientationWord(int orientation)
{
    return orientation == 1 ? QStringLiteral("Hochformat") : QStringLiteral("Querformat");
}

// The plot on the suite's PDF writer: a PDF file of the sheet's DIN page, told with its path.
bool plotOnSuiteWriter(BrenvikState& state, cad::Document& drawing, const QString& printer, const DinSheet& sheet,
                       int orientation, const QString& scaleText, bool allBlack)
{
    // An unreadable scale throws before anything is plotted; PlotDrawingDirect catches it.
    const std::optional<double> scale = runtime::parseNumber(scaleText);
    if (!scale)
        throw runtime::Error(13, QStringLiteral("Brenvik"), QStringLiteral("Typen unverträglich"));
    if (oldVersionRefused(state))
        return false;
    cad::PrintJob job;
    job.printer = printer;
    job.orientation = orientation;
    job.scale = *scale;
    job.black = allBlack;
    // The writer gets its page as a size, so this path needs no paper code from the printer. The
    // last argument is true for landscape.
    job.pagePoints = output::PdfWriterPage(sheet.shortSide, sheet.longSide, orientation != 1);
    // Beside the drawing, in the folder of the user's own session.
    const os::OutputFolder beside = os::OutputFolder::atRoot(QFileInfo(drawing.fullName()).absolutePath());
    const output::WriterPlot plot = output::PlotOnPdfWriter(drawing, drawing.fullName(), beside, job);
    if (plot.outcome == output::WriterPlotOutcome::PrintFailed)
        return refuse(state, QStringLiteral("Keine Plotausgabe"),
                      QStringLiteral("Die Ausgabe auf den Drucker ") + printer + QStringLiteral(" ergab einen Fehler!"));
    // The two failures have different texts: a failed print names the printer, while a file that
    // could not be placed is told with its path and cause.
    if (plot.outcome == output::WriterPlotOutcome::NotPlaced)
        return refuse(state, QStringLiteral("Fehler bei Ausgabe auf PDFWriter"),
                      QDir::toNativeSeparators(plot.file) + QStringLiteral("\r\n\r\n")
                          + runtime::withCause(QStringLiteral("Die Ausgabe auf den PDFWriter ergab einen Fehler!"), plot.error)
                          + QStringLiteral("\r\n\r\nEs wurde keine Datei erstellt."));
    state.ui->inform(QStringLiteral("Plotausgabe"),
                     QStringLiteral("Die Zeichnung wird auf dem Drucker '") + printer
                         + QStringLiteral("'\r\nin der Papiergrösse 'DIN A") + QString::number(sheet.row)
                         + QStringLiteral("' im '") + orientationWord(orientation) + QStringLiteral("' ausgegeben!\r\n\r\n")
                         + QDir::toNativeSeparators(plot.file),
                     ui::Icon::Warning);
    return true;
}

// Returns true only once the print call has come back without an exception. A wrong document type,
// a missing CAD application and unreadable numbers throw instead of returning false.
bool plotSteps(BrenvikState& state, QWidget* window, const DirectPlotPage& page)
{
    ui::Ui& ui = *state.ui;
    if (!state.SEApplication)
        throw runtime::Error(91, QStringLiteral("Brenvik"), QStringLiteral("Objektvariable nicht festgelegt"));
    std::shared_ptr<cad::Document> drawing = state.SEApplication->activeDocument();
    if (drawing->type() != cad::DocumentType::Draft)
        throw runtime::Error(13, QStringLiteral("Brenvik"), QStringLiteral("Typen unverträglich"));

    QString printer = page.printer;
    // Takes this computer's own name off a network path: on R1, "\\\\R1\\Plotter" has its next
    // backslash at 4, the part between is "R1", and "Plotter" remains. A search result of -1 or 2
    // means no or an empty computer name and leaves the text alone.
    if (printer.startsWith(QStringLiteral("\\\\"))) {
        const qsizetype end = printer.indexOf(QLatin1Char('\\'), 2);
        if (end > 2 && printer.mid(2, end - 2).compare(state.ComputerName, Qt::CaseInsensitive) == 0)
            printer = printer.mid(end + 1);
    }

    records::DrawingFrameCaptions captions;
    records::SheetSize sheet;
    const bool sheetFound = records::DetectSheetSize(*drawing, state.SheetInfoText, captions, sheet);
    // Comes before the check, so the captions found are shown even when the sheet size is not.
    records::ShowDrawingFrameCaptions(state, captions);
    if (!sheetFound)
        return refuse(state, kSheetTitle, QStringLiteral("Das Papierformat der Zeichnung konnte nicht festgestellt werden!"));

    int orientation = sheet.orientation;
    bool freeOrientation = true;
    bool rotated = false;
    // Choice 1 or 2 fixes the orientation; any other value keeps the sheet's own and leaves the
    // lookup free. With a sheet of orientation 2 and choice 1, orientation becomes 1 and rotated
    // true.
    if (page.orientationChoice == 1 || page.orientationChoice == 2) {
        orientation = page.orientationChoice;
        rotated = orientation != sheet.orientation;
        freeOrientation = false;
    }

    // Declared outside both branches, so a driver created for the lookup lives to the end of the
    // function.
    std::unique_ptr<print::PrinterDriver> own;
    int16_t paperCode = 0;
    QString paperName;
    const bool asSheet = page.paper == u"Wie in Solid Edge";
    if (!asSheet) {
        // Six characters are enough for the size: "DIN A3 quer" becomes "DIN A3", which the loop
        // matches with row 3.
        const QString din = page.paper.left(6).toUpper();
        if (din == u"DIN A5")
            return refuse(state, kSheetTitle, QStringLiteral("Die Papiergrösse DIN A5 wird nicht unterstützt!"));
        const DinSheet* chosen = nullptr;
        for (const DinSheet& row : kSheets)
            if (din == QStringLiteral("DIN A") + QString::number(row.row))
                chosen = &row;
        if (chosen == nullptr)
            return refuse(state, kSheetTitle,
                          QStringLiteral("Die Papiergrösse ") + page.paper + QStringLiteral(" ist kein DIN-Format!"));
        // The printer can be settled only now, because the assignment depends on the row.
        printer = printerFor(state, printer, chosen->row, page.allBlack);
        if (print::isPdfWriter(printer))
            return plotOnSuiteWriter(state, *drawing, printer, *chosen, orientation, page.scale, page.allBlack);
        paperCode = static_cast<int16_t>(orderfiles::ResolvePrinterPaperSize(
            ui, state.MainWindow, printersOf(state, own), state.ComputerName, printer, chosen->shortSide,
            chosen->longSide, orientation, freeOrientation, rotated, true, paperName));
        // Replaces whatever name the lookup gave by the chosen size; in the other branch the
        // lookup's name is kept for the closing message.
        paperName = QStringLiteral("DIN A") + QString::number(chosen->row);
    } else {
        const int code = sheet.SheetSizeCode;
        // Both checks must precede sheetOfCode, which is valid from 28 on. Codes 26 and 27 get
        // their own text as DIN A5.
        if (code < 26 || code > 37)
            return refuse(state, kSheetTitle,
                          QStringLiteral("Die Papiergrösse ") + QString::number(code) + QStringLiteral(" ist kein DIN-Format"));
        if (code < 28)
            return refuse(state, kSheetTitle, QStringLiteral("Die Papiergrösse DIN A5 wird nicht unterstützt!"));
        const DinSheet& row = sheetOfCode(code);
        printer = printerFor(state, printer, row.row, page.allBlack);
        if (print::isPdfWriter(printer))
            return plotOnSuiteWriter(state, *drawing, printer, row, orientation, page.scale, page.allBlack);
        paperCode = static_cast<int16_t>(orderfiles::ResolvePrinterPaperSize(
            ui, state.MainWindow, printersOf(state, own), state.ComputerName, printer, row.shortSide, row.longSide,
            orientation, freeOrientation, rotated, false, paperName));
    }

    // Read before the paper code is judged, so an unreadable number is reported as an error even
    // when no paper was found.
    const std::optional<int16_t> copies = runtime::textToInt16(page.copies);
    const std::optional<double> scale = runtime::parseNumber(page.scale);
    if (!copies || !scale)
        throw runtime::Error(13, QStringLiteral("Brenvik"), QStringLiteral("Typen unverträglich"));
    const QString orientationName = orientationWord(orientation);

    // A negative code ends the plot without a box from here, 0 is told as no suitable paper, and a
    // positive code is printed with.
    if (paperCode < 0)
        return false;
    if (paperCode == 0) {
        if (!asSheet)
            return refuse(state, QStringLiteral("Drucker für Papiergrösse  ") + page.paper,
                          QStringLiteral("Der Drucker '") + printer + QStringLiteral("' unterstützt nicht\r\ndie Papiergrösse '")
                              + page.paper + QStringLiteral("' im '") + orientationName
                              + QStringLiteral("'!\r\n\r\nEs erfolgt keine Druckausgabe."));
        return refuse(state, QStringLiteral("Keine Lösung für Druckaufgabe"),
                      QStringLiteral("Es konnte mit dem Drucker '") + printer
                          + QStringLiteral("' keine Lösung für die Druckaufgabe\r\nim '") + orientationName
                          + QStringLiteral("' gefunden werden!\r\n\r\nEs erfolgt keine Druckausgabe.\r\n\r\n"
                                           "Mögliche Ursache:\r\n- Kein DIN A0- bis DIN A4-Format"));
    }
    // Asked last, so a missing paper is told before an unsupported version.
    if (oldVersionRefused(state))
        return false;
    cad::PrintJob job;
    job.printer = printer;
    job.copies = *copies;
    job.orientation = orientation;
    job.paperSize = paperCode;
    job.scale = *scale;
    job.black = page.allBlack;
    try {
        // A failed print becomes a box naming the printer and does not reach the general report in
        // PlotDrawingDirect.
        drawing->print(job);
    } catch (const std::exception&) {
        return refuse(state, QStringLiteral("Keine Plotausgabe"),
                      QStringLiteral("Die Ausgabe auf den Drucker ") + printer + QStringLiteral(" ergab einen Fehler!"));
    }
    ui.inform(QStringLiteral("Plotausgabe"),
              QStringLiteral("Die Zeichnung wird auf dem Drucker '") + printer + QStringLiteral("'\r\nin der Papiergrösse '")
                  + paperName + QStringLiteral("' im '") + orientationName
                  + QStringLiteral("' ausgegeben!\r\n\r\n(Die Nummer der Papersize ist = ") + QString::number(paperCode)
                  + QLatin1Char(')'),
              ui::Icon::Warning);
    Q_UNUSED(window);
    return true;
}

}  // namespace direct_plot

// Turns every standard exception from the steps into one report and false. A false from a refusal
// passes through without a second message.
bool PlotDrawingDirect(BrenvikState& state, QWidget* window, const DirectPlotPage& page)
{
    try {
        return direct_plot::plotSteps(state, window, page);
    } catch (const std::exception& caught) {
        startup::reportFailure(*state.ui, window, QStringLiteral("Plot direkt erstellen"),
                               QStringLiteral("Fehler bei der Plotter/Drucker-Ausgabe!"), caught);
        return false;
    }
}

// Finds the printer's paper code for a sheet code. A code outside 28 to 37 is told and gives 0; an
// exception gives 0 without a box, so 0 alone does not tell the caller the reason. Code 30, for
// example, looks up 297 by 420.
int16_t CheckDinSheetSize(BrenvikState& state, QWidget* window, int sheetCode, const QString& printer,
                          int orientation, QString& paperText)
{
    using namespace direct_plot;
    try {
        if (sheetCode < 26 || sheetCode > 37) {
            refuse(state, kSheetTitle,
                   QStringLiteral("Die Papiergrösse ") + QString::number(sheetCode) + QStringLiteral(" ist kein DIN-Format"));
            return 0;
        }
        if (sheetCode < 28) {
            refuse(state, kSheetTitle, QStringLiteral("Die Papiergrösse DIN A5 wird nicht unterstützt!"));
            return 0;
        }
        const DinSheet& row = sheetOfCode(sheetCode);
        std::unique_ptr<print::PrinterDriver> own;
        // A working copy for the lookup; its value is not read afterwards, and the caller gets
        // just the code and paperText.
        int turned = orientation;
        return static_cast<int16_t>(orderfiles::ResolvePrinterPaperSize(
            *state.ui, window, printersOf(state, own), state.ComputerName, printer, row.shortSide, row.longSide, turned,
            true, false, false, paperText));
    } catch (const std::exception&) {
        return 0;
    }
}

}  // namespace output
