#include "brenvik/startup/PrinterSettings.h"

#include "brenvik/startup/BrenvikState.h"
#include "brenvik/startup/PlotOptionLists.h"
#include "common/settings/IniRows.h"
#include "common/settings/IniTable.h"
#include "platform/db/Transaction.h"
#include "platform/runtime/Text.h"
#include "platform/ui/Ui.h"

namespace startup {

namespace {

const QString kPrinterPlotGroup = QStringLiteral("Plot");
const QString kPrinterKey = QStringLiteral("Printer");
const QString kPdfKey = QStringLiteral("PDF");
const QString kPdfFormats = QStringLiteral("A0-A4/Color");

// Feld4 of the printer row of an entry: index 0 to 4 A0 to A4 in colour, 5 to 9 in black and white.
QString formatWord(size_t index)
{
    return QStringLiteral("A") + QString::number(index % 5) +
           (index < 5 ? QStringLiteral("/Color") : QStringLiteral("/Mono"));
}

void insertPlaceholderRows(const BrenvikState& state)
{
    db::Transaction transaction(state.DbConnection);
    db::Recordset present;
    settings::openIniRows(present, state.DbConnection, QStringLiteral("Feld1"),
                          {settings::kSuiteMarker, kPrinterPlotGroup, kPrinterKey}, db::LockType::ReadOnly);
    if (present.recordCount() == 0)
        for (size_t i = 0; i < state.AssignedPrinters.size(); ++i)
            settings::insertIniRow(state.DbConnection,
                                   {settings::kSuiteMarker, kPrinterPlotGroup, kPrinterKey, formatWord(i), kKeineAngabe});
    transaction.commit();
}

}  // namespace

void ReadAssignedPrinters(BrenvikState& state)
{
    db::Recordset rows;
    settings::openIniRows(rows, state.DbConnection, QStringLiteral("*"),
                          {settings::kSuiteMarker, kPrinterPlotGroup, kPrinterKey});
    const int count = rows.recordCount();
    if (count == 0) {
        insertPlaceholderRows(state);
        state.PrinterAssignmentComplete = false;
        return;
    }
    if (count != int(state.AssignedPrinters.size())) {
        state.ui->inform(QStringLiteral("Plotter/Drucker ermitteln"),
                         QStringLiteral("Fehler bei den Angaben 'Printer' für 'Plotter/Drucker ermitteln'!\r\n"
                                        "Überprüfen Sie die Angaben und Starten Sie 'Tormida' erneut."),
                         ui::Icon::Warning);
        return;
    }
    for (; !rows.eof(); rows.moveNext()) {
        const QString format = rows["Feld4"].textOrEmpty();
        for (size_t i = 0; i < state.AssignedPrinters.size(); ++i)
            if (format == formatWord(i))
                state.AssignedPrinters[i] = rows["Feld5"].text();
    }
    state.PrinterAssignmentComplete = true;
    for (const QString& printer : state.AssignedPrinters) {
        if (runtime::upper(printer) == runtime::upper(kKeineAngabe)) {
            state.PrinterAssignmentComplete = false;
            break;
        }
    }
}

void ReadPdfWriterName(BrenvikState& state)
{
    state.PdfOfflineWriterName.clear();
    const QVariantList key{settings::kSuiteMarker, kPrinterPlotGroup, kPdfKey, kPdfFormats};
    db::Recordset rows;
    settings::openIniRows(rows, state.DbConnection, QStringLiteral("*"), key);
    if (rows.recordCount() == 0)
        settings::insertUnlessPresent(state.DbConnection, key,
                                      {settings::kSuiteMarker, kPrinterPlotGroup, kPdfKey, kPdfFormats, kKeineAngabe});
    else
        state.PdfOfflineWriterName = rows["Feld5"].text();
    state.DocumentUsersText.clear();
}

}  // namespace startup
