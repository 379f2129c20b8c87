#include "brenvik/output/StoreOutputDefaults.h"

#include "brenvik/output/StoragePlace.h"
#include "brenvik/startup/BrenvikState.h"
#include "common/settings/OutputDefaultsRows.h"
#include "common/startup/Failure.h"
#include "platform/db/Recordset.h"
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
    settings::showCannotStore(
        ui, group == u"Plot" ? QStringLiteral("Der neue Standard kann nicht eingetragen werden!")
                             : QStringLiteral("Der neue Standard für '%1' kann nicht eingetragen werden!").arg(group));
}

void reportStoreFailure(BrenvikState& state, const std::exception& caught)
{
    state.ui->setBusy(false);
    startup::reportFailure(*state.ui, state.MainWindow, QStringLiteral("Plotauftrag erstellen"),
                           QStringLiteral("Fehler beim Ändern der Plotdaten!"), caught);
}

}  // namespace storeoutputdefaults

namespace output {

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
        settings::OutputDefaultsChoice choice;
        choice.Printer = c.CbPlotDaten[page.printer]->currentText();
        choice.PaperSize = c.CbPlotDaten[page.paper]->currentText();
        choice.ColorMode = !page.colour.isEmpty()         ? page.colour
                           : c.ChPlotSendTo0->isChecked() ? settings::kBlack
                                                          : settings::kInColor;
        choice.Copies = page.copies->currentText();
        choice.Orientation = page.portrait->isChecked()    ? settings::kPortraitWord
                             : page.landscape->isChecked() ? settings::kLandscapeWord
                                                           : settings::kDetermine;
        choice.Scale = c.CbPlotDaten[page.scale]->currentText();
        const settings::DefaultsStored stored = settings::storeOutputDefaults(
            state.DbConnection, state.UserName, group, choice, state.*page.defaults, QStringLiteral("Brenvik"));
        if (stored == settings::DefaultsStored::NoRows)
            showCannotStore(*state.ui, group);
        else if (stored == settings::DefaultsStored::StoredWithPrinter && group == u"Plot")
            c.StandardPrinter->setText(choice.Printer);
    } catch (const std::exception& caught) {
        reportStoreFailure(state, caught);
    }
}

void StoreStorageLocation(BrenvikState& state, const OutputDefaultControls& controls, const QString& group)
{
    using namespace storeoutputdefaults;
    try {
        const bool pdf = group == u"PDF";
        const size_t first = pdf ? 0 : 4;
        const int16_t place = StoragePlaceOf(controls.ChSavePDF_TIFF[first]->isChecked(),
                                             controls.ChSavePDF_TIFF[first + 1]->isChecked(), 3);
        if (!settings::storeStoragePlace(state.DbConnection, state.UserName, group, place,
                                         controls.TxtFolderPDF_TIFF[pdf ? 0 : 1]->text())) {
            showCannotStore(*state.ui, group);
            return;
        }
        (pdf ? state.PdfStorageLocation : state.TiffStorageLocation) = place;
    } catch (const std::exception& caught) {
        reportStoreFailure(state, caught);
    }
}

}  // namespace output
