// The PDF and TIFF pages' command: the file made at once through the PDF writer or the
// TIFF driver and stored beside the CAD file, in the page's folder or both, or an
// offline order of it.

#include "brenvik/workbench/FormDozezazAZ.h"

#include "brenvik/output/DriverOutput.h"
#include "brenvik/output/ImageOutput.h"
#include "brenvik/output/OfflineOutputOrders.h"
#include "brenvik/records/ZusDokuLinks.h"
#include "brenvik/records/ZusDokuList.h"
#include "brenvik/startup/AttachSolidEdge.h"
#include "brenvik/startup/BrenvikState.h"
#include "common/records/PathParts.h"
#include "platform/cad/Application.h"
#include "platform/cad/Document.h"
#include "platform/os/PrivateOutput.h"
#include "platform/os/ReadOnlyAttribute.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/Numbers.h"
#include "platform/runtime/SystemErrorText.h"
#include "platform/ui/ChoiceList.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/Ui.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <exception>

namespace formdozezazazfileoutput {

// The controls of one page.
struct FilePage {
    // Positions in the form's control arrays, which both pages share. The four boxes index
    // ChSavePDF_TIFF, folder TxtFolderPDF_TIFF, name TxtSaveImg, resolution cbImageRes, showResult
    // ChSaveImg, and the two sizes LabelDoku; printer, paper, scale and rank index CbPlotDaten.
    // The field orientation is the base of a group of radio buttons, not the chosen one.
    size_t besideBox, folderBox, offlineBox, landscapeBox, folder, name, printer, paper, resolution, orientation, scale,
        rank, showResult, originalSize, outputSize;
    const char* word;
};

// Filled by position: a field added or moved in FilePage must be added or moved in both rows.
constexpr FilePage kPdf{0, 1, 2, 3, 0, 1, 1, 6, 1, 0, 8, 7, 2, 77, 75, "PDF"};
constexpr FilePage kTiff{4, 5, 6, 7, 1, 2, 10, 11, 2, 3, 12, 9, 3, 86, 84, "TIFF"};

// Copies source over target through a temporary file in the target's folder, never
// reading or writing through a link; a write-protected target fails like its deletion would.
void copyOver(const QString& source, const QString& target)
{
    const QString text = QStringLiteral("Pfad-/Dateizugriffsfehler: ") + target;
    // Tested beforehand, because a replacement through a temporary file need not fail on a
    // write-protected target by itself.
    if (QFileInfo::exists(target) && os::isReadOnly(target))
        throw runtime::Error(75, QStringLiteral("Brenvik"), text);
    const os::PlaceOutcome placed = os::copyInto(source, target, os::Placement::Replace);
    if (placed != os::PlaceOutcome::Done)
        throw runtime::systemError(75, QStringLiteral("Brenvik"), text, os::placeError(placed));
}

}  // namespace formdozezazazfileoutput

// Outer boundary of the command: whatever createFileSteps() or its helpers throw ends here as one
// warning that carries the cause.
void FormDozezazAZ::CmCreatePDF_TIFF_Click(bool tiff)
{
    using namespace formdozezazazfileoutput;
    const FilePage& page = tiff ? kTiff : kPdf;
    const QString word = QString::fromLatin1(page.word);
    try {
        createFileSteps(tiff);
    } catch (const std::exception& caught) {
        // The exception may have skipped the step that ends the busy state.
        state_.ui->setBusy(false);
        state_.ui->inform(QStringLiteral("Als ") + word + QStringLiteral(" speichern"),
                          runtime::withCause(QStringLiteral("Es kann keine %1-Datei/%1-Auftrag erstellt werden!").arg(word),
                                             runtime::causeOf(caught)),
                          ui::Icon::Warning);
    }
}

