/*
 * Runs the frames in which a new revision or a copy is named, given a storage folder and created.
 * The two frames share their handlers through a revision flag, and the storage toolbar leads from
 * either into one folder browser. Moving through the browser keeps the TxtWorkingFolder boxes
 * current and can change the working folder in the state, which is kept per DocType of the loaded
 * document. CmSpeichernIn_Click then carries the chosen folder back to the frame it came from.
 * connectRevisionCopy has to run once before the controls react.
 */
#include "brenvik/revisions/RevisionCopyFrames.h"

#include "brenvik/records/DocumentDeletes.h"
#include "brenvik/revisions/LeaveRevisionCopy.h"
#include "brenvik/revisions/NewRevisionCopy.h"
#include "brenvik/startup/BrenvikState.h"
#include "brenvik/workbench/FormDozezazAZ.h"
#include "common/mainwindow/DriveWarning.h"
#include "common/mainwindow/FolderLists.h"
#include "common/records/PathParts.h"
#include "common/startup/Failure.h"
#include "platform/cad/Application.h"
#include "platform/cad/DocumentType.h"
#include "platform/runtime/Error.h"
#include "platform/ui/DirListBox.h"
#include "platform/ui/DriveListBox.h"
#include "platform/ui/FileListBox.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/Ui.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace revisions {

