// The file browser of the task frame "Bearbeiten von": drive, folder and file lists with
// the type filter; a clicked file is loaded onto the workbench, through the CAD
// application when it has a document, or handed to the part replacement.

#include "brenvik/workbench/FormDozezazAZ.h"

#include "brenvik/startup/AttachSolidEdge.h"
#include "brenvik/startup/BrenvikState.h"
#include "brenvik/workbench/WorkbenchTexts.h"
#include "common/mainwindow/DriveWarning.h"
#include "common/mainwindow/FolderLists.h"
#include "common/startup/Failure.h"
#include "platform/ui/DirListBox.h"
#include "platform/ui/DriveListBox.h"
#include "platform/ui/FileListBox.h"
#include "platform/ui/PanelStatusBar.h"
#include "platform/ui/Ui.h"

#include <QCheckBox>
#include <QLineEdit>

#include <exception>
#include <utility>

// Each ticked box adds its mask with a closing semicolon, in the order of the table and not of the
// box numbers: boxes 0 and 1 give "*.dft;*.par;", as box 1 stands first.
void FormDozezazAZ::CheckFormat()
{
    // The masks in the order the file list has always shown them.
    const std::pair<size_t, const char*> masks[] = {
        {1, "*.dft;"}, {0, "*.par;"}, {2, "*.asm;"}, {3, "*.psm;"}, {4, "*.pwd;"}};
    QString pattern;
    for (const auto& [box, mask] : masks) {
        if (CheckFilter[box]->isChecked())
            pattern += QString::fromUtf8(mask);
    }
    // Drops the last semicolon, so "*.par;*.asm;" becomes "*.par;*.asm". With no box ticked the
    // string is empty, chop leaves it so, and the list falls back to "*.*".
    pattern.chop(1);
    FileZurBearbSE->setPattern(pattern.isEmpty() ? QStringLiteral("*.*") : pattern);
}

// A failure while the list takes the new pattern ends here in an error box and does not leave the
// handler.
void FormDozezazAZ::CheckFilter_Click()
{
    try {
        CheckFormat();
    } catch (const std::exception& caught) {
        startup::ShowErrorBox(*state_.ui, startup::errorOf(caught, state_.ui->programName()));
    }
}

// Moves the file list alone: the folder list and CurrentSaveFolder keep their values, and a folder
// that cannot be listed is told in a box.
void FormDozezazAZ::ListBrowserFiles(const QString& folder)
{
    try {
        FileZurBearbSE->setPath(folder);
    } catch (const std::exception& caught) {
        startup::ShowErrorBox(*state_.ui, startup::errorOf(caught, state_.ui->programName()));
    }
}

// Shows CurrentSaveFolder, not the folder list's own path, so a caller that moves the browser has
// to update CurrentSaveFolder first.
void FormDozezazAZ::showBrowserFolder()
{
    StatusBarDozezazAZ->setPanelText(4, state_.CurrentSaveFolder);
    Txtfilename->setText(state_.CurrentSaveFolder);
}

void FormDozezazAZ::DriveZurBearbSE_Change()
{
    const QString drive = DriveZurBearbSE->drive();
    if (PickExchangeTarget) {
        // Choosing a replacement part passes a drive the list cannot open over in silence.
        mainwindow::OpenDrive(*DirZurBearbSE, drive);
        return;
    }
    // While the workbench loads, a drive change only refreshes the display; the lists and
    // CurrentSaveFolder stay as they are.
    if (WorkbenchLoading) {
        showBrowserFolder();
        return;
    }
    // The drive counts as followed only when both lists could open it. If the folder list already
    // fails, CurrentSaveFolder is left alone and showBrowserFolder puts the old folder back on
    // display.
    bool followed = mainwindow::OpenDrive(*DirZurBearbSE, drive);
    if (followed) {
        try {
            FileZurBearbSE->setPath(DirZurBearbSE->path());
        } catch (const std::exception&) {
            followed = false;
        }
        // Taken over even if the file list has just failed, because the folder list has moved by
        // then and the display has to agree with it.
        state_.CurrentSaveFolder = DirZurBearbSE->path();
    }
    if (!followed)
        mainwindow::ShowDriveNotReady(*state_.ui);
    showBrowserFolder();
}

