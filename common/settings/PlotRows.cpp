#include "common/settings/PlotRows.h"

#include "common/settings/IniRows.h"
#include "common/settings/IniTable.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"
#include "platform/runtime/Text.h"
#include "platform/ui/Ui.h"

#include <QFileInfo>

#include <vector>

namespace settings {

namespace plot_rows {

    const QString kPlotGroup = QStringLiteral("Plot");
    const QString kPrinterKey = QStringLiteral("Printer");
    const QString kOfflineKey = QStringLiteral("Offline");
    const QString kPdfKey = QStringLiteral("PDF");
    const QString kPdfSheets = QStringLiteral("A0-A4/Color");
    const QString kKeineAngabe = QStringLiteral("Keine Angabe");
    const QString kQuandor = QStringLiteral("Quandor");

    // Feld4 of the printer row of a slot: 0 to 4 A0 to A4 in colour, 5 to 9 in black and white.
    QString sheetWord(size_t slot)
    {
        return QStringLiteral("A") + QString::number(slot % 5) +
               (slot < 5 ? QStringLiteral("/Color") : QStringLiteral("/Mono"));
    }


}  // namespace plot_rows

void readOrderDirectory(const db::Connection& connection, ui::Ui& ui, QString& directory, QString& configured)
{
    db::Recordset rows;
    openIniRows(rows, connection, QStringLiteral("Feld5"), {kSuiteMarker, plot_rows::kPlotGroup, QStringLiteral("Pfadname")},
                db::LockType::ReadOnly);
    if (rows.recordCount() == 0) {
        warnWrongEntry(ui, QStringLiteral("Falscher Eintrag bei 'Plot'u. 'Pfadname' in der Ini-Tabelle!"));
        return;
    }
    for (; !rows.eof(); rows.moveNext()) {
        directory = rows["Feld5"].textOrEmpty();
        if (!QFileInfo(directory).isDir())
            directory.clear();
        configured = directory;
    }
}

void readOfflinePlotProgram(const db::Connection& connection, QString& program)
{
    const QVariantList key{kSuiteMarker, plot_rows::kPlotGroup, plot_rows::kOfflineKey};
    db::Recordset rows;
    openIniRows(rows, connection, QStringLiteral("*"), key);
    if (rows.recordCount() == 0) {
        insertUnlessPresent(connection, key, {kSuiteMarker, plot_rows::kPlotGroup, plot_rows::kOfflineKey, plot_rows::kQuandor});
        program = plot_rows::kQuandor;
        return;
    }
    std::vector<int> rewritten;
    for (; !rows.eof(); rows.moveNext()) {
        program = rows["Feld4"].text();
        const QString upper = runtime::upper(program);
        if (upper != u"QUANDOR" && upper != u"DRUCKLAN") {
            program = plot_rows::kQuandor;
            rewritten.push_back(rows.bookmark());
        }
    }
    if (rewritten.empty())
        return;
    db::Transaction transaction(connection);
    for (int bookmark : rewritten) {
        rows.setBookmark(bookmark);
        rows["Feld4"].setValue(plot_rows::kQuandor);
        rows.update();
    }
    transaction.commit();
}

void readAssignedPrinters(const db::Connection& connection, ui::Ui& ui, PrinterSlots& printers, bool& complete)
{
    printers.fill(QString());
    db::Recordset rows;
    openIniRows(rows, connection, QStringLiteral("*"), {kSuiteMarker, plot_rows::kPlotGroup, plot_rows::kPrinterKey});
    const int count = rows.recordCount();
    if (count == 0) {
        insertPrinterRows(connection, plot_rows::kKeineAngabe);
        complete = false;
        return;
    }
    if (count != int(printers.size())) {
        ui.inform(QStringLiteral("Plotter/Drucker ermitteln"),
                  QStringLiteral("Fehler bei den Angaben 'Printer' für 'Plotter/Drucker ermitteln'!\r\n"
                                 "Überprüfen Sie die Angaben und Starten Sie 'Tormida' erneut."),
                  ui::Icon::Warning);
        return;
    }
    for (; !rows.eof(); rows.moveNext()) {
        const QString sheet = rows["Feld4"].textOrEmpty();
        for (size_t slot = 0; slot < printers.size(); ++slot)
            if (sheet == plot_rows::sheetWord(slot))
                printers[slot] = rows["Feld5"].text();
    }
    complete = true;
    for (const QString& printer : printers) {
        if (runtime::upper(printer) == runtime::upper(plot_rows::kKeineAngabe)) {
            complete = false;
            break;
        }
    }
}

void insertPrinterRows(const db::Connection& connection, const QString& printer)
{
    db::Transaction transaction(connection);
    db::Recordset present;
    openIniRows(present, connection, QStringLiteral("Feld1"), {kSuiteMarker, plot_rows::kPlotGroup, plot_rows::kPrinterKey},
                db::LockType::ReadOnly);
    if (present.recordCount() == 0)
        for (size_t slot = 0; slot < PrinterSlots().size(); ++slot)
            insertIniRow(connection,
                         {kSuiteMarker, plot_rows::kPlotGroup, plot_rows::kPrinterKey, plot_rows::sheetWord(slot), printer});
    transaction.commit();
}

QString readPdfWriterName(const db::Connection& connection)
{
    const QVariantList key{kSuiteMarker, plot_rows::kPlotGroup, plot_rows::kPdfKey, plot_rows::kPdfSheets};
    db::Recordset rows;
    openIniRows(rows, connection, QStringLiteral("*"), key, db::LockType::ReadOnly);
    if (rows.recordCount() == 0) {
        insertPdfWriterRow(connection, plot_rows::kKeineAngabe);
        return QString();
    }
    return rows["Feld5"].text();
}

void insertPdfWriterRow(const db::Connection& connection, const QString& writer)
{
    insertUnlessPresent(connection, {kSuiteMarker, plot_rows::kPlotGroup, plot_rows::kPdfKey, plot_rows::kPdfSheets},
                        {kSuiteMarker, plot_rows::kPlotGroup, plot_rows::kPdfKey, plot_rows::kPdfSheets, writer});
}

}  // namespace settings