namespace revisioncopyframes {

// Browser captions by DocType: frame, label from the revision frame, label from the copy frame.
struct BrowserCaptions {
    // Matched against the loaded document's DocType. A type without a row, such as 0 or 5, gets
    // the general Solid Edge captions set in openBrowser.
    int16_t docType;
    const char* frame;
    const char* revision;
    const char* copy;
};

constexpr BrowserCaptions kBrowserCaptions[] = {
    {1, "Auswahl Standard-Arbeitsverzeichnis für Bauteile:", "Speicherort der Revision des Bauteils:",
     "Speicherort der Kopie des Bauteils:"},
    {2, "Auswahl Standard-Arbeitsverzeichnis für Zeichnungen:", "Speicherort der Revision der Zeichnung:",
     "Speicherort der Kopie der Zeichnung:"},
    {3, "Auswahl Standard-Arbeitsverzeichnis für Baugruppen:", "Speicherort der Revision der Baugruppe:",
     "Speicherort der Kopie der Baugruppe:"},
    {4, "Auswahl Standard-Arbeitsverzeichnis für Blechteile:", "Speicherort der Revision des Blechteils:",
     "Speicherort der Kopie des Blechteils:"},
    {6, "Auswahl Standard-Arbeitsverzeichnis für Schweißteile:", "Speicherort der Revision des Schweißteils:",
     "Speicherort der Kopie des Schweißteilsteils:"},
};

// The file name without ".par", ".dft", ".asm", ".psm" or ".pwd"; a revision suffix stays.
QString withoutCadExtension(const QString& fileName)
{
    // Chopping four characters relies on each known extension being a dot and three letters:
    // "Welle_A.par" becomes "Welle_A", while "Welle" has no CAD type and comes back unchanged.
    return cad::documentTypeOfPath(fileName) == cad::DocumentType::None ? fileName : fileName.chopped(4);
}

int16_t loadedType(const BrenvikState& state)
{
    return state.CurrentDocument.DocType;
}

QString workingFolderOfType(const BrenvikState& state)
{
    // WorkingFolder is indexed by DocType, so the range 0 to 6 is checked before the access. Any
    // other type reads as an empty folder, which callers must expect.
    const int16_t type = loadedType(state);
    return type >= 0 && type <= 6 ? state.WorkingFolder[size_t(type)] : QString();
}

void setWorkingFolderOfType(BrenvikState& state, const QString& folder)
{
    const int16_t type = loadedType(state);
    // A type outside 0 to 6 is ignored, the counterpart of the empty folder that
    // workingFolderOfType returns for it.
    if (type >= 0 && type <= 6)
        state.WorkingFolder[size_t(type)] = folder;
}

void showChosenFolder(FormDozezazAZ& workbench, const QString& folder)
{
    // The boxes are kept equal, so CmSpeichernIn_Click can read the choice from just one of them.
    for (QLineEdit* box : workbench.TxtWorkingFolder)
        box->setText(folder);
}

// The browser's lists moved to folder, which becomes the program's current folder. A folder
// the lists cannot open or list is told by the error box; the browser opens all the same.
void moveLists(BrenvikState& state, FormDozezazAZ& workbench, const QString& folder)
{
    // The drive is set before the folder that lies on it. A step that throws skips those after it,
    // so after a failed setPath of the folder list the current folder and the file list stay as
    // they were.
    try {
        workbench.DrvSpeichernIn->setDrive(folder);
        workbench.DirSpeichernIn->setPath(folder);
        // The path is read back from the list instead of using folder, so the current folder is
        // the one the list really stands on.
        QDir::setCurrent(workbench.DirSpeichernIn->path());
        workbench.FileSpeichernIn->setPath(folder);
    } catch (const std::exception& caught) {
        startup::ShowErrorBox(*state.ui, startup::errorOf(caught, state.ui->programName()));
    }
}

void openBrowser(BrenvikState& state, FormDozezazAZ& workbench, bool revision, const QString& folder)
{
    // Callers move the lists first. Writing the boxes afterwards makes them show the requested
    // folder even when the lists could not follow or were not moved at all.
    showChosenFolder(workbench, folder);
    QString frame = revision ? QStringLiteral("Auswahl Standard-Arbeitsverzeichnis für Solid Edge-Dateien:")
                             : QStringLiteral("Auswahl Standard-Arbeitsverzeichnis für Solid Edge-Datein:");
    QString label = revision ? QStringLiteral("Speicherort der Revision der Solid Edge-Datei:")
                             : QStringLiteral("Speicherort der Kopie der Solid Edge-Datei:");
    // The general captions above stay in place unless a row matches, so the frame opens with a
    // heading for any type.
    for (const BrowserCaptions& captions : kBrowserCaptions) {
        if (captions.docType != loadedType(state))
            continue;
        frame = QString::fromUtf8(captions.frame);
        label = QString::fromUtf8(revision ? captions.revision : captions.copy);
    }
    workbench.CaptionSpeichernIn->setText(frame);
    workbench.LabelDoku[78]->setText(label);
    workbench.ShowTaskFrame(QStringLiteral("SpeichernIn"));
}

void warnAsOriginal(BrenvikState& state, bool revision)
{
    state.ui->inform(revision ? QStringLiteral("Speichort der Revision") : QStringLiteral("Speichort der Kopie"),
                     QStringLiteral("Der Speicherort kann bei 'Wie Original' nicht geändert werden!"),
                     ui::Icon::Warning);
}

// The copy's name fields back at their defaults after the assistant's reservation went.
void resetCopyNames(BrenvikState& state, FormDozezazAZ& workbench)
{
    // Clearing and setting TxtDateinameCopy fires textChanged, so while CheckDatei_DokuBez is
    // checked TxtDokuBezCopy is rewritten from the file name here too.
    for (QLineEdit* box : {workbench.TxtDokuBezCopy, workbench.TxtDateinameCopy, workbench.TxtDokuBezCopyAssis,
                           workbench.TxtDateinameCopyAssis})
        box->clear();
    workbench.TxtRevBezCopy->setText(state.RevNullBez);
    workbench.TxtRevBezCopyAssis->setText(state.RevNullBez);
    // raise only changes the stacking order: these boxes come to lie above siblings that occupy
    // the same place.
    for (QLineEdit* box : {workbench.TxtDokuBezCopy, workbench.TxtRevBezCopy, workbench.TxtDateinameCopy})
        box->raise();
    const QString extension = cad::extensionOf(static_cast<cad::DocumentType>(loadedType(state)));
    // The file name starts as a bare ending to be completed by the user. With separator "_",
    // RevNullBez "0" and extension ".par" it is "_0.par" when ShowRevNull is set, otherwise
    // ".par".
    workbench.TxtDateinameCopy->setText(state.ShowRevNull ? state.RevSeparator + state.RevNullBez + extension
                                                          : extension);
    state.AssistantAllowed = true;
    workbench.TxtDateinameCopy->setFocus();
}

// Offers to give up the assistant's reservation of the copy; false when the user keeps it.
bool giveUpReservation(BrenvikState& state, FormDozezazAZ& workbench)
{
    // On No nothing has been changed yet, and the caller must stop. On Yes the database entry goes
    // first, then the flag, then the names, so the flag is cleared only once the deletion has
    // returned.
    state.ui->focus(&workbench);
    if (!state.ui->askYesNo(QStringLiteral("Reservierung aufheben?"),
                            QStringLiteral("Das Dokument wurde in der Datenbank reserviert!\r\n"
                                           "Vor der Auswahl eines neuen Speicherorts muss die Reservierung "
                                           "aufgehoben werden.\r\n\r\nMöchten Sie die Reservierung aufheben?")))
        return false;
    // Without a reserved DokuBez there is no entry to delete, but the flag and the names are still
    // reset. An empty revision stands for the zero revision, hence RevNullBez as the key.
    if (!state.ReservedDokuBez.isEmpty())
        records::DeleteReservation(state, state.ReservedTable, state.ReservedDokuBez,
                                   state.ReservedRevBez.isEmpty() ? state.RevNullBez : state.ReservedRevBez);
    state.AssistantReserved = false;
    resetCopyNames(state, workbench);
    return true;
}

}  // namespace revisioncopyframes

