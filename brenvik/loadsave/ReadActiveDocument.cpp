/*
 * Brings a document onto the workbench, either the one active in the CAD application or a file
 * whose path stands in CurrentDocument.filename. Both ways empty the records, establish type and
 * folder and then hand over to a loading step. The file way joins the other one when the
 * application has a document open: the file is opened there and then read as the active document.
 * DocumentSource records which way was taken, 2 for the active document and 1 for the file. Any
 * step may end the sequence early after a message, and the two public functions report exceptions
 * instead of passing them on.
 */
#include "brenvik/loadsave/ReadActiveDocument.h"

#include "brenvik/loadsave/AddLastUsedDocument.h"
#include "brenvik/loadsave/LoadExistingDocument.h"
#include "brenvik/loadsave/SaveBeforeChange.h"
#include "brenvik/startup/AttachSolidEdge.h"
#include "brenvik/startup/BrenvikState.h"
#include "brenvik/workbench/ActiveDocumentPath.h"
#include "brenvik/workbench/FormDozezazAZ.h"
#include "brenvik/workbench/TypeCaptions.h"
#include "common/records/DocumentTypes.h"
#include "common/records/PathParts.h"
#include "common/records/UncToDrive.h"
#include "common/startup/Failure.h"
#include "common/startup/MissingFileText.h"
#include "platform/cad/Application.h"
#include "platform/cad/Document.h"
#include "platform/ui/PanelStatusBar.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/Ui.h"

#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QStringList>
#include <QTabWidget>

