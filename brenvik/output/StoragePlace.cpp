/*
 * Keeps the storage settings of the PDF page (0) and the TIFF page (1) in step with their check
 * boxes and folder lists. A click arrives with the box's index, from which the page is worked out;
 * it then either renews the storage number or switches the page between creating a file and
 * creating an order. Drive and folder changes are handed to the shared folder list code together
 * with the page's own widgets and its folder in the state. The page number also indexes the
 * control arrays, so it has to be 0 or 1.
 */
#include "brenvik/output/StoragePlace.h"

#include "brenvik/startup/BrenvikState.h"
#include "common/mainwindow/FolderLists.h"
#include "platform/ui/Ui.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

namespace storageplace {

// Returns the state's own string and not a copy, so a change made through the result reaches the
// page's setting.
QString& folderOf(BrenvikState& state, int page)
{
    return page == 0 ? state.PdfFolder : state.TiffFolder;
}

mainwindow::FolderLists listsOf(const output::StoragePlaceControls& controls, int page)
{
    const auto p = static_cast<size_t>(page);
    return {controls.DrvPDF_TIFF[p], controls.DirPDF_TIFF[p], controls.FilePDF_TIFF[p], controls.TxtFolderPDF_TIFF[p]};
}

void storageBoxChanged(BrenvikState& state, const output::StoragePlaceControls& controls, int page)
{
    // Each page owns four boxes in a row, 0 to 3 for PDF and 4 to 7 for TIFF. The first two are
    // the storage places and the third is the order box.
    const size_t first = page == 0 ? 0 : 4;
    const int16_t place = output::StoragePlaceOf(controls.ChSavePDF_TIFF[first]->isChecked(),
                                                 controls.ChSavePDF_TIFF[first + 1]->isChecked(), 0);
    (page == 0 ? state.PdfStorageLocation : state.TiffStorageLocation) = place;
    controls.StorageFrames[static_cast<size_t>(page)]->setTitle(QStringLiteral("Speicherort-Nr. = ") +
                                                                 QString::number(place));
    // The number and the frame title are already written at this point, so after the warning the
    // setting stays 0 until a box is ticked.
    if (place != 0)
        return;
    const QString word = page == 0 ? QStringLiteral("PDF") : QStringLiteral("TIFF");
    state.ui->inform(QStringLiteral("Speicherort der %1-Datei").arg(word),
                     QStringLiteral("Es muss ein Speicherort definiert sein!\r\n\r\n"
                                    "Speichort-Nr. 1 = Speichern in das Verzeichnis der Solid Edge-Zeichnung.\r\n"
                                    "Speichort-Nr. 2 = Speichern in das %1-Verzeichnis.\r\n"
                                    "Speichort-Nr. 3 = Speichern in das Verzeichnis der Zeichnung u. %1-Verzeichnis.")
                         .arg(word),
                     ui::Icon::Warning);
}

void offlineBoxChanged(const output::StoragePlaceControls& controls, int page)
{
    const auto p = static_cast<size_t>(page);
    const size_t offline = page == 0 ? 2 : 6;
    const bool order = controls.ChSavePDF_TIFF[offline]->isChecked();
    controls.RankFrames[p]->setVisible(order);
    // The fourth box can only be used while an order is being made, whereas showing the result is
    // only offered when the file is created directly.
    controls.ChSavePDF_TIFF[offline + 1]->setEnabled(order);
    controls.ShowResult[p]->setEnabled(!order);
    controls.CreateButtons[p]->setText(order ? QStringLiteral("Auftrag erstellen    ")
                                             : page == 0 ? QStringLiteral("PDF-Datei erstellen")
                                                         : QStringLiteral("TIFF-Datei erstellen"));
    controls.SizeFrames[p]->setVisible(!order);
    // Clicks the button from code so that whatever is connected to it runs, after the frames have
    // been shown or hidden.
    controls.RebuildButtons[p]->click();
}

}  // namespace storageplace

namespace output {

void ShowStoragePlace(BrenvikState& state, const StoragePlaceControls& controls, int page)
{
    storageplace::storageBoxChanged(state, controls, page);
}

// The result is the sum of the ticked places, 1 for beside the file and 2 for in the folder, so
// both give 3. The caller picks the value for neither; the storage boxes pass 0, which triggers
// their warning.
int16_t StoragePlaceOf(bool besideFile, bool inFolder, int16_t noneValue)
{
    if (besideFile && inFolder)
        return 3;
    if (besideFile)
        return 1;
    if (inFolder)
        return 2;
    return noneValue;
}

void ChSavePDF_TIFF_Click(BrenvikState& state, const StoragePlaceControls& controls, int index)
{
    switch (index) {
    case 0:
    case 1:
    case 4:
    case 5:
        // Whole-number division gives the page: boxes 0 and 1 yield 0, boxes 4 and 5 yield 1.
        storageplace::storageBoxChanged(state, controls, index / 4);
        break;
    case 2:
    case 6:
        storageplace::offlineBoxChanged(controls, index / 4);
        break;
    // Boxes 3 and 7 end up here, as ticking them changes nothing else on the page.
    default:
        break;
    }
}

void DrvPDF_TIFF_Change(BrenvikState& state, const StoragePlaceControls& controls, int page, bool positioning)
{
    mainwindow::DriveListChanged(*state.ui, storageplace::listsOf(controls, page), storageplace::folderOf(state, page),
                                 positioning);
}

void DirPDF_TIFF_Change(BrenvikState& state, const StoragePlaceControls& controls, int page, bool positioning)
{
    mainwindow::FolderListChanged(*state.ui, storageplace::listsOf(controls, page), storageplace::folderOf(state, page),
                                  positioning);
}

void TbUpSpeichernInPDF_TIFF_Click(BrenvikState& state, const StoragePlaceControls& controls, int page)
{
    mainwindow::FolderListUp(*state.ui, state.MainWindow, QStringLiteral("PDF-Verzeichnis"),
                             storageplace::listsOf(controls, page));
}

}  // namespace output