void connectRevisionCopy(BrenvikState& state, FormDozezazAZ& workbench)
{
    // The lambdas keep bare pointers. Passing the workbench as context ends the connections when
    // it is destroyed, but the state has to live as long as the workbench can still emit signals.
    BrenvikState* s = &state;
    FormDozezazAZ* w = &workbench;
    // The loop is bounded by CmCreateRev and indexes CmCreateCopy with the same i, so the copy
    // array must be at least as long.
    for (int i = 0; i < int(workbench.CmCreateRev.size()); ++i) {
        QObject::connect(workbench.CmCreateRev[size_t(i)], &QPushButton::clicked, w,
                         [s, w, i] { CmCreate_Click(*s, *w, i, true); });
        QObject::connect(workbench.CmCreateCopy[size_t(i)], &QPushButton::clicked, w,
                         [s, w, i] { CmCreate_Click(*s, *w, i, false); });
    }
    for (int i = 0; i < 2; ++i) {
        // clicked comes from a click, not from setChecked, so code that presets a radio button
        // does not overwrite the path box.
        QObject::connect(workbench.OpFolderRev[size_t(i)], &QRadioButton::clicked, w,
                         [s, w, i] { OpFolderRev_Click(*s, *w, i); });
        QObject::connect(workbench.OpFolderCopy[size_t(i)], &QRadioButton::clicked, w,
                         [s, w, i] { OpFolderCopy_Click(*s, *w, i); });
    }
    QObject::connect(workbench.tlbRevision, &ui::ToolBar::buttonClicked, w,
                     [s, w](int index) { StoragePlaceToolbar_ButtonClick(*s, *w, true, index); });
    QObject::connect(workbench.tlbKopie, &ui::ToolBar::buttonClicked, w,
                     [s, w](int index) { StoragePlaceToolbar_ButtonClick(*s, *w, false, index); });
    QObject::connect(workbench.CheckDatei_DokuBez, &QCheckBox::clicked, w, [w] { CheckDatei_DokuBez_Click(*w); });
    // textChanged, unlike textEdited, also fires on setText. The coupled TxtDokuBezCopy thus
    // follows names set by the program, such as a corrected file name.
    QObject::connect(workbench.TxtDateinameCopy, &QLineEdit::textChanged, w, [w] { TxtDateinameCopy_Change(*w); });
    QObject::connect(workbench.DrvSpeichernIn, &ui::DriveListBox::changed, w, [s, w] { DrvSpeichernIn_Change(*s, *w); });
    // The click only marks the coming folder change as the user's own, so it has to be delivered
    // before the changed signal connected next.
    QObject::connect(workbench.DirSpeichernIn, &QListWidget::itemClicked, w, [w] { DirSpeichernIn_Click(*w); });
    QObject::connect(workbench.DirSpeichernIn, &ui::DirListBox::changed, w, [s, w] { DirSpeichernIn_Change(*s, *w); });
    QObject::connect(workbench.DirSpeichernIn, &ui::DirListBox::openFailed, w,
                     [s](const runtime::Error& failure) { DirSpeichernIn_Failed(*s, failure); });
    QObject::connect(workbench.FileSpeichernIn, &ui::FileListBox::fileClicked, w, [s] { FileSpeichernIn_Click(*s); });
    QObject::connect(workbench.TbUpSpeichernIn, &ui::ToolBar::buttonClicked, w,
                     [s, w] { TbUpSpeichernIn_ButtonClick(*s, *w); });
    QObject::connect(workbench.CmSpeichernIn, &QPushButton::clicked, w, [w] { CmSpeichernIn_Click(*w); });
}