// Runs from the cheap checks to the lasting effects: page entries, then the offline order or the
// attached application, saving, printing, and last the records and the copy. Conditions the user
// can correct are reported in a box and return; others throw to CmCreatePDF_TIFF_Click().
void FormDozezazAZ::createFileSteps(bool tiff)
{
    using namespace formdozezazazfileoutput;
    const FilePage& page = tiff ? kTiff : kPdf;
    const QString word = QString::fromLatin1(page.word);
    ui::Ui& ui = *state_.ui;
    // The file or the order is made of the shown document, which the CAD application must
    // have active when it has one; a frame whose document has gone makes nothing.
    if (!hooks.CheckActiveDocumentMatches())
        return;
    const bool beside = ChSavePDF_TIFF[page.besideBox]->isChecked();
    const bool inFolder = ChSavePDF_TIFF[page.folderBox]->isChecked();
    const QString folder = TxtFolderPDF_TIFF[page.folder]->text();
    // Without a destination no file is made; the storage place is shown instead.
    if (!beside && !inFolder) {
        output::ShowStoragePlace(state_, storagePlaceControls(), tiff ? 1 : 0);
        return;
    }
    // The folder matters only when its box is ticked; storing beside the CAD file works with an
    // empty one.
    if (inFolder && folder.isEmpty()) {
        ui.inform(word + QStringLiteral("-Datei erstellen"),
                  QStringLiteral("Pfadname zum %1-Verzeichnis fehlt!").arg(word), ui::Icon::Warning);
        return;
    }
    // The name is joined to the folders below: it must name a file in them, also when it
    // was built from a document number.
    const QString name = TxtSaveImg[page.name]->text();
    if (!output::IsOneFileName(name))
        throw runtime::Error(52, QStringLiteral("Brenvik"), QStringLiteral("Ungültiger Dateiname: ") + name);
    // The buttons follow the page's base: for TIFF, base 3, button 4 means "Hochformat" and 5
    // "Querformat". With neither checked the choice is "Ermitteln".
    const QString orientation = OpPDF_TIFFOrient[page.orientation + 1]->isChecked()   ? QStringLiteral("Hochformat")
                                : OpPDF_TIFFOrient[page.orientation + 2]->isChecked() ? QStringLiteral("Querformat")
                                                                                       : QStringLiteral("Ermitteln");
    // The order is written from the page's entries alone, so this branch stands before the attach
    // and also serves when no drawing is open.
    if (ChSavePDF_TIFF[page.offlineBox]->isChecked()) {
        const output::FileOrderPage order{tiff,
                                          tiff ? state_.TiffStorageLocation : state_.PdfStorageLocation,
                                          name,
                                          CbPlotDaten[page.printer]->currentText(),
                                          CbPlotDaten[page.paper]->currentText(),
                                          cbImageRes[page.resolution]->currentText(),
                                          orientation,
                                          CbPlotDaten[page.scale]->currentText(),
                                          CbPlotDaten[page.rank]->currentText(),
                                          Txtfilename->text(),
                                          folder,
                                          ChSavePDF_TIFF[page.landscapeBox]->isChecked()};
        output::WriteOfflinePdfTiffOrder(state_, this, order);
        return;
    }

    (tiff ? CmCreateTIFF : CmCreatePDF)->setText(word + QStringLiteral("-Datei erstellen"));
    // SEHasActiveDocument is read only after this call, so that it reflects the attached
    // application.
    startup::AttachSolidEdge(state_);
    if (!state_.SEHasActiveDocument) {
        ui.inform(QStringLiteral("'Als %1 speichern' oder Offline %1-Auftrag").arg(word),
                  QStringLiteral("Es ist keine Zeichnung zum 'Als %1 speichern' in Solid Edge geöffnet!\r\n\r\n"
                                 "Öffnen Sie eine Zeichnung oder erstellen Sie einen Offline %1-Auftrag.")
                      .arg(word),
                  ui::Icon::Warning);
        return;
    }
    // The drawing is saved before it is printed; a false result ends the command before any output
    // path is set.
    if (!saveActiveDocumentFirst(word + QStringLiteral("-Datei erstellen?"),
                                 QStringLiteral("Der derzeitige Stand des Dokuments konnte vor dem Erstellen der %1-Datei\r\n"
                                                "durch die Anwendung '%1-Datei erstellen' nicht gespeichert werden!")
                                     .arg(word),
                                 QStringLiteral("Empfehlung:\r\nSpeichern Sie das Dokument mit Solid Edge."),
                                 word + QStringLiteral("-Datei erstellen")))
        return;

    const QString besideFolder = records::PathOfFile(Txtfilename->text());
    // The driver prints once, and the place beside the CAD file has priority. With both boxes
    // ticked, a drawing in /cad, the folder /out and the name A.pdf, it prints /cad/A.pdf, and
    // /out/A.pdf becomes the copy. With only the folder ticked it prints /out/A.pdf directly.
    state_.OutputFilePath = QDir(beside ? besideFolder : folder).filePath(name);
    const QString folderCopy = inFolder ? QDir(folder).filePath(name) : QString();
    state_.SheetOrientation = orientation == u"Hochformat" ? 1 : 2;

    output::DriverOutputRequest request;
    request.tiff = tiff;
    request.drawing = Txtfilename->text();
    request.output = state_.OutputFilePath;
    request.printer = CbPlotDaten[page.printer]->currentText();
    request.paper = CbPlotDaten[page.paper]->currentText();
    // Text that is no number gives scale 0.0, and likewise resolution 0 in the next line, instead
    // of an error.
    request.scale = runtime::parseNumber(CbPlotDaten[page.scale]->currentText()).value_or(0.0);
    request.resolution = cbImageRes[page.resolution]->currentText().toInt();
    // Keeps three values, with 0 for "Ermitteln", whereas SheetOrientation above knows only 1 and
    // 2.
    request.tiffOrientationChoice = orientation == u"Hochformat" ? 1 : orientation == u"Querformat" ? 2 : 0;
    if (!output::PrintToDriver(state_, this, request))
        return;
    // Entered before the copy is tried: if copyOver() throws, the file already made is still
    // recorded.
    if (beside)
        enterMadeFile(state_.OutputFilePath);

    // Both paths are equal when the page's folder is the CAD file's own; the file must not be
    // copied onto itself.
    if (beside && inFolder && folderCopy != state_.OutputFilePath)
        copyOver(state_.OutputFilePath, folderCopy);
    if (inFolder)
        enterMadeFile(folderCopy);
    if (ChSaveImg[page.showResult]->isChecked()) {
        StartAssociatedApplication(state_.OutputFilePath);
        LabelDoku[page.originalSize]->setText(output::KiloByteText(QFileInfo(Txtfilename->text()).size()));
        LabelDoku[page.outputSize]->setText(output::KiloByteText(QFileInfo(state_.OutputFilePath).size()));
    } else {
        ShowTaskFrame(QStringLiteral("InfoBestand"));
        ToolbarBestandTop->setStyle(5, ui::ButtonStyle::DropDown);
    }
}

// Adds the file to the list of additional documents and refreshes the display, also after a failed
// entry. Needs an attached application with an active document, which createFileSteps() has
// checked before.
void FormDozezazAZ::enterMadeFile(const QString& path)
{
    if (records::AddZusDokuRow(state_, path, true, false)) {
        state_.EntriesChanged = true;
    } else {
        state_.ui->focus(this);
        state_.ui->inform(QStringLiteral("Eintrag zusätzliches Dokument"),
                          QStringLiteral("Fehler beim Eintrag zusätzliches Dokuments!"), ui::Icon::Warning);
    }
    showZusDokuList();
    // For a read-only document the link goes into file and database at once, and EntriesChanged is
    // cleared; otherwise the flag stays set to mark the entry as pending.
    if (state_.SEApplication->activeDocument()->readOnly()) {
        hooks.AddZusDokuToFile(Txtfilename->text(), path);
        records::AddZusDokuToDb(state_, Txtfilename->text(), path);
        state_.EntriesChanged = false;
    }
}
