// The plot list's offline order: the checks of list, panel and settings, the rows with
// their plot data or jobs, then the shared order writer with the finder's texts and the
// check dialog's "Ausgangsdaten".

#include "tormida/plotlist/OrderPanel.h"

#include "common/orders/OfflineOrder.h"
#include "common/orders/OrderContext.h"
#include "common/orders/ProtocolTable.h"
#include "common/output/DriverNames.h"
#include "common/startup/Failure.h"
#include "platform/db/Recordset.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/Numbers.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/Ui.h"
#include "tormida/startup/TormidaState.h"

#include <QAbstractItemModel>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTableView>

namespace plotlist {

namespace plotlistorder {

// Shown for PDF, TIFF and export orders as well as for every model order when the offline program
// is DRUCKLAN.
const QString kQuandorOnly = QStringLiteral(
    "Es muss bei 'Offline-Plotten' die Option 'Quandor' eingestellt sein!\r\n"
    "(Einstellung wird in der 'Startseite' vorgenommen)");
const QString kRecommendation = QStringLiteral(
    "\r\n\r\nEmpfehlung:\r\nLöschen Sie die Zeile und fügen Sie den Auftrag erneut\r\nzur Auftragsliste hinzu.");

// Only shows the message; the caller has to return by itself to stop the order.
void refuse(const TormidaState& state, const QString& title, const QString& text)
{
    state.ui->focus(state.MainWindow);
    state.ui->inform(title, text, ui::Icon::Warning);
}

// The whole number of a rank box; throws when it holds none.
int rankOf(const TormidaState& state, const QComboBox* box)
{
    // An empty box or other text throws here. WritePlotListOrder calls collectOrderRows, which
    // reads the rank, inside a try that reports the exception to the user.
    const std::optional<int16_t> rank = runtime::textToInt16(box->currentText());
    if (!rank)
        throw runtime::Error(13, state.ui->programName(), QStringLiteral("Typen unverträglich: ") + box->currentText());
    return *rank;
}

// The extract word of an extract kind.
QString extractWord(const QString& kind)
{
    // The words end in "/" because the caller appends the next part directly. A kind not listed,
    // an empty one included, gives "Stückliste/".
    if (kind == u"Struktur-Stckl.")
        return QStringLiteral("StckLstStruktur/");
    if (kind == u"Mengenübersicht")
        return QStringLiteral("StckLstMenge/");
    if (kind == u"Stckl.(erste Ebene)")
        return QStringLiteral("StckLstErsteEbene/");
    return QStringLiteral("Stückliste/");
}

// A plot row's fields in the order they are checked, with the drawing grid's column.
struct RequiredField {
    const char* field;
    int column;
    const char* message;
};
// The order decides which message comes first: a row with no plot data at all is refused for its
// missing printer.
constexpr std::array<RequiredField, 6> kRequiredFields{{
    {"Printer", 5, "Wert bei 'Plotter/Drucker' fehlt!"},
    {"PaperSize", 6, "Wert bei 'Papierformat' fehlt!"},
    {"ColorMode", 7, "Wert bei 'Farbe' fehlt!"},
    {"NumCopies", 8, "Wert bei 'Exemplare oder Resolution' fehlt!"},
    {"Orientation", 9, "Wert bei 'Orientierung' fehlt!"},
    {"Plotscale", 10, "Wert bei 'Skalierung' fehlt!"},
}};

bool fieldMissing(db::Recordset& list, const char* field)
{
    // For the two numbers 0 means missing, which is also what a work file holds for a row without
    // plot data. Comparing through QByteArrayView compares the characters, not the pointers.
    const QVariant value = list[QString::fromLatin1(field)].value();
    if (QByteArrayView(field) == "NumCopies" || QByteArrayView(field) == "Plotscale")
        return value.toDouble() == 0;
    return value.toString().isEmpty();
}

}  // namespace plotlistorder

// True for an empty list too; WritePlotListOrder has turned that case away before it asks.
bool OrderPanel::ListHasOnlyAssemblies()
{
    db::Recordset& list = *state_.PlotList;
    // Raised while the current row moves and lowered on every way out. The guard sets false, not
    // the former value, so a caller's own true would not outlast this call.
    PlotListBusy = true;
    const auto idle = qScopeGuard([this] { PlotListBusy = false; });
    bool assemblies = true;
    // Stops at the first path that does not end in "asm", in upper or lower case.
    for (list.moveFirst(); !list.eof() && assemblies; list.moveNext())
        assemblies = list[QStringLiteral("filename")].textOrEmpty().right(3).toLower() == u"asm";
    // The list is left on its first row, not on the one that was current before.
    if (list.recordCount() > 0)
        list.moveFirst();
    return assemblies;
}

// Sets the request's kind and what that kind needs besides the rows. False means that the order
// ends here, after a message or after the user's No. Plot and dispatch orders pass with DRUCKLAN
// as well; PDF, TIFF and export do not.
bool OrderPanel::checkDrawingOrder(orders::OfflineOrderRequest& request, bool drucklan)
{
    using namespace plotlistorder;
    const QString kind = state_.CurrentOrderKind;
    const bool plot = kind == u"Plot" || kind == u"PlotSendTo";
    // Stops just once while PrinterWarningGiven stays set: the next attempt skips this block and
    // goes on to the checks of its kind. The block matters only when the first box leaves the
    // choice of printer to the program.
    if (!PrinterWarningGiven && CbPlotDaten[0]->currentText().toUpper() == u"PLOTTER/DRUCKER ERMITTELN") {
        if (kind == u"PDF" && output::driverNotNamed(state_.PdfWriterName)) {
            PrinterWarningGiven = true;
            refuse(state_, QStringLiteral("Plotter/Drucker ermitteln"),
                   output::missingDriverText(output::Driver::PdfWriter, orders::Program::Tormida));
            return false;
        }
        if (plot && !state_.PrinterAssignmentComplete) {
            PrinterWarningGiven = true;
            refuse(state_, QStringLiteral("Plotter/Drucker ermitteln"),
                   QStringLiteral("Die Angaben zur Ermittlung eines passenden Plotters oder\r\nDruckers sind unvollständig!"
                                  "\r\n\r\nÜberprüfen Sie die Angaben in der Ini-Tabelle.\r\n"
                                  "'Keine Angabe' muss durch einen entsprechenden Printernamen ersetzt werden."));
            return false;
        }
    }
    if (kind == u"Plot") {
        request.kind = orders::OfflineKind::Plot;
        // A chosen send type has no effect on this kind, so the user must agree to an in-house
        // order; the answer is the result of the check.
        if (!CBSendType->currentText().isEmpty()) {
            state_.ui->focus(state_.MainWindow);
            return state_.ui->askYesNo(QStringLiteral("Plotauftrag"),
                                       QStringLiteral("Der Plotauftrag wird als 'Inhaus'-Auftrag erstellt!\r\n\r\n"
                                                      "Möchten Sie fortfahren?"));
        }
        return true;
    }
    if (kind == u"PlotSendTo") {
        request.kind = orders::OfflineKind::PlotDispatch;
        request.recipient = CBPlotSendTo[1]->currentText();
        // The request is already partly filled when this refuses, which does no harm because the
        // caller then drops it.
        if (request.recipient.isEmpty()) {
            refuse(state_, QStringLiteral("Versandauftrag"), QStringLiteral("'Versenden an' ist nicht ausgewählt!"));
            return false;
        }
        return true;
    }
    if (kind == u"PDF") {
        request.kind = orders::OfflineKind::Pdf;
        request.storagePlace = state_.PdfDefaults.StoragePlace;
        if (drucklan) {
            refuse(state_, QStringLiteral("PDF-Format Offline erstellen"), kQuandorOnly);
            return false;
        }
        // 0 stands for no place chosen; the message lists the numbers 1 to 3 that can be set.
        if (request.storagePlace == 0) {
            refuse(state_, QStringLiteral("Speicherort der PDF-Datei"),
                   QStringLiteral("Es muss ein Speicherort definiert sein!\r\n\r\n"
                                  "Speichort-Nr. 1 = Speichern in das Verzeichnis der Solid Edge-Zeichnung.\r\n"
                                  "Speichort-Nr. 2 = Speichern in das PDF-Verzeichnis.\r\n"
                                  "Speichort-Nr. 3 = Speichern in das Verzeichnis der Zeichnung u. PDF-Verzeichnis."));
            return false;
        }
        return true;
    }
    if (kind == u"TIFF" || kind == u"Export") {
        const bool tiff = kind == u"TIFF";
        request.kind = tiff ? orders::OfflineKind::Tiff : orders::OfflineKind::Export;
        if (drucklan) {
            refuse(state_, tiff ? QStringLiteral("Offline Vertiffen von Zeichnungen")
                                : QStringLiteral("Offline übersetzen von Zeichnungen"),
                   kQuandorOnly);
            return false;
        }
        return true;
    }
    // Reached by any kind not handled above, an empty one included.
    refuse(state_, QStringLiteral("Auftragsart"), QStringLiteral("Flasche Auftragsart!"));
    return false;
}

// Walks the whole list and gives each row either to plotRows, with its plot data, or to jobRows,
// with one job text shared by all. False means that a plot row lacks a value and the user has been
// told; rows gathered until then stay in the request, which the caller drops.
bool OrderPanel::collectOrderRows(orders::OfflineOrderRequest& request, bool models)
{
    using namespace plotlistorder;
    db::Recordset& list = *state_.PlotList;
    // The guard lowers the flag on the early return and when rankOf throws as well.
    PlotListBusy = true;
    const auto idle = qScopeGuard([this] { PlotListBusy = false; });
    const bool extracts = request.kind == orders::OfflineKind::Extract;
    // Read once, before the loop, so an unreadable rank ends the order before any row is taken;
    // the same rank goes to every row.
    const int rank = rankOf(state_, CbPlotDaten[extracts ? 8 : 6]);
    // Plot, dispatch and PDF orders need the plot data of each row. TIFF, export and extract
    // orders take just the path from it and are not checked for missing values.
    const bool plotRows = request.kind == orders::OfflineKind::Plot || request.kind == orders::OfflineKind::PlotDispatch
                          || request.kind == orders::OfflineKind::Pdf;
    const bool pdf = request.kind == orders::OfflineKind::Pdf;
    QString option = (extracts ? OpBOMName[0] : OpFormatName[0])->isChecked() ? QStringLiteral("(1)")
                                                                              : QStringLiteral("(2)");
    // An extract joins table type, kind word and the last two characters of box 9, as in
    // "Auszugsart = Excel/StckLstMenge/" followed by those two. A TIFF order with 300 in box 5
    // gives "Punkte pro Zoll = 300".
    QString job;
    if (extracts)
        job = QStringLiteral("Auszugsart = ")
              + (controls_.OpTabellenBOM[0]->isChecked() ? QStringLiteral("Excel/") : QStringLiteral("Text/"))
              + extractWord(CbPlotDaten[10]->currentText()) + CbPlotDaten[9]->currentText().right(2);
    else if (request.kind == orders::OfflineKind::Tiff)
        job = QStringLiteral("Punkte pro Zoll = ") + CbPlotDaten[5]->currentText();
    else
        job = QStringLiteral("Export-Format = ") + CbPlotDaten[2]->currentText();
    request.middleHeading = orders::FinderTiffHeading(state_.CurrentOrderKind, state_.CurrentModelOrderKind, models);

    for (list.moveFirst(); !list.eof(); list.moveNext()) {
        const QString path = list[QStringLiteral("filename")].textOrEmpty();
        if (!plotRows) {
            request.jobRows.append({option, job, rank, path});
            state_.OutputNameOption = option;
            continue;
        }
        // The first missing value of the first incomplete row ends the walk, so the user is told
        // of one gap at a time.
        for (const RequiredField& required : kRequiredFields) {
            if (!fieldMissing(list, required.field))
                continue;
            // The grid may have no model yet; then no cell is selected, but the message still
            // comes.
            QTableView* grid = controls_.DataGridPlot[1];
            if (grid->model())
                grid->setCurrentIndex(grid->model()->index(list.currentIndex(), required.column));
            scrollToColumn(required.column);
            // The advice to delete the row and add it again goes with every column but the
            // printer's.
            refuse(state_, QStringLiteral("Kein Wert vorhanden"),
                   QString::fromUtf8(required.message) + (required.column == 5 ? QString() : kRecommendation));
            return false;
        }
        // A PDF row carries the output name option and the PDF folder; a plot or dispatch row has
        // "(0)" and an empty folder in their place.
        request.plotRows.append({pdf ? state_.OutputNameOption : QStringLiteral("(0)"),
                                 list[QStringLiteral("Printer")].text(), list[QStringLiteral("PaperSize")].text(),
                                 list[QStringLiteral("ColorMode")].text(), list[QStringLiteral("NumCopies")].value().toInt(),
                                 list[QStringLiteral("Orientation")].text(),
                                 list[QStringLiteral("Plotscale")].value().toDouble(), rank, path,
                                 pdf ? controls_.TxtFolderPDF->text() : QString()});
    }
    // Reached only when all rows were taken. After a refusal the list stays on the incomplete row,
    // the one selected in the grid.
    list.moveFirst();
    return true;
}

// Runs the checks from cheap to costly: empty list, then kind and settings, then the rows. Nothing
// reaches the shared order writer until all of them have passed, so a refused order leaves only a
// message behind.
void OrderPanel::WritePlotListOrder()
{
    using namespace plotlistorder;
    db::Recordset& list = *state_.PlotList;
    if (list.recordCount() == 0) {
        refuse(state_, QStringLiteral("Offline-Aufträge"), QStringLiteral("Die Auftragstabelle ist leer!"));
        return;
    }
    // The boxes keep what they show: the order reads the printer choice from them.
    PlotListBusy = true;
    list.moveFirst();
    PlotListBusy = false;
    // The toolbar's state tells models from drawings. isHidden speaks of the toolbar itself,
    // whereas isVisible would also be false while a parent is not shown.
    const bool models = !controls_.ToolbarSEDok4->isHidden();
    const bool drucklan = state_.OfflinePlotProgram.toUpper() == u"DRUCKLAN";
    orders::OfflineOrderRequest request;
    request.origin = orders::OrderOrigin::PlotList;
    request.landscape = ChQuerformat[1]->isChecked();
    if (models) {
        const bool extracts = state_.CurrentModelOrderKind == u"BOM";
        // The list is walked only for an extract, as && stops at the first false. This check comes
        // before the one for DRUCKLAN, so with both at fault the user hears of the assemblies
        // first.
        if (extracts && !ListHasOnlyAssemblies()) {
            refuse(state_, QStringLiteral("Nur Baugruppen"),
                   QStringLiteral("Die Liste der Aufträge darf nur Baugruppen enthalten!"));
            return;
        }
        if (drucklan) {
            refuse(state_, QStringLiteral("Offline übersetzen von Zeichnungen"), kQuandorOnly);
            return;
        }
        // Model orders know only these two kinds: anything but "BOM" becomes an export.
        request.kind = extracts ? orders::OfflineKind::Extract : orders::OfflineKind::Export;
    } else if (!checkDrawingOrder(request, drucklan)) {
        return;
    }
    // Covers the gathering of the rows alone; an exception from the checks above or from the order
    // writer below is not caught here.
    try {
        if (!collectOrderRows(request, models))
            return;
    } catch (const std::exception& caught) {
        startup::reportFailure(*state_.ui, state_.MainWindow, QStringLiteral("Offline-Auftrag"),
                               QStringLiteral("Fehler beim Erstellen eines Offline-Auftrags!"), caught);
        return;
    }
    // The function captures this panel, so the request must not be used after the panel is gone.
    request.deleteSourceData = [this] { DeletePlotListFiles(); };
    // PrinterAssignmentComplete can still be false at this point, since checkDrawingOrder stops
    // for it only until the warning has been given.
    const orders::OfflineSettings settings{state_.OfflinePlotProgram, state_.PrinterAssignment,
                                           state_.PrinterAssignmentComplete, state_.PdfWriterName, QString()};
    orders::OrderContext context = orderContext();
    orders::WriteOfflineOrder(context, settings, request);
}

}  // namespace plotlist