// Collects the typed values, has the revision or copy created, and puts values corrected on the
// way back into the boxes. A copy has no change text, so its last entry is empty.
void CmCreate_Click(BrenvikState& state, FormDozezazAZ& workbench, int index, bool revision)
{
    RevisionCopyEntries entries;
    if (revision) {
        entries = {workbench.TxtDokuBezNewRev->text(), workbench.TxtRevBezNewRev->text(),
                   workbench.TxtDateinameNewRev->text(), workbench.TxtPfadDateiNewRev->text(),
                   workbench.TxtAenderung->text()};
    } else {
        entries = {workbench.TxtDokuBezCopy->text(), workbench.TxtRevBezCopy->text(),
                   workbench.TxtDateinameCopy->text(), workbench.TxtPfadCopy->text(), QString()};
    }
    // The typed values are kept because CreateRevisionOrCopy may alter entries; comparing with
    // them afterwards shows what was corrected.
    const QString typedFileName = entries.dateiname;
    const QString typedRevision = entries.revBez;
    CreateRevisionOrCopy(state, workbench, index, revision, entries);
    // The check corrects the file name and gives a copy its default revision.
    QLineEdit* fileBox = revision ? workbench.TxtDateinameNewRev : workbench.TxtDateinameCopy;
    // A correction is written only while the box still holds what was typed. If the creation
    // itself has meanwhile put other text there, that text wins.
    if (entries.dateiname != typedFileName && fileBox->text() == typedFileName)
        fileBox->setText(entries.dateiname);
    // Only for a copy is the revision written back; for a new revision TxtRevBezNewRev stays as it
    // is.
    if (!revision && entries.revBez != typedRevision && workbench.TxtRevBezCopy->text() == typedRevision)
        workbench.TxtRevBezCopy->setText(entries.revBez);
}

void OpFolderRev_Click(BrenvikState& state, FormDozezazAZ& workbench, int index)
{
    // Index 0 keeps the folder of the shown file, the other button takes the working folder of its
    // type. That folder may be empty, and then so is the path box.
    workbench.TxtPfadDateiNewRev->setText(index == 0 ? records::PathOfFile(workbench.Txtfilename->text())
                                                     : revisioncopyframes::workingFolderOfType(state));
    workbench.TxtAenderung->setFocus();
}

void OpFolderCopy_Click(BrenvikState& state, FormDozezazAZ& workbench, int index)
{
    workbench.TxtPfadCopy->setText(index == 0 ? records::PathOfFile(workbench.Txtfilename->text())
                                              : revisioncopyframes::workingFolderOfType(state));
}

