/*
 * Turns the included rows of the report into one offline order. CmPlotauftragClick first lets
 * orderAllowed refuse or ask, then collectRows copies the rows into a request, and the request
 * goes with the printer and writer settings to orders::WriteOfflineOrder. The task word in
 * state.BomDrawingTask picks the order kind while the window is in drawing mode; otherwise the
 * kind is Export. The checks must run first, because the later steps use the report and the order
 * kind without testing them again.
 */
#include "brenvik/bomoutput/BomOfflineOrder.h"

#include "brenvik/bom/frmReportBOM.h"
#include "brenvik/orderfiles/BrenvikOrderContext.h"
#include "brenvik/startup/BrenvikState.h"
#include "common/orders/OfflineOrder.h"
#include "common/startup/Failure.h"
#include "platform/db/Recordset.h"
#include "platform/runtime/Numbers.h"
#include "platform/ui/Ui.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

#include <optional>

namespace bomoutput {

namespace bomofflineorder {

// The order kind of a task word with drawings; none for a word outside the five.
std::optional<orders::OfflineKind> kindOfTask(const QString& task)
{
    // The comparison is exact, including case: "Plot" gives a kind, "plot" gives none and is
    // refused by orderAllowed.
    if (task == QStringLiteral("Plot"))
        return orders::OfflineKind::Plot;
    if (task == QStringLiteral("PlotSendTo"))
        return orders::OfflineKind::PlotDispatch;
    if (task == QStringLiteral("PDF"))
        return orders::OfflineKind::Pdf;
    if (task == QStringLiteral("TIFF"))
        return orders::OfflineKind::Tiff;
    if (task == QStringLiteral("Export"))
        return orders::OfflineKind::Export;
    return std::nullopt;
}

// Only tells the user; the caller still has to return false to stop the order.
void refuse(BrenvikState& state, const QString& title, const QString& text)
{
    state.ui->inform(title, text, ui::Icon::Warning);
}

const QString kQuandorOnly = QStringLiteral("Es muss bei 'Offline-Plotten' die Option 'Quandor' eingestellt sein!\r\n"
                                            "(Einstellung wird in der 'Startseite' vorgenommen)");

// The checks before anything is written; false after a refusal.
bool orderAllowed(BrenvikState& state, const frmReportBOM& window, bool drawings, bool drucklan)
{
    // The pointer is tested before the count, and collectRows later relies on it being set.
    if (!window.BomReportRows || window.BomReportRows->recordCount() == 0) {
        refuse(state, QStringLiteral("Offline-Aufträge"), QStringLiteral("Die Stückliste ist leer!"));
        return false;
    }
    // Without drawings the task word plays no part here: the order is always a translation, so the
    // offline program alone decides.
    if (!drawings) {
        if (drucklan)
            refuse(state, QStringLiteral("Offline übersetzen von Zeichnungen"), kQuandorOnly);
        return !drucklan;
    }
    const QString& task = state.BomDrawingTask;
    // Plot and PlotSendTo are decided before the Drucklan test further down, so both programs may
    // take them. With an empty send type the question is skipped; after a "No" the click ends
    // without another box.
    if (task == QStringLiteral("Plot")) {
        return window.CBSendType->currentText().isEmpty()
               || state.ui->askYesNo(QStringLiteral("Plotauftrag als 'Inhaus'-Auftrag erstellen?"),
                                     QStringLiteral("Der Plotauftrag wird als 'Inhaus'-Auftrag erstellt!\r\n\r\n"
                                                    "Möchten Sie fortfahren?"));
    }
    if (task == QStringLiteral("PlotSendTo")) {
        if (!window.CBPlotSendTo[1]->currentText().isEmpty())
            return true;
        refuse(state, QStringLiteral("Versandauftrag"), QStringLiteral("'Versenden an' ist nicht ausgewählt!"));
        return false;
    }
    // An unknown word falls into the last title too, but it is refused before the title is used.
    const char* const quandorOnlyTitle = task == QStringLiteral("PDF")    ? "PDF-Format Offline erstellen"
                                         : task == QStringLiteral("TIFF") ? "Offline Vertiffen von Zeichnungen"
                                                                          : "Offline übersetzen von Zeichnungen";
    // Stands before the Drucklan test so that an unknown word gets its own box under either
    // program. It also guarantees that kindOfTask has a value when CmPlotauftragClick dereferences
    // it.
    if (!kindOfTask(task)) {
        refuse(state, QStringLiteral("Auftragsart"), QStringLiteral("Flasche Auftragsart!"));
        return false;
    }
    if (drucklan) {
        refuse(state, QString::fromUtf8(quandorOnlyTitle), kQuandorOnly);
        return false;
    }
    // Only 0 is refused here. The place is read for PDF orders alone, so the other tasks pass with
    // 0.
    if (task == QStringLiteral("PDF") && state.PdfStorageLocation == 0) {
        refuse(state, QStringLiteral("Speicherort der PDF-Datei"),
               QStringLiteral("Es muss ein Speicherort definiert sein!\r\n\r\n"
                              "Speichort-Nr. 1 = Speichern in das Verzeichnis der Solid Edge-Zeichnung.\r\n"
                              "Speichort-Nr. 2 = Speichern in das PDF-Verzeichnis.\r\n"
                              "Speichort-Nr. 3 = Speichern in das Verzeichnis der Zeichnung u. PDF-Verzeichnis."));
        return false;
    }
    return true;
}

// Text that yields no number counts as rank 0 and does not stop the order.
int wholeNumber(const QComboBox& box)
{
    return runtime::textToInt16(box.currentText()).value_or(0);
}

// The rows of the order: the included drawings (or, without drawings, models) in report order.
void collectRows(BrenvikState& state, const frmReportBOM& window, bool drawings, orders::OfflineOrderRequest& request)
{
    // The rows are read by index: the walk leaves the report's current row (the grid's
    // chosen one) alone until the end.
    db::Recordset& rows = *window.BomReportRows;
    int read = 0;
    // Reads a field of the row that read points to; read is captured by reference, so the helper
    // follows the loop. A field the report lacks reads as empty text, which makes the loop skip
    // the row if it is the path or the include field.
    const auto text = [&rows, &read](const char* field) {
        const int index = rows.fieldIndex(QString::fromUtf8(field));
        return index < 0 ? QString() : rows.valueAt(read, index).toString();
    };
    // Goes into PDF rows and job rows; plot rows carry "(0)" instead.
    const QString naming = window.OpFormatName[0]->isChecked() ? QStringLiteral("(1)") : QStringLiteral("(2)");
    const bool plotKind = request.kind == orders::OfflineKind::Plot || request.kind == orders::OfflineKind::PlotDispatch;
    const bool pdf = request.kind == orders::OfflineKind::Pdf;
    // The rank comes from box 2 for a plot dispatch and from box 0 for a plot. PDF, TIFF and
    // export rows use box 1, read next.
    const int plotRank = wholeNumber(*window.CbPlotRang[request.kind == orders::OfflineKind::PlotDispatch ? 2 : 0]);
    const int offlineRank = wholeNumber(*window.CbPlotRang[1]);
    // Used by job rows only. A TIFF order with 300 in box 5 gives "Punkte pro Zoll = 300".
    const QString job = request.kind == orders::OfflineKind::Tiff
                            ? QStringLiteral("Punkte pro Zoll = ") + window.CbPlotDaten[5]->currentText()
                            : QStringLiteral("Export-Format = ") + window.CbPlotDaten[4]->currentText();
    // In drawing mode this is true at once. If it is false, the loop below does not run and the
    // request goes on without rows.
    const bool withEntries = drawings || state.BomAssemblyTask == QStringLiteral("Export")
                             || state.BomDrawingTask == QStringLiteral("TIFF")
                             || state.BomDrawingTask == QStringLiteral("Export");
    // Stays set until after moveFirst, because that call changes the report's current row.
    state.BomRowEventsSuppressed = true;
    try {
        for (read = 0; withEntries && read < rows.recordCount(); ++read) {
            // Drawing mode decides both fields: filenameDraft with IncludeDraw, or filename with
            // Include. A row needs a path and exactly "Ja" to be taken.
            const QString path = text(drawings ? "filenameDraft" : "filename");
            if (path.isEmpty() || text(drawings ? "IncludeDraw" : "Include") != QStringLiteral("Ja"))
                continue;
            // Plot, plot dispatch and PDF fill plotRows with the row's printer fields; TIFF and
            // export fill jobRows with the shared job text.
            if (plotKind || pdf) {
                orders::PlotRow row;
                row.format = pdf ? naming : QStringLiteral("(0)");
                row.printer = text("Printer");
                row.paper = text("PaperSize");
                row.colour = text("ColorMode");
                // A copy count or scale that cannot be read becomes 0, and the row is still
                // listed.
                row.copies = runtime::textToInt16(text("NumCopies")).value_or(0);
                row.orientation = text("Orientation");
                row.scale = runtime::parseNumber(text("PlotScale")).value_or(0.0);
                row.rank = pdf ? offlineRank : plotRank;
                row.path = path;
                row.outputFolder = pdf ? window.TxtFolderPDF->text() : QString();
                request.plotRows.append(row);
            } else {
                request.jobRows.append({naming, job, offlineRank, path});
            }
        }
        rows.moveFirst();
    } catch (...) {
        // Cleared before the exception travels on to CmPlotauftragClick, so a failed walk does not
        // leave row events switched off.
        state.BomRowEventsSuppressed = false;
        throw;
    }
    state.BomRowEventsSuppressed = false;
}

}  // namespace bomofflineorder

void CmPlotauftragClick(BrenvikState& state, frmReportBOM& window, int index)
{
    using namespace bomofflineorder;
    const bool drawings = window.drawingMode();
    // Upper-casing makes "drucklan" and "Drucklan" the same program.
    const bool drucklan = state.OfflinePlotProgram.toUpper() == QStringLiteral("DRUCKLAN");
    if (!orderAllowed(state, window, drawings, drucklan))
        return;
    try {
        orders::OfflineOrderRequest request;
        request.origin = orders::OrderOrigin::Report;
        // Dereferencing is valid because orderAllowed has already refused unknown words in drawing
        // mode.
        request.kind = drawings ? *kindOfTask(state.BomDrawingTask) : orders::OfflineKind::Export;
        // Kinds other than PDF carry 0, whatever the user has set.
        request.storagePlace = request.kind == orders::OfflineKind::Pdf ? state.PdfStorageLocation : 0;
        request.recipient = window.CBPlotSendTo[1]->currentText();
        // The layout boxes are numbered one above the buttons: button 0 reads box 1, button 2
        // reads box 3.
        request.landscape = window.ChQuerformat[size_t(index) + 1]->isChecked();
        request.middleHeading = state.BomDrawingTask == QStringLiteral("TIFF") ? QStringLiteral("Auflösung")
                                                                              : QStringLiteral("Export-Format");
        collectRows(state, window, drawings, request);
        orders::OfflineSettings settings;
        settings.OfflinePlotProgram = state.OfflinePlotProgram;
        settings.AssignedPrinters = state.AssignedPrinters;
        settings.PrinterAssignmentComplete = state.PrinterAssignmentComplete;
        settings.PdfOfflineWriterName = state.PdfOfflineWriterName;
        settings.TiffOfflineDriverName = state.TiffOfflineDriverName;
        orders::OrderContext context = orderfiles::orderContext(state);
        orders::WriteOfflineOrder(context, settings, request);
    } catch (const std::exception& caught) {
        // Failures while gathering the rows and while writing the order end in this one box; the
        // checks above run outside the try.
        startup::reportFailure(*state.ui, nullptr, QStringLiteral("Fehler beim Eintragen in Auftragsdatei"),
                               QStringLiteral("Fehler beim Eintragen in Auftragsdatei!\r\n\r\nMögliche Ursache:\r\n"
                                              "- Der Pfadname zum Versand- u. Plotverzeichnis ist falsch eingetragen!\r\n"
                                              "  Eintrag steht in der Tabelle 'Ini' der Datenbank.\r\n"
                                              "  Eintrag erfolgt in der Form:\r\n  Feld1 = !KV_Ini\r\n  Feld2 = Plot\r\n"
                                              "  Feld3 = Pfadname\r\n  Feld5 = z.B.: C:\\VersandPlotDateien\r\n"
                                              "- Die Zwischendatei für den Versand-/Plot-/TIFF-Auftrag konnte nicht "
                                              "gelöscht werden."),
                               caught);
    }
}

}  // namespace bomoutput
