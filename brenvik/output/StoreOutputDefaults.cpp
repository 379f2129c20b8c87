#include "brenvik/output/StoreOutputDefaults.h"

#include "brenvik/output/StoragePlace.h"
#include "brenvik/startup/BrenvikState.h"
#include "common/startup/Failure.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/Numbers.h"
#include "platform/ui/ChoiceList.h"
#include "platform/ui/Ui.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QRadioButton>

#include <exception>

namespace storeoutputdefaults {

// The lists, options and fixed colour of one group's page.
struct GroupControls {
    size_t printer, paper, scale;  // indexes into CbPlotDaten
    ui::ChoiceList* copies;        // copies (plot) or resolution (PDF, TIFF)
    QRadioButton* portrait;
    QRadioButton* landscape;
    QString colour;                // empty: from the plot page's colour box
    settings::OutputDefaults BrenvikState::*defaults;
};

GroupControls controlsOf(const output::PlotChoiceControls& c, const QString& group)
{
    if (group == u"PDF")
        return {1, 6, 8, c.cbImageRes[1], c.OpPDF_TIFFOrient[1], c.OpPDF_TIFFOrient[2], QStringLiteral("In Farbe"),
                &BrenvikState::PdfDefaults};
    if (group == u"TIFF")
        return {10, 11, 12, c.cbImageRes[2], c.OpPDF_TIFFOrient[4], c.OpPDF_TIFFOrient[5], QStringLiteral("Schwarz"),
                &BrenvikState::TiffDefaults};
    return {0, 2, 4, c.CbPlotDaten[3], c.OpPlotSendTo[1], c.OpPlotSendTo[2], QString(), &BrenvikState::PlotDefaults};
}

void showCannotStore(ui::Ui& ui, const QString& group)
{
    const QString what = group == u"Plot" ? QStringLiteral("Der neue Standard kann nicht eingetragen werden!")
                                          : QStringLiteral("Der neue Standard für '%1' kann nicht eingetragen werden!").arg(group);
    ui.message(ui::Box{QString(),
                       what + QStringLiteral("\r\n\r\nMögliche Ursache.\r\n- Die Ini-Tabelle wurde falsch editiert."),
                       ui::Icon::None, ui::Buttons::Ok, 0});
}

runtime::Error notNumeric(const QString& text)
{
    return runtime::Error(13, QStringLiteral("Brenvik"), QStringLiteral("Typen unverträglich: ") + text);
}

void reportStoreFailure(BrenvikState& state, const std::exception& caught)
{
    state.ui->setBusy(false);
    startup::reportFailure(*state.ui, state.MainWindow, QStringLiteral("Plotauftrag erstellen"),
                           QStringLiteral("Fehler beim Ändern der Plotdaten!"), caught);
}


}  // namespace storeoutputdefaults