void StoragePlaceToolbar_ButtonClick(BrenvikState& state, FormDozezazAZ& workbench, bool revision, int index)
{
    using namespace revisioncopyframes;
    // Buttons are told apart by caption, so renaming one in the toolbar means changing it here as
    // well; other captions do nothing.
    const QString caption = (revision ? workbench.tlbRevision : workbench.tlbKopie)->caption(index);
    if (caption == u"Verlassen") {
        LeaveRevisionOrCopy(state, workbench, revision);
        return;
    }
    if (caption != u"Speicherort")
        return;
    // Button 0 ties the path to the original's folder, so the browser stays closed until the other
    // one is chosen.
    if ((revision ? workbench.OpFolderRev : workbench.OpFolderCopy)[0]->isChecked()) {
        warnAsOriginal(state, revision);
        return;
    }
    // A revision starts browsing at the folder already in its path box, whereas a copy starts at
    // the working folder of the loaded type.
    if (revision) {
        const QString folder = workbench.TxtPfadDateiNewRev->text();
        moveLists(state, workbench, folder);
        openBrowser(state, workbench, true, folder);
        return;
    }
    // The reservation has to be given up before a new place is chosen; keeping it cancels the
    // whole step.
    if (state.AssistantReserved && !giveUpReservation(state, workbench))
        return;
    const QString folder = workingFolderOfType(state);
    // With no working folder the lists stay where they are, and the browser opens with empty
    // folder boxes.
    if (!folder.isEmpty())
        moveLists(state, workbench, folder);
    openBrowser(state, workbench, false, folder);
}

void CheckDatei_DokuBez_Click(FormDozezazAZ& workbench)
{
    // Coupling locks TxtDokuBezCopy and fills it from the file name at once, without waiting for
    // the next keystroke. Uncoupling unlocks it and leaves its text for editing.
    const bool coupled = workbench.CheckDatei_DokuBez->isChecked();
    workbench.TxtDokuBezCopy->setReadOnly(coupled);
    if (coupled)
        TxtDateinameCopy_Change(workbench);
}

void TxtDateinameCopy_Change(FormDozezazAZ& workbench)
{
    // Runs on each change of the text: while "Welle.pa" is typed the box shows just that, and with
    // the last letter of ".par" it turns to "Welle".
    if (workbench.CheckDatei_DokuBez->isChecked())
        workbench.TxtDokuBezCopy->setText(revisioncopyframes::withoutCadExtension(workbench.TxtDateinameCopy->text()));
}

void DrvSpeichernIn_Change(BrenvikState& state, FormDozezazAZ& workbench)
{
    const QString drive = workbench.DrvSpeichernIn->drive();
    // FolderPicked is not set here, so changing the drive does not by itself make the new folder
    // the working folder.
    if (!mainwindow::OpenDrive(*workbench.DirSpeichernIn, drive))
        mainwindow::ShowDriveNotReady(*state.ui);
    // Written after OpenDrive, so the boxes end up with the drive whatever a change of the folder
    // list put there in between.
    revisioncopyframes::showChosenFolder(workbench, drive);
}

void DirSpeichernIn_Click(FormDozezazAZ& workbench)
{
    // Consumed by DirSpeichernIn_Change, which stores the new folder as working folder only when
    // this is set.
    workbench.FolderPicked = true;
}

