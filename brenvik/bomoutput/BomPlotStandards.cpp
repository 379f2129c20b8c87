/*
 * Makes what the report window shows into the user's plot and PDF standards, and keeps the PDF
 * folder pane in step with the offline tab. The button handler sends each index to its own store
 * and turns whatever is thrown there into a message. Storage boxes and folder browser use the
 * workbench's output functions, which receive this window's controls as page 0. Two flags on the
 * window tell the drive and folder handlers where a change came from.
 */
#include "brenvik/bomoutput/BomPlotStandards.h"

#include "brenvik/bom/frmReportBOM.h"
#include "brenvik/output/StoragePlace.h"
#include "brenvik/output/StoreOutputDefaults.h"
#include "brenvik/startup/BrenvikState.h"
#include "common/mainwindow/FolderLists.h"
#include "common/settings/OutputDefaultsRows.h"
#include "common/startup/Failure.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/Numbers.h"
#include "platform/ui/DirListBox.h"
#include "platform/ui/DriveListBox.h"
#include "platform/ui/FileListBox.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/Ui.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

namespace bomoutput {

namespace bomplotstandards {

// Used when a store returns normally but found no row to change. Nothing is thrown in that case,
// so the failure message of StorePlotDefaults does not follow.
void showCannotStore(ui::Ui& ui, const QString& what)
{
    ui.message(ui::Box{QString(), what + QStringLiteral("\r\n\r\nMögliche Ursache.\r\n- Die Ini-Tabelle wurde falsch editiert.")});
}

// The report's PDF storage controls in the workbench's shape (page 0, the PDF page).
output::StoragePlaceControls storageControls(frmReportBOM& window)
{
    // Holds just pointers to the window's controls and is built anew for each event. Page 0 alone
    // is filled, so the calls below must pass index 0.
    output::StoragePlaceControls controls;
    controls.ChSavePDF_TIFF[0] = window.ChSavePDF[0];
    controls.ChSavePDF_TIFF[1] = window.ChSavePDF[1];
    controls.StorageFrames[0] = window.FrmBOM[30];
    controls.DrvPDF_TIFF[0] = window.DrvPDF;
    controls.DirPDF_TIFF[0] = window.DirPDF;
    controls.FilePDF_TIFF[0] = window.FilePDF;
    controls.TxtFolderPDF_TIFF[0] = window.TxtFolderPDF;
    return controls;
}

// The shown plot data as the standard of the plot or PDF group. Copies and scale are read
// before any row is written; all rows change in one transaction, memory after it.
void storeShownPlotData(BrenvikState& state, frmReportBOM& window)
{
    // Any task but "PDF" and "Plot" leaves before a control is read, so an unreadable scale brings
    // no message there.
    const bool pdf = state.BomDrawingTask == QStringLiteral("PDF");
    if (!pdf && state.BomDrawingTask != QStringLiteral("Plot"))
        return;
    const QString group = pdf ? QStringLiteral("PDF") : QStringLiteral("Plot");
    const QString copiesText = window.CbPlotDaten[1]->currentText();
    const QString scaleText = window.CbPlotDaten[3]->currentText();
    // The parsed values serve as a check alone; the texts themselves are handed on. A scale of
    // "abc" throws here, before any row is touched, even if the printer and copies are fine.
    if (!runtime::textToInt16(copiesText) || !runtime::parseNumber(scaleText))
        throw runtime::Error(13, state.ui->programName(), QStringLiteral("Typen unverträglich"));
    // With neither option 1 nor option 2 chosen the result is "Ermitteln", also when no option is
    // set at all.
    const QString orientation = window.OpPlotSendTo[1]->isChecked()   ? QStringLiteral("Hochformat")
                                : window.OpPlotSendTo[2]->isChecked() ? QStringLiteral("Querformat")
                                                                       : QStringLiteral("Ermitteln");
    // The PDF group's colour is always "In Farbe"; its row keeps what it holds.
    const QString colour = !pdf && window.ChPlotColor->isChecked() ? QStringLiteral("Schwarz")
                                                                   : QStringLiteral("In Farbe");
    // The values are matched by position, and six neighbours are all strings, so swapping two of
    // them would still compile and store them under the wrong keys.
    const settings::OutputDefaultsChoice choice{window.CbPlotDaten[0]->currentText(),
                                                window.CbPlotDaten[2]->currentText(),
                                                colour,
                                                copiesText,
                                                orientation,
                                                scaleText,
                                                pdf};
    // Group and memory must belong together, so the same flag picks both. Missing rows come back
    // as a result and are told here, while other failures are thrown on to the caller.
    if (settings::storeOutputDefaults(state.DbConnection, state.UserName, group, choice,
                                      pdf ? state.PdfDefaults : state.PlotDefaults, state.ui->programName())
        == settings::DefaultsStored::NoRows)
        showCannotStore(*state.ui, pdf ? QStringLiteral("Der neue Standard 'PDF' kann nicht eingetragen werden!")
                                       : QStringLiteral("Der neue Standard kann nicht eingetragen werden!"));
}

// Memory is set last: if the row is missing, PdfStorageLocation keeps its old value and still
// agrees with what is stored.
void storeStorageLocation(BrenvikState& state, frmReportBOM& window)
{
    // The 3 is the place used when neither box is ticked, so 0 is not stored from here even though
    // the box handler can leave 0 in memory.
    const int16_t place = output::StoragePlaceOf(window.ChSavePDF[0]->isChecked(), window.ChSavePDF[1]->isChecked(), 3);
    if (!settings::storeStoragePlace(state.DbConnection, state.UserName, QStringLiteral("PDF"), place,
                                     window.TxtFolderPDF->text())) {
        showCannotStore(*state.ui, QStringLiteral("Der neue Standard kann nicht eingetragen werden!"));
        return;
    }
    state.PdfStorageLocation = place;
}

}  // namespace bomplotstandards

// Indexes other than 0, 1 and 3 do nothing. Exceptions end here, which matters because this runs
// from a button's signal.
void StorePlotDefaults(BrenvikState& state, frmReportBOM& window, int index)
{
    using namespace bomplotstandards;
    try {
        if (index == 0)
            output::CmPlotEigen_Click(state, output::OutputDefaultControls{}, 0);
        else if (index == 1)
            storeShownPlotData(state, window);
        else if (index == 3)
            storeStorageLocation(state, window);
    } catch (const std::exception& caught) {
        // The busy state is ended before the message waits for the user, since a throw can skip
        // the place that would have ended it.
        state.ui->setBusy(false);
        startup::reportFailure(*state.ui, nullptr, QStringLiteral("Plotauftrag erstellen"),
                               QStringLiteral("Fehler beim Ändern der Plotdaten!"), caught);
    }
}

void SSTabOfflineChange(BrenvikState& state, frmReportBOM& window)
{
    const int tab = window.SSTabOffline->currentIndex();
    if (tab != 2) {
        window.FrmBOM[22]->hide();
        return;
    }
    // The index alone does not identify the PDF tab. Under another title the pane is left as it
    // is, neither shown nor hidden.
    if (window.SSTabOffline->tabText(2) != QStringLiteral("PDF-Verzeichnis"))
        return;
    // The lists are positioned before the pane appears. The drive flag goes along because the
    // drive handler below ignores changes while it is set.
    mainwindow::PositionFolderLists(*state.ui, {window.DrvPDF, window.DirPDF, window.FilePDF, window.TxtFolderPDF}, state.PdfFolder,
                                    window.PdfDriveBeingSet);
    window.FrmBOM[22]->show();
}

void connectPlotStandards(BrenvikState& state, frmReportBOM& window)
{
    // The handlers keep plain pointers. The window is the context object, so its connections end
    // with it, but the state has to outlive the window.
    BrenvikState* s = &state;
    frmReportBOM* w = &window;
    for (int index : {0, 1, 3})
        QObject::connect(window.CmPlotEigen[size_t(index)], &QPushButton::clicked, w,
                         [s, w, index] { StorePlotDefaults(*s, *w, index); });
    // The clicked signal comes from a click and not from setChecked, so code that sets the boxes
    // does not start this handler.
    for (QCheckBox* box : window.ChSavePDF)
        QObject::connect(box, &QCheckBox::clicked, w, [s, w] {
            output::ChSavePDF_TIFF_Click(*s, bomplotstandards::storageControls(*w), 0);
        });
    QObject::connect(window.SSTabOffline, &QTabWidget::currentChanged, w, [s, w] { SSTabOfflineChange(*s, *w); });
    QObject::connect(window.DrvPDF, &ui::DriveListBox::changed, w, [s, w] {
        if (!w->PdfDriveBeingSet)
            output::DrvPDF_TIFF_Change(*s, bomplotstandards::storageControls(*w), 0, false);
    });
    // The flag covers one folder change: after a toolbar click the handler passes false, then
    // clears the flag so that the next ordinary change passes true again.
    QObject::connect(window.DirPDF, &ui::DirListBox::changed, w, [s, w] {
        output::DirPDF_TIFF_Change(*s, bomplotstandards::storageControls(*w), 0, !w->PdfFolderClicked);
        w->PdfFolderClicked = false;
    });
    mainwindow::TellFolderOpenFailures(*state.ui, *window.DirPDF, window);
    QObject::connect(window.TbUpSpeichernInPDF, &ui::ToolBar::buttonClicked, w, [s, w] {
        // Set before the call, because a folder change made inside it would signal at once and the
        // handler above must already see the flag.
        w->PdfFolderClicked = true;
        output::TbUpSpeichernInPDF_TIFF_Click(*s, bomplotstandards::storageControls(*w), 0);
    });
}

}  // namespace bomoutput