namespace output {

db::Recordset UserGroupRows(const BrenvikState& state, const QString& group, const QString& key)
{
    QString sql = QStringLiteral("SELECT MIN(rowid) AS id, Feld3 FROM Ini WHERE Feld1 = ? AND Feld2 = ?");
    QVariantList parameters{state.UserName, group};
    if (!key.isEmpty()) {
        sql += QStringLiteral(" AND Feld3 = ?");
        parameters << key;
    }
    sql += QStringLiteral(" GROUP BY Feld1, Feld2, Feld3, Feld4, Feld5 ORDER BY MIN(rowid)");
    return db::Recordset(state.DbConnection, sql, parameters);
}

void CmPlotEigen_Click(BrenvikState& state, const OutputDefaultControls& controls, int index)
{
    switch (index) {
    case 0:
    case 2:
    case 5: {
        // A printer of its own: the choice reaches neither the system's nor the program's printer.
        QPrinter printer;
        QPrintDialog dialog(&printer, state.MainWindow);
        dialog.setOptions({});
        state.ui->runModal(dialog);
        break;
    }
    case 1:
        StorePlotDefaults(state, controls, QStringLiteral("Plot"));
        break;
    case 4:
        StorePlotDefaults(state, controls, QStringLiteral("PDF"));
        break;
    case 7:
        StorePlotDefaults(state, controls, QStringLiteral("TIFF"));
        break;
    case 3:
        StoreStorageLocation(state, controls, QStringLiteral("PDF"));
        break;
    case 6:
        StoreStorageLocation(state, controls, QStringLiteral("TIFF"));
        break;
    default:
        break;
    }
}

void StorePlotDefaults(BrenvikState& state, const OutputDefaultControls& controls, const QString& group)
{
    using namespace storeoutputdefaults;
    try {
        const PlotChoiceControls& c = controls.choices;
        const GroupControls page = controlsOf(c, group);
        db::Recordset rows = UserGroupRows(state, group);
        if (rows.recordCount() == 0) {
            showCannotStore(*state.ui, group);
            return;
        }
        settings::OutputDefaults defaults = state.*page.defaults;
        const QString printer = c.CbPlotDaten[page.printer]->currentText();
        const QString colour = !page.colour.isEmpty() ? page.colour
                               : c.ChPlotSendTo0->isChecked() ? QStringLiteral("Schwarz")
                                                              : QStringLiteral("In Farbe");
        const QString orientation = page.portrait->isChecked()    ? QStringLiteral("Hochformat")
                                    : page.landscape->isChecked() ? QStringLiteral("Querformat")
                                                                  : QStringLiteral("Ermitteln");
        bool printerStored = false;
        db::Transaction transaction(state.DbConnection);
        for (; !rows.eof(); rows.moveNext()) {
            const QString key = rows["Feld3"].value().toString().toUpper();
            QString value;
            if (key == u"PRINTER") {
                value = defaults.Printer = printer;
                printerStored = true;
            } else if (key == u"PAPERSIZE") {
                value = defaults.PaperSize = c.CbPlotDaten[page.paper]->currentText();
            } else if (key == u"COLORMODE") {
                value = defaults.ColorMode = colour;
            } else if (key == u"NUMCOPIES") {
                value = page.copies->currentText();
                const std::optional<int16_t> copies = runtime::textToInt16(value);
                if (!copies)
                    throw notNumeric(value);
                defaults.NumCopies = *copies;
            } else if (key == u"ORIENTATION") {
                value = defaults.Orientation = orientation;
            } else if (key == u"PLOTSCALE") {
                value = c.CbPlotDaten[page.scale]->currentText();
                const std::optional<double> scale = runtime::parseNumber(value);
                if (!scale)
                    throw notNumeric(value);
                defaults.PlotScale = *scale;
            } else {
                continue;
            }
            state.DbConnection.execute(QStringLiteral("UPDATE Ini SET Feld4 = ? WHERE rowid = ?"),
                                       {value, rows["id"].value()});
        }
        transaction.commit();
        state.*page.defaults = defaults;
        if (group == u"Plot" && printerStored)
            c.StandardPrinter->setText(printer);
    } catch (const std::exception& caught) {
        reportStoreFailure(state, caught);
    }
}

void StoreStorageLocation(BrenvikState& state, const OutputDefaultControls& controls, const QString& group)
{
    using namespace storeoutputdefaults;
    try {
        db::Recordset rows = UserGroupRows(state, group, QStringLiteral("Pfadname"));
        if (rows.recordCount() == 0) {
            showCannotStore(*state.ui, group);
            return;
        }
        const bool pdf = group == u"PDF";
        const size_t first = pdf ? 0 : 4;
        const int16_t place = StoragePlaceOf(controls.ChSavePDF_TIFF[first]->isChecked(),
                                             controls.ChSavePDF_TIFF[first + 1]->isChecked(), 3);
        db::Transaction transaction(state.DbConnection);
        state.DbConnection.execute(QStringLiteral("UPDATE Ini SET Feld4 = ?, Feld5 = ? WHERE rowid = ?"),
                                   {QString::number(place), controls.TxtFolderPDF_TIFF[pdf ? 0 : 1]->text(),
                                    rows["id"].value()});
        transaction.commit();
        (pdf ? state.PdfStorageLocation : state.TiffStorageLocation) = place;
    } catch (const std::exception& caught) {
        reportStoreFailure(state, caught);
    }
}

}  // namespace output