void DirSpeichernIn_Change(BrenvikState& state, FormDozezazAZ& workbench)
{
    using namespace revisioncopyframes;
    // The list also changes when code moves it, as in moveLists. Such a change updates the boxes,
    // but without FolderPicked neither the file list nor the working folder.
    const QString folder = workbench.DirSpeichernIn->path();
    try {
        showChosenFolder(workbench, folder);
        if (workbench.FolderPicked) {
            // The file list comes first: if it cannot show the folder, the exception leaves the
            // old working folder in place.
            workbench.FileSpeichernIn->setPath(folder);
            setWorkingFolderOfType(state, folder);
        }
    } catch (const std::exception& caught) {
        DirSpeichernIn_Failed(state, caught);
    }
    // Cleared after the catch, so a failed pick does not make the next change count as the user's.
    workbench.FolderPicked = false;
    const QString working = workingFolderOfType(state);
    // The order matters for the last test: SEApplication is known to be set before it is used
    // below. An empty working folder is never passed on to the CAD system.
    if (working.isEmpty() || !workbench.ChSEDefault->isChecked() || !state.SERunning || !state.SEApplication)
        return;
    // The CAD system's standard folder follows; a failure here changes nothing else.
    try {
        // The setting is written only when it differs, which spares the CAD system a needless
        // change.
        if (state.SEApplication->defaultFilePath() != working)
            state.SEApplication->setDefaultFilePath(working);
    } catch (const runtime::Error&) {
    }
}

void DirSpeichernIn_Failed(BrenvikState& state, const std::exception& caught)
{
    // Serves both the list's openFailed signal and the catch in DirSpeichernIn_Change, so either
    // way the user sees the same message.
    startup::reportFailure(*state.ui, state.MainWindow, QStringLiteral("DA-Zada: Auswahl Arbeitsverzeichnis"),
                           QStringLiteral("Fehler bei Auswahl Arbeitsverzeichnis!"), caught);
}

void TbUpSpeichernIn_ButtonClick(BrenvikState& state, FormDozezazAZ& workbench)
{
    try {
        // An empty parent means there is no folder above, and the click does nothing.
        const QString parent = workbench.DirSpeichernIn->parentPath();
        if (parent.isEmpty())
            return;
        workbench.DirSpeichernIn->setPath(parent);
        const QString folder = workbench.DirSpeichernIn->path();
        // Going up is no click in the list and leaves FolderPicked alone, so the working folder,
        // the boxes and the file list are updated here directly.
        revisioncopyframes::setWorkingFolderOfType(state, folder);
        revisioncopyframes::showChosenFolder(workbench, folder);
        workbench.FileSpeichernIn->setPath(folder);
    } catch (const std::exception& caught) {
        startup::reportFailure(*state.ui, state.MainWindow, QStringLiteral("DA-Zada: Wechsel Verzeichnis"),
                               QStringLiteral("Fehler beim Wechsel Verzeichnis"), caught);
    }
}

void FileSpeichernIn_Click(BrenvikState& state)
{
    // The file list is there for viewing names; a click on a file selects nothing and only
    // explains this.
    state.ui->inform(QStringLiteral("Auswahl Speicherort"),
                     QStringLiteral("Dieser Bereich dient zur Auswahl des Speicherortes und zur Sicht der\r\n"
                                    "vorhandenen Dateinamen.\r\n\r\n"
                                    "Zur Auswahl einer Datei wechseln Sie nach <<DA-Zada./Bearbeiten von>>"),
                     ui::Icon::Warning);
}

void CmSpeichernIn_Click(FormDozezazAZ& workbench)
{
    // Any box would do, since showChosenFolder gives them the same text.
    const QString folder = workbench.TxtWorkingFolder[1]->text();
    ui::ToolBar& top = *workbench.ToolbarBestandTop;
    // The button of the top toolbar that has the Check style tells which frame the browser was
    // opened from. When neither has it, the browser stays and the folder is not taken over.
    if (top.style(top.indexOf(QStringLiteral("Revision"))) == ui::ButtonStyle::Check) {
        workbench.ShowTaskFrame(QStringLiteral("NeueRevision"));
        workbench.TxtPfadDateiNewRev->setText(folder);
        workbench.TxtAenderung->setFocus();
    } else if (top.style(top.indexOf(QStringLiteral("Kopie SE"))) == ui::ButtonStyle::Check) {
        workbench.ShowTaskFrame(QStringLiteral("NeueSE"));
        workbench.TxtPfadCopy->setText(folder);
        workbench.TxtDateinameCopy->setFocus();
    }
}

}  // namespace revisions