namespace loadsave {

namespace readactivedocument {

const QString kWorkbenchErrorTitle = QStringLiteral("DA-Zada: Fehler");

// Each line becomes a line of the message, and an empty string a blank one. The focus is set
// first, so that the box appears over the right window.
void warn(BrenvikState& state, QWidget* focus, const QString& title, const QStringList& lines)
{
    state.ui->focus(focus);
    state.ui->message({title, lines.join(QStringLiteral("\r\n")), ui::Icon::Warning, ui::Buttons::Ok, 0});
}

// Resets both the style and the pressed value of a button.
void release(ui::ToolBar& bar, int button)
{
    bar.setStyle(button, ui::ButtonStyle::Default);
    bar.setValue(button, false);
}

// Also clears the source, the file name, the folder and the full path. readFileSteps calls
// ClearDocumentRecord directly instead, because it still needs the path in filename afterwards.
void emptyRecord(records::DocumentRecord& record)
{
    record.DocumentSource = 0;
    record.Dateiname.clear();
    record.Folder.clear();
    record.filename.clear();
    records::ClearDocumentRecord(record);
}

void readActiveSteps(BrenvikState& state, FormDozezazAZ& workbench, ShownValues shown)
{
    state.EntriesChanged = false;
    ui::ToolBar& selection = *workbench.ToolbarBestandA;
    // Button numbers and frame indexes do not match: releasing 8 goes with hiding frame 11, 10
    // with 16 and 12 with 12. Button 2 has no frame here.
    release(selection, 2);
    release(selection, 8);
    workbench.FrmArray[11]->hide();
    release(selection, 10);
    workbench.FrmArray[16]->hide();
    release(selection, 12);
    workbench.FrmArray[12]->hide();
    startup::AttachSolidEdge(state);
    // Type 0 means that no document is active. The check comes before the records are emptied, so
    // what the workbench holds survives this return.
    if (state.SEActiveDocType == 0) {
        warn(state, state.MainWindow, QStringLiteral("DA-Zada: Kein aktives Dokument"),
             {QStringLiteral("Es ist kein aktives Dokument geöffnet!")});
        return;
    }
    // The last point at which the shown values still exist; everything below overwrites them. When
    // SaveBeforeChange returns false the records stay as they are.
    if (shown == ShownValues::Store && !SaveBeforeChange(state, workbench))
        return;
    workbench.hooks.CmEventSEaufON();
    emptyRecord(state.CurrentDocument);
    emptyRecord(state.EditedDocument);
    workbench.hooks.ResetRevisionGrid();
    workbench.StatusBarDozezazAZ->setPanelText(2, QString());
    workbench.StatusBarDozezazAZ->setPanelText(4, QString());
    workbench.LblKopfStatus[0]->clear();
    workbench.LblKopfStatus[0]->setFrameShape(QFrame::NoFrame);
    workbench.hooks.ShowStatusLabel(0, 0, QString());
    records::DocumentRecord& document = state.CurrentDocument;
    // Filled after the records were emptied, from the type that the attachment above put into the
    // state. The captions depend on it.
    document.DocType = state.SEActiveDocType;
    workbench::showTypeCaptions(state, workbench, document.DocType);
    document.DocumentSource = 2;
    state.EditedDocument.DocumentSource = 2;
    const auto active = state.SEApplication->activeDocument();
    const auto mounts = state.mounts();
    const QString folder = records::UncToDrive(active->path(), *state.ui, state.MainWindow, mounts);
    document.Folder = folder;
    workbench.StatusBarDozezazAZ->setPanelText(4, folder);
    // A document without a folder has not been saved yet, so there is no path to load from. The
    // return comes before ActiveSEDocument and the list of last used documents are touched.
    if (folder.isEmpty()) {
        warn(state, state.MainWindow, QStringLiteral("DA-Zada: Aktive Solid Edge-Datei"),
             {QStringLiteral("Die aktive Solid Edge-Datei wurde noch nicht gespeichert!"), QString(),
              QStringLiteral("Wechseln Sie zu 'SE-Neu'")});
        state.NewDocTaskPending = false;
        return;
    }
    state.ActiveSEDocument = active;
    document.filename = workbench::activeDocumentPath(state);
    document.Folder = records::UncToDrive(active->path(), *state.ui, state.MainWindow, mounts);
    workbench.StatusBarDozezazAZ->setPanelText(4, document.Folder);
    // Entered before loading, so the document is listed even when the load below returns false.
    AddLastUsedDocument(state, workbench, document.filename);
    if (!LoadExistingDocument(state, workbench))
        return;
    // Reached only after a successful load. Tab 0 is not part of the range and keeps its state.
    for (int tab = 1; tab <= 6; ++tab)
        workbench.SSTabDataGrid->setTabEnabled(tab, true);
    workbench.hooks.ShowToolbarBestandTop(QStringLiteral("YES"));
}

void readFileSteps(BrenvikState& state, FormDozezazAZ& workbench)
{
    records::DocumentRecord& document = state.CurrentDocument;
    records::ClearDocumentRecord(document);
    records::ClearDocumentRecord(state.EditedDocument);
    workbench.hooks.ResetRevisionGrid();
    workbench.hooks.SwitchTaskFrame(QStringLiteral("InfoBestand"));
    release(*workbench.ToolbarBestandA, 2);
    // A copy, not a reference: the refusals below clear document.filename, and the messages and
    // the open still need the path.
    const QString path = document.filename;
    if (!QFileInfo(path).isFile()) {
        warn(state, &workbench, QStringLiteral("DA-Zada: Im Verzeichnis nicht vorhanden"),
             {startup::missingFileText(path)});
        // A refused path is removed from the record, so that later steps do not take it for the
        // current document.
        document.filename.clear();
        return;
    }
    document.DocType = records::DocTypeOfFile(path, *state.ui, state.MainWindow);
    if (document.DocType == 0) {
        warn(state, &workbench, QStringLiteral("DA-Zada: Keine Solid Edge-Datei"),
             {QStringLiteral("Die Datei"), QString(), path, QString(), QStringLiteral("ist keine Solid Edge-Datei!")});
        document.filename.clear();
        return;
    }
    workbench::showTypeCaptions(state, workbench, document.DocType);
    document.Folder = records::PathOfFile(path);
    workbench.StatusBarDozezazAZ->setPanelText(4, document.Folder);
    startup::AttachSolidEdge(state);
    // With a document active in the application the file is opened there and its data come from
    // that document. Otherwise the file is read directly and marked as source 1.
    if (state.SEHasActiveDocument) {
        workbench.hooks.OpenInSolidEdge(path);
        // Following the events, the application's activation loads the opened document.
        if (state.EventsActive != 1)
            ReadActiveDocument(state, workbench);
        return;
    }
    document.DocumentSource = 1;
    state.EditedDocument.DocumentSource = 1;
    workbench.hooks.LoadDocumentFromFile();
}

}  // namespace readactivedocument

// Exceptions end here with a report, so a caller such as readFileSteps continues normally after a
// failed read. What was already emptied or filled by then is not rolled back.
void ReadActiveDocument(BrenvikState& state, FormDozezazAZ& workbench, ShownValues shown)
{
    try {
        readactivedocument::readActiveSteps(state, workbench, shown);
    } catch (const std::exception& caught) {
        startup::reportFailure(*state.ui, &workbench, readactivedocument::kWorkbenchErrorTitle,
                               QStringLiteral("Fehler beim Einlesen der aktiven Doku!"), caught);
    }
}

// Expects the path in state.CurrentDocument.filename. If the read goes on through
// ReadActiveDocument, errors there are reported by that function and do not produce a second
// message here.
void ReadDocumentFile(BrenvikState& state, FormDozezazAZ& workbench)
{
    try {
        readactivedocument::readFileSteps(state, workbench);
    } catch (const std::exception& caught) {
        startup::reportFailure(*state.ui, &workbench, readactivedocument::kWorkbenchErrorTitle,
                               QStringLiteral("Fehler beim Einlesen der Datei!"), caught);
    }
}

}  // namespace loadsave