// Runs for a folder the user chose and for a setPath by code. Only after a click does the file
// list follow from here; code that moves the folder list sets the file list itself.
void FormDozezazAZ::DirZurBearbSE_Change()
{
    try {
        // While a replacement part is chosen the file list follows every folder change, but
        // CurrentSaveFolder and the display stay with the document being worked on.
        if (PickExchangeTarget) {
            FileZurBearbSE->setPath(DirZurBearbSE->path());
            return;
        }
        if (!WorkbenchLoading)
            state_.CurrentSaveFolder = DirZurBearbSE->path();
        showBrowserFolder();
        if (BrowserFolderClicked) {
            FileZurBearbSE->setPath(DirZurBearbSE->path());
            // The click is used up once the file list has moved, so a later setPath by code does
            // not move it again.
            BrowserFolderClicked = false;
        }
    } catch (const std::exception& caught) {
        startup::reportFailure(*state_.ui, state_.MainWindow, workbench::kErrorTitle,
                               QStringLiteral("Fehler bei Auswahl Verzeichnis!"), caught);
    }
}

// Takes a failure that arrives as a call instead of an exception and tells it with the same title
// and text as DirZurBearbSE_Change.
void FormDozezazAZ::DirZurBearbSE_OpenFailed(const runtime::Error& failure)
{
    startup::reportFailure(*state_.ui, state_.MainWindow, workbench::kErrorTitle,
                           QStringLiteral("Fehler bei Auswahl Verzeichnis!"), failure);
}

// Has to run before the folder change it belongs to, as DirZurBearbSE_Change reads the flag.
void FormDozezazAZ::DirZurBearbSE_Click()
{
    BrowserFolderClicked = true;
}

void FormDozezazAZ::TbUpZurBearb_ButtonClick()
{
    try {
        const QString parent = DirZurBearbSE->parentPath();
        // A root has no parent, so the button does nothing there.
        if (parent.isEmpty())
            return;
        // Comes first because it can throw: for a folder that cannot be opened, the two lines
        // below are skipped and CurrentSaveFolder and the file list are not touched here.
        DirZurBearbSE->setPath(parent);
        state_.CurrentSaveFolder = DirZurBearbSE->path();
        FileZurBearbSE->setPath(state_.CurrentSaveFolder);
    } catch (const std::exception& caught) {
        startup::reportFailure(*state_.ui, state_.MainWindow, workbench::kErrorTitle,
                               QStringLiteral("Fehler beim Wechsel Verzeichnis"), caught);
    }
}

void FormDozezazAZ::FileZurBearbSE_Click()
{
    try {
        const QString folder = FileZurBearbSE->path();
        // Joined by one separator; a drive's root already ends in one.
        const QString separator = folder.endsWith(QLatin1Char('/')) ? QString() : QStringLiteral("/");
        const QString fullPath = folder + separator + FileZurBearbSE->fileName();
        if (PickExchangeTarget) {
            // The choice of a part ends with this click. The branch returns before the records are
            // cleared, so the current document, CurrentSaveFolder and the last used documents are
            // not changed here.
            PickExchangeTarget = false;
            hooks.ReadExchangeFile(fullPath);
            ShowTaskFrame(QStringLiteral("Ersetzen"));
            return;
        }
        records::DocumentRecord& current = state_.CurrentDocument;
        // Both records are emptied before the new path and folder are entered, so the clearing
        // cannot touch the new values.
        records::ClearDocumentRecord(current);
        records::ClearDocumentRecord(state_.EditedDocument);
        hooks.ResetRevisionGrid();
        StatusBarDozezazAZ->setPanelText(2, QString());
        StatusBarDozezazAZ->setPanelText(4, QString());
        current.filename = fullPath;
        current.Folder = folder;
        state_.CurrentSaveFolder = folder;
        // Comes before the test of SEHasActiveDocument, so the road is chosen by the state after
        // the attach.
        startup::AttachSolidEdge(state_);
        if (state_.SEHasActiveDocument) {
            hooks.OpenInSolidEdge(fullPath);
            // Following the events, the activation of the opened file loads it.
            if (state_.EventsActive != 1)
                hooks.ReadActiveDocument();
        } else {
            // Set only on the road without the CAD application, and in both records before the
            // load starts.
            current.DocumentSource = 1;
            state_.EditedDocument.DocumentSource = 1;
            hooks.LoadDocumentFromFile();
        }
        // Reached only when no step before it threw, so a file that failed to load is not entered.
        hooks.AddLastUsedDocument(fullPath);
    } catch (const std::exception& caught) {
        startup::reportFailure(*state_.ui, state_.MainWindow, workbench::kErrorTitle,
                               QStringLiteral("Fehler beim Aufbereiten der Bestandsdaten!"), caught);
    }
}
