/*
 * Turns what the file page and the plot page hold into offline orders and passes them to
 * orders::WriteOfflineOrder. Both paths build a request with one plot row, take the order context
 * and settings from BrenvikState, and hand back the writer's result. An exception on the way ends
 * in a warning box and a default result. The file order first asks about the local order
 * directory; the plot order does not.
 */
#include "brenvik/output/OfflineOutputOrders.h"

#include "brenvik/orderfiles/BrenvikOrderContext.h"
#include "brenvik/startup/BrenvikState.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/Numbers.h"
#include "platform/ui/Ui.h"

#include <QDir>

namespace output {

namespace offline_output_orders {

// The number a page's text means; a text that is none fails as the Parts' type mismatch.
double numberOf(const QString& text)
{
    // Keeps an unreadable scale from becoming 0 in an order: the error leaves the row unbuilt.
    const std::optional<double> number = runtime::parseNumber(text);
    if (!number)
        throw runtime::Error(13, QStringLiteral("Brenvik"), QStringLiteral("Typen unverträglich"));
    return *number;
}

int16_t int16Of(const QString& text)
{
    // Used for resolution, copies and rank, which must fit 16 bits.
    const std::optional<int16_t> number = runtime::textToInt16(text);
    if (!number)
        throw runtime::Error(13, QStringLiteral("Brenvik"), QStringLiteral("Typen unverträglich"));
    return *number;
}

// The question of the local order directory: true to go on.
bool goOnLocally(BrenvikState& state, const QString& title)
{
    // The box opens just when local orders are on; otherwise the order goes on without a question.
    return !state.LocalOrdersOn
           || state.ui->askYesNo(title, QDir::toNativeSeparators(state.OfflineDispatchFolder)
                                            + QStringLiteral("\r\n\r\nEs ist das 'Lokale Auftragsverzeichnis' "
                                                             "eingestellt!\r\n\r\nMöchten Sie fortfahren?"));
}

}  // namespace offline_output_orders

// The values are matched by position, so their order here must follow the fields of
// orders::OfflineSettings.
orders::OfflineSettings OfflineSettingsOf(const BrenvikState& state)
{
    return {state.OfflinePlotProgram, state.AssignedPrinters, state.PrinterAssignmentComplete,
            state.PdfOfflineWriterName, state.TiffOfflineDriverName};
}

orders::OfflineOrderResult WriteOfflinePdfTiffOrder(BrenvikState& state, QWidget* window, const FileOrderPage& page)
{
    using namespace offline_output_orders;
    const QString word = page.tiff ? QStringLiteral("TIFF") : QStringLiteral("PDF");
    try {
        // A "no" returns the same default result as a failure, but without a box.
        if (!goOnLocally(state, QStringLiteral("Lokales Auftragsverzeichnis?")))
            return {};
        orders::OfflineOrderRequest request;
        request.kind = page.tiff ? orders::OfflineKind::WorkbenchTiff : orders::OfflineKind::Pdf;
        request.storagePlace = page.storagePlace;
        request.landscape = page.landscape;
        // Filled by position. The resolution takes the place where a plot order puts its copies,
        // and the colour is fixed. Texts are converted here, so a scale such as "abc" fails before
        // WriteOfflineOrder is reached.
        request.plotRows = {{page.nameOption, page.printer, page.paper, QStringLiteral("In Farbe"),
                             int16Of(page.resolution), page.orientation, numberOf(page.scale), int16Of(page.rank),
                             page.drawing, page.folder}};
        orders::OrderContext context = orderfiles::orderContext(state);
        context.focusWindow = window;
        return orders::WriteOfflineOrder(context, OfflineSettingsOf(state), request);
    } catch (const std::exception&) {
        // The caught cause is not shown; the box names just the format, with word filling both
        // places of %1.
        state.ui->inform(QStringLiteral("Als ") + word + QStringLiteral(" speichern"),
                         QStringLiteral("Es kann keine %1-Datei/%1-Auftrag erstellt werden!").arg(word),
                         ui::Icon::Warning);
        return {};
    }
}

orders::OfflineOrderResult WritePlotOrder(BrenvikState& state, QWidget* window, const PlotOrderPage& page)
{
    using namespace offline_output_orders;
    try {
        orders::OfflineOrderRequest request;
        // The dispatch setting decides the kind alone; the row below is built the same way for
        // both.
        request.kind = state.PlotWithDispatch ? orders::OfflineKind::PlotDispatch : orders::OfflineKind::Plot;
        request.recipient = page.recipient;
        request.landscape = page.landscape;
        // Same positions as in the file order: "(0)" stands where that has the page's name option,
        // and the last field, the folder there, stays empty.
        request.plotRows = {{QStringLiteral("(0)"), page.printer, page.paper,
                             page.allBlack ? QStringLiteral("Schwarz") : QStringLiteral("In Farbe"),
                             int16Of(page.copies), page.orientation, numberOf(page.scale), int16Of(page.rank),
                             page.drawing, QString()}};
        orders::OrderContext context = orderfiles::orderContext(state);
        context.focusWindow = window;
        return orders::WriteOfflineOrder(context, OfflineSettingsOf(state), request);
    } catch (const std::exception&) {
        // The busy display is ended before the box, which waits for the user.
        state.ui->setBusy(false);
        state.ui->inform(
            QStringLiteral("Eintragen in 'KVplotDraft'Datum'Uhrzeit'.sep'"),
            QStringLiteral("Fehler beim Eintragen in 'KVplotDraft'Datum'Uhrzeit'.sep'!\r\n\r\nMögliche Ursache:\r\n"
                           "- Der Pfadname zum Versand- u. Plotverzeichnis ist falsch eingetragen!\r\n"
                           "  Eintrag steht in der Tabelle 'Ini' der Datenbank.\r\n  Eintrag erfolgt in der Form:\r\n"
                           "  Feld1 = !KV_Ini\r\n  Feld2 = Plot\r\n  Feld3 = Pfadname\r\n"
                           "  Feld5 = z.B.: W:\\VersandPlotDateien\r\n"
                           "  Die Zwischendatei für den Versand-/Plotauftrag konnte nicht gelöscht werden."),
            ui::Icon::Warning);
        return {};
    }
}

}  // namespace output
