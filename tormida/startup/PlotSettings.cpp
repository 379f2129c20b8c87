#include "tormida/startup/PlotSettings.h"

#include "common/settings/IniRows.h"
#include "common/settings/IniTable.h"
#include "platform/db/Transaction.h"
#include "platform/runtime/Text.h"
#include "platform/ui/Ui.h"
#include "tormida/startup/TormidaState.h"

#include <QFileInfo>

namespace startup {

namespace {

    const QString kPlotGroup = QStringLiteral("Plot");
    const QString kPrinterKey = QStringLiteral("Printer");
    const QString kKeineAngabe = QStringLiteral("Keine Angabe");
    const QString kQuandor = QStringLiteral("Quandor");

    // Feld4 of the printer row of a slot: 0 to 4 A0 to A4 in colour, 5 to 9 in black and white.
    QString sheetWord(size_t slot)
    {
        return QStringLiteral("A") + QString::number(slot % 5) +
               (slot < 5 ? QStringLiteral("/Color") : QStringLiteral("/Mono"));
    }

    void insertPrinterRows(const FinderSettings& fresh)
    {
        db::Transaction transaction(fresh.DbConnection);
        db::Recordset present;
        settings::openIniRows(present, fresh.DbConnection, QStringLiteral("Feld1"),
                              {settings::kSuiteMarker, kPlotGroup, kPrinterKey}, db::LockType::ReadOnly);
        if (present.recordCount() == 0)
            for (size_t slot = 0; slot < fresh.PrinterAssignment.size(); ++slot)
                settings::insertIniRow(fresh.DbConnection, {settings::kSuiteMarker, kPlotGroup, kPrinterKey,
                                                            sheetWord(slot), kKeineAngabe});
        transaction.commit();
    }

}  // namespace

void ReadOrderDirectory(const TormidaState& state, FinderSettings& fresh)
{
    db::Recordset rows;
    settings::openIniRows(rows, fresh.DbConnection, QStringLiteral("Feld5"),
                          {settings::kSuiteMarker, kPlotGroup, QStringLiteral("Pfadname")}, db::LockType::ReadOnly);
    if (rows.recordCount() == 0) {
        settings::warnWrongEntry(*state.ui,
                                 QStringLiteral("Falscher Eintrag bei 'Plot'u. 'Pfadname' in der Ini-Tabelle!"));
        return;
    }
    for (; !rows.eof(); rows.moveNext()) {
        fresh.OrderDirectory = rows["Feld5"].textOrEmpty();
        if (!QFileInfo(fresh.OrderDirectory).isDir())
            fresh.OrderDirectory.clear();
        fresh.ConfiguredOrderDirectory = fresh.OrderDirectory;
    }
}

void ReadOfflinePlotProgram(const TormidaState&, FinderSettings& fresh)
{
    const QVariantList key{settings::kSuiteMarker, kPlotGroup, QStringLiteral("Offline")};
    db::Recordset rows;
    settings::openIniRows(rows, fresh.DbConnection, QStringLiteral("*"), key);
    if (rows.recordCount() == 0) {
        settings::insertUnlessPresent(fresh.DbConnection, key,
                                      {settings::kSuiteMarker, kPlotGroup, QStringLiteral("Offline"), kQuandor});
        fresh.OfflinePlotProgram = kQuandor;
        return;
    }
    for (; !rows.eof(); rows.moveNext()) {
        fresh.OfflinePlotProgram = rows["Feld4"].text();
        const QString upper = runtime::upper(fresh.OfflinePlotProgram);
        if (upper == QStringLiteral("QUANDOR") || upper == QStringLiteral("DRUCKLAN"))
            continue;
        fresh.OfflinePlotProgram = kQuandor;
        rows["Feld4"].setValue(kQuandor);
        rows.update();
    }
}

void ReadPrinterAssignment(const TormidaState& state, FinderSettings& fresh)
{
    fresh.PrinterAssignment.fill(QString());
    db::Recordset rows;
    settings::openIniRows(rows, fresh.DbConnection, QStringLiteral("*"),
                          {settings::kSuiteMarker, kPlotGroup, kPrinterKey});
    const int count = rows.recordCount();
    if (count == 0) {
        insertPrinterRows(fresh);
        fresh.PrinterAssignmentComplete = false;
        return;
    }
    if (count != int(fresh.PrinterAssignment.size())) {
        state.ui->inform(QStringLiteral("Plotter/Drucker ermitteln"),
                         QStringLiteral("Fehler bei den Angaben 'Printer' für 'Plotter/Drucker ermitteln'!\r\n"
                                        "Überprüfen Sie die Angaben und Starten Sie 'Tormida' erneut."),
                         ui::Icon::Warning);
        return;
    }
    for (; !rows.eof(); rows.moveNext()) {
        const QString sheet = rows["Feld4"].textOrEmpty();
        for (size_t slot = 0; slot < fresh.PrinterAssignment.size(); ++slot)
            if (sheet == sheetWord(slot))
                fresh.PrinterAssignment[slot] = rows["Feld5"].text();
    }
    fresh.PrinterAssignmentComplete = true;
    for (const QString& printer : fresh.PrinterAssignment) {
        if (runtime::upper(printer) == runtime::upper(kKeineAngabe)) {
            fresh.PrinterAssignmentComplete = false;
            break;
        }
    }
}

void ReadPdfWriterName(const TormidaState&, FinderSettings& fresh)
{
    fresh.PdfWriterName.clear();
    const QVariantList key{settings::kSuiteMarker, kPlotGroup, QStringLiteral("PDF"), QStringLiteral("A0-A4/Color")};
    db::Recordset rows;
    settings::openIniRows(rows, fresh.DbConnection, QStringLiteral("*"), key, db::LockType::ReadOnly);
    if (rows.recordCount() == 0) {
        settings::insertUnlessPresent(
            fresh.DbConnection, key,
            {settings::kSuiteMarker, kPlotGroup, QStringLiteral("PDF"), QStringLiteral("A0-A4/Color"), kKeineAngabe});
        return;
    }
    fresh.PdfWriterName = rows["Feld5"].text();
}

}  // namespace startup
