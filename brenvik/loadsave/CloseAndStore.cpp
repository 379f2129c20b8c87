/*
 * Carries out one click on closing the loaded document: it asks the user, then either discards the
 * changes or stores and closes. Storing takes one of two roads. With a document from the CAD
 * system and its events followed, the CAD save triggers the writing of the data; otherwise the
 * workbench writes file, row and links itself. The active document is checked before either road
 * or the discarding touches it. ClickProgress records the current step throughout, so that a
 * caller catching an exception can tell how far the click came.
 */
#include "brenvik/loadsave/CloseAndStore.h"

#include "brenvik/fileprops/AssemblyLinks.h"
#include "brenvik/fileprops/DraftLinks.h"
#include "brenvik/fileprops/SaveRecordBeforeSwitch.h"
#include "brenvik/fileprops/StampWriters.h"
#include "brenvik/loadsave/AddLastUsedDocument.h"
#include "brenvik/loadsave/EmptyWorkbench.h"
#include "brenvik/loadsave/LeaveExistingDocument.h"
#include "brenvik/loadsave/ReadActiveDocument.h"
#include "brenvik/loadsave/SaveBeforeChange.h"
#include "brenvik/records/SheetSize.h"
#include "brenvik/startup/AttachSolidEdge.h"
#include "brenvik/startup/BrenvikState.h"
#include "brenvik/workbench/ActiveDocumentGuard.h"
#include "brenvik/workbench/FormDozezazAZ.h"
#include "brenvik/workflow/CreatorWorkflow.h"
#include "common/records/DocumentTypes.h"
#include "common/records/FileDates.h"
#include "common/workflow/CheckInOutRows.h"
#include "common/workflow/ReviewRows.h"
#include "platform/cad/Application.h"
#include "platform/cad/Document.h"
#include "platform/runtime/Clock.h"
#include "platform/ui/PanelStatusBar.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/Twips.h"
#include "platform/ui/Ui.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace loadsave {

namespace closeandstore {

const QString kBase = QStringLiteral("Fehler beim Schließen der Solid Edge-Datei und Eintrag in Datenbank.");
constexpr int kBrowserButton = 2;  // "Bearbeiten von" of ToolbarBestandA

// Replaces the previous step, so after an exception the text names the step that was running, for
// example the base text, a line break and "Zeitstempel.".
void setStep(ClickProgress& progress, const char* text)
{
    progress.step = kBase + QStringLiteral("\r\n") + QString::fromUtf8(text);
}

void warn(BrenvikState& state, QWidget* focusWindow, const QString& title, const QString& text)
{
    state.ui->focus(focusWindow);
    state.ui->message({title, text, ui::Icon::Warning, ui::Buttons::Ok, 0});
}

// Without a CAD application the answer is simply no, so callers need no null check of their own.
bool othersOpen(const BrenvikState& state)
{
    return state.SEApplication && state.SEApplication->documentCount() > 0;
}

// The active-document guard at the act: true when the click may go on, with document the
// shown document open as the active one, or null when none is active and the shown data
// came from a file.
bool checkActive(BrenvikState& state, FormDozezazAZ& workbench, std::shared_ptr<cad::Document>& document)
{
    // With no active document the hook decides alone and document stays null; callers take that as
    // nothing to save or close in the CAD system.
    if (!state.SEHasActiveDocument)
        return workbench.hooks.CheckActiveDocumentMatches();
    document = workbench::ShownActiveDocument(state, workbench);
    return document != nullptr;
}

// Closes the shown active document without the CAD system's alerts.
void closeActive(BrenvikState& state, cad::Document& document, bool idleFirst)
{
    state.SEApplication->setDisplayAlerts(false);
    if (idleFirst)
        state.SEApplication->idle();
    document.close();
    state.SEApplication->setDisplayAlerts(true);
}

// Saves the shown active document; the save mark tells a failure inside the CAD system's save.
void saveActive(cad::Document& document, ClickProgress& progress)
{
    // If save() throws, the mark stays at 1; any later failure finds it at 2.
    progress.saveMark = 1;
    document.save();
    progress.saveMark = 2;
}

void closeWithoutSaving(BrenvikState& state, FormDozezazAZ& workbench, ClickProgress& progress, const QString& path)
{
    setStep(progress, "Schließen ohne zu speichern.");
    // The close acts on the active document: it must be the shown one.
    std::shared_ptr<cad::Document> document;
    // A failed check ends the click before the change flag or the prepared messages are touched.
    if (!checkActive(state, workbench, document))
        return;
    state.EntriesChanged = false;
    if (state.ForwardOn == 1)
        workflow::ReleasePreparedMessages(workflow::creatorContext(state), path);
    if (document) {
        // Evaluated after the close, so it sees the source and event state the close has left
        // behind.
        closeActive(state, *document, false);
        // While the events are followed the main window's close handler takes care of the workbench.
        const bool eventsHandle = state.EditedDocument.DocumentSource == 2 && state.EventsActive == 1;
        // Another open document takes over the workbench, which is why the clearing at the end is
        // skipped. When the events are followed, reading it here as well would do the work twice.
        if (othersOpen(state)) {
            // The values shown were discarded with "Nein": none is written into the next document.
            if (!eventsHandle)
                ReadActiveDocument(state, workbench, ShownValues::Drop);
            state.ui->setMinimized(state.MainWindow, true);
            return;
        }
    }
    // Reached when there was no active document or the closed one was the last.
    LeaveExistingDocument(state, workbench);
}

// Road E: the CAD system saves and closes, its events write the data; the document stays
// open when its save event never came.
void storeThroughEvents(BrenvikState& state, FormDozezazAZ& workbench, ClickProgress& progress,
                        cad::Document& document)
{
    setStep(progress, "Speichern und Schließen über die Ereignisse von Solid Edge.");
    // Copied by value: the steps after the save and close keep this path even if the record
    // changes meanwhile.
    const QString path = state.EditedDocument.filename;
    // Asked before the save, so a refusal leaves the document open and unsaved.
    if (!records::CheckPdfTiffBeside(state, path))
        return;
    // Must be lowered right before the save. A mark left over from an earlier save would hide that
    // this one brought no event.
    state.SaveEventSeen = false;
    // A read-only document is not saved, so no save event can write its data. One already in the
    // database only has its prepared messages released; one not yet there gets its record written
    // directly.
    if (!document.readOnly()) {
        state.SEApplication->setDisplayAlerts(false);
        saveActive(document, progress);
        state.SEApplication->setDisplayAlerts(true);
        if (!state.SaveEventSeen) {
            // Nothing was stored: the document stays open so that the work is not lost.
            warn(state, &workbench, QStringLiteral("Fehler beim Speichern der Daten"),
                 QStringLiteral("Es ist ein Ausnahmefehler aufgetreten!\r\n\r\n"
                                "Die neuen oder geänderten Daten wurden nicht gespeichert.\r\n\r\n"
                                "Mögliche Ursache:\r\n- Solid Edge ist instabil.\r\n- Objekte von Solid Edge sind zerstört.\r\n\r\n"
                                "Empfehlung.\r\nBeenden Sie alle Anwendungen und starten Sie das System neu."));
            return;
        }
    } else if (state.DocumentInDatabase) {
        if (state.ForwardOn == 1)
            workflow::ReleasePreparedMessages(workflow::creatorContext(state), path);
    } else {
        fileprops::SaveDocumentRecordBeforeSwitch(state);
    }
    // The idle call gives the CAD application a turn between the save and the close.
    closeActive(state, document, true);
    // Stamped after the close, because a later save in this click would change the file again.
    if (state.TimeStampPending) {
        setStep(progress, "Zeitstempel.");
        StampFileTime(state, path);
    }
    if (othersOpen(state))
        state.ui->setMinimized(state.MainWindow, true);
}

// Only types 3, 2 and 6 have links written here; a document of type 1, for instance, passes
// through without any.
void writeLinks(BrenvikState& state)
{
    const records::DocumentRecord& edited = state.EditedDocument;
    switch (edited.DocType) {
    case 3: fileprops::WriteAssemblyLinks(state, edited); break;
    case 2: fileprops::WriteDraftLinks(state, edited, false); break;
    case 6: fileprops::WriteWeldLinks(state, edited, false); break;
    default: break;
    }
}

// The workbench back to its empty state with the folder browser.
void emptyWorkbench(BrenvikState& state, FormDozezazAZ& workbench, ClickProgress& progress, const QString& path)
{
    setStep(progress, "Einträge im Formular werden gelöscht.");
    workbench.StatusBarDozezazAZ->setPanelText(2, QString());
    workbench.StatusBarDozezazAZ->setPanelText(4, QString());
    workbench.LblKopfStatus[0]->setFrameShape(QFrame::NoFrame);
    workbench.hooks.ShowStatusLabel(0, 0, QString());
    workbench.ToolbarBestandA->move(0, ui::twipsToPixels(360));
    workbench.ToolbarBestandA->raise();
    workbench.ToolbarBestandB->hide();
    workbench.ToolbarBestandA->show();
    workbench.hooks.ShowToolbarBestandTop(QStringLiteral("NO"));
    workbench.ShowTaskFrame(QStringLiteral("BearbeitenVon"));
    workbench.ToolbarBestandA->setStyle(kBrowserButton, ui::ButtonStyle::Check);
    workbench.ToolbarBestandA->setValue(kBrowserButton, true);
    // Both calls need the path, which the caller copied beforehand: EmptyWorkbench below blanks
    // the file name in both records.
    AddLastUsedDocument(state, workbench, path);
    workflow::DeleteInWorkEntry(workflow::creatorContext(state), path);
    EmptyWorkbench(state, &workbench);
    // The choice on the new-document page is reset only if that page has been loaded; otherwise
    // NewDocType is left alone as well.
    if (state.NewDocPageLoaded) {
        workbench.hooks.ResetNewDocumentChoice();
        state.NewDocType = 0;
    }
}

// Road F: the workbench writes file, row, satellites, links and change time itself. The
// row and slot checks run before the file is touched.
void storeItself(BrenvikState& state, FormDozezazAZ& workbench, ClickProgress& progress,
                 const std::shared_ptr<cad::Document>& document)
{
    setStep(progress, "Speichern und Schließen über den Revisionmanager.");
    // The row is only prepared here and written near the end. An empty result ends the road before
    // file, links or database row are touched.
    const std::optional<records::DocumentRowWrite> row = fileprops::PrepareDocumentRecordBeforeSwitch(state);
    if (!row)
        return;
    // The file write collects the workbench afresh; the checked lists are the ones to store.
    const auto zusDoku = state.EditedDocument.ZusDoku;
    const auto benutzDef = state.EditedDocument.BenutzDef;
    // A refused file write ends the road with the document still open and no row written. The
    // change flag is lowered here too.
    if (!SaveBeforeChange(state, workbench)) {
        workbench.hooks.ShowToolbarBestandTop(QStringLiteral("NO"));
        state.EntriesChanged = false;
        return;
    }
    state.EditedDocument.ZusDoku = zusDoku;
    state.EditedDocument.BenutzDef = benutzDef;
    // The first tab is selected before the others are disabled, since Qt moves to another tab by
    // itself when the current one is disabled.
    workbench.SSTabDataGrid->setCurrentIndex(0);
    for (int tab = 1; tab <= 6; ++tab)
        workbench.SSTabDataGrid->setTabEnabled(tab, false);
    const QString path = state.EditedDocument.filename;
    // Only with the events off does this road save and close the document in the CAD system
    // itself. Without a document there, the file write above is all that happens to the file.
    if (state.EventsActive == 0 && document) {
        // A read-only document skips both the check for files beside it and the save, and is just
        // closed.
        if (!document->readOnly()) {
            if (!records::CheckPdfTiffBeside(state, path))
                return;
            saveActive(*document, progress);
        }
        closeActive(state, *document, false);
    }
    if (state.ForwardOn == 1)
        workflow::ReleasePreparedMessages(workflow::creatorContext(state), path);
    state.EntriesChanged = false;
    if (state.TimeStampPending) {
        setStep(progress, "Zeitstempel.");
        StampFileTime(state, path);
    }
    // The prepared row goes in after file, close and time stamp are done. Links are written only
    // if the row was, so none are stored for a row that failed.
    if (fileprops::WritePreparedDocumentRecord(state, *row))
        writeLinks(state);
    // Another open document is loaded in place of the stored one, so the workbench is emptied only
    // when none is left.
    if (state.SEHasActiveDocument && othersOpen(state)) {
        // The values shown are stored: the next document is read without a write.
        ReadActiveDocument(state, workbench, ShownValues::Drop);
        state.ui->setMinimized(state.MainWindow, true);
        return;
    }
    emptyWorkbench(state, workbench, progress, path);
}

}  // namespace closeandstore

void StampFileTime(BrenvikState& state, const QString& path)
{
    const QDateTime now = runtime::Clock::now();
    // Seconds are dropped, so 14:35:42 is stored as 14:35:00. Properties and file both use the one
    // reading of the clock and cannot fall into different minutes.
    const QDateTime minute(now.date(), QTime(now.time().hour(), now.time().minute()));
    // A CAD document carries the date in its summary properties too; saving them touches
    // the file, so they are written before the file's time is set.
    const bool inProperties = records::FileFormatFromExtension(path) == 0 || fileprops::WriteCreationDate(state, path, minute);
    // Runs even if the properties could not be written, so one box covers both failures. A file of
    // format 0 has no properties to write and counts as done there.
    const bool onFile = records::SetFileCreationDate(path, now.date().year(), now.date().month(), now.date().day(),
                                                     now.time().hour(), now.time().minute());
    if (!inProperties || !onFile)
        state.ui->message({QStringLiteral("Änderung Erstelldatum auf 'Heute'"),
                           QStringLiteral("Das Erstelldatum konnte nicht geändert werden!"), ui::Icon::Warning,
                           ui::Buttons::Ok, 0});
}

void CloseAndStore(BrenvikState& state, FormDozezazAZ& workbench, ClickProgress& progress)
{
    using namespace closeandstore;
    progress.step = kBase;
    workbench.hooks.CmEventSEaufON();
    // Comes before the tests below, which rely on the application and the active-document flag
    // being current.
    startup::AttachSolidEdge(state);
    // An active document without a window caption is taken as one being edited inside its
    // assembly. It has to be left through the CAD system's own command, so the click ends here.
    if (state.SEHasActiveDocument && state.SEApplication->activeWindowCaption().isEmpty()) {
        warn(state, state.MainWindow, QStringLiteral("Schließen und zurück mit Solid Edge"),
             QStringLiteral("Eine Datei, die in Solid Edge über <Bearbeiten> innerhalb der Baugruppe geöffnet wurde\r\n"
                            "muss in Solid Edge über <Datei / Schließen und zurück> verlassen werden!\r\n\r\n"
                            "Hinweis:\r\n"
                            "Änderungen bei den Eigenschaften und Verweisen werden nur gespeichert,\r\n"
                            "wenn Brenvik im aktiven Zustand (rotes Solid Edge-Symbol) ist."));
        return;
    }
    // Taken from the workbench box, this path serves the question and the road without saving; the
    // storing roads read theirs from EditedDocument.
    const QString path = workbench.Txtfilename->text();
    QString text = path + QStringLiteral("\r\n\r\nWollen Sie die Änderungen in ") + workbench.TxtDateiName->text()
                   + QStringLiteral(" speichern?");
    // The status only adds a warning to the question. Yes still stores, because dispatch details
    // and extra documents may have been entered.
    if (state.CurrentDocument.Status >= 3)
        text += QStringLiteral("\r\n\r\nAchtung:\r\nDas Dokument ist schreibgeschützt (Status >= 3)\r\n"
                               "Wurden Versandinformationen oder zusätzliche Dokumente eingetragen,\r\n"
                               "so müssen diese gespeichert werden.");
    state.ui->focus(&workbench);
    const ui::Answer answer = state.ui->message({QStringLiteral("Speichern und Schließen mit Brenvik?"), text,
                                                 ui::Icon::Question, ui::Buttons::YesNoCancel, 0});
    // Cancel leaves before any flag, frame or record below is reset.
    if (answer == ui::Answer::Cancel)
        return;
    // Yes cannot be honoured while another user holds the document. The box says so, and the next
    // test then sends the click down the road without saving; with No that happens without the
    // box.
    if (answer == ui::Answer::Yes && state.HeldByOtherUser) {
        const QString editor = state.CurrentDocument.LastAuthor;
        state.ui->message({QStringLiteral("Status 1 = 'In Arbeit' von ") + editor,
                           QStringLiteral("Das angeforderte Dokument ist von\r\n\r\nBearbeiter: ") + editor
                               + QStringLiteral("\r\n\r\nals Status 1 = 'In Arbeit' markiert.\r\n\r\n"
                                                "Das Dokument wird geschlossen ohne zu speichern."),
                           ui::Icon::Warning, ui::Buttons::Ok, 0});
    }
    if (answer == ui::Answer::No || state.HeldByOtherUser) {
        closeWithoutSaving(state, workbench, progress, path);
        return;
    }

    workbench.LblDAZadaBestand[0]->setText(QStringLiteral(" Bestehendes Solid Edge-Dokument "));
    setStep(progress, "Speichern und schließen.");
    workbench.hooks.CloseCompanionWindows();
    workbench.LabelDoku[51]->hide();
    state.NoDocumentBound = false;
    state.StoredOnClose = false;
    state.ContainingAssemblies.reset();
    state.ContainingDrawings.reset();
    state.WorkbenchTaskPending = false;
    // Source 0 is what EmptyWorkbench leaves behind, so there is no document to store.
    if (state.CurrentDocument.DocumentSource == 0) {
        warn(state, state.MainWindow, QStringLiteral("DA-Zada: Keine Daten"),
             QStringLiteral("Es sind keine Daten zur Speicherung vorhanden!"));
        return;
    }
    // A reference into the state: the name and revision set here are the ones the storing roads
    // find in EditedDocument. A document already in the database takes them from the Vorh boxes, a
    // new one from the Neu boxes.
    records::DocumentRecord& edited = state.EditedDocument;
    edited.DokuBez = (state.DocumentInDatabase ? workbench.TxtDokuBezVorh : workbench.TxtDokuBezNeu)->text();
    edited.RevBez = (state.DocumentInDatabase ? workbench.TxtRevBezVorh : workbench.TxtRevBezNeu)->text();
    // Both are required. With either one empty the click ends before the active document is looked
    // up or anything is written.
    if (edited.DokuBez.isEmpty() || edited.RevBez.isEmpty()) {
        state.ui->message({QStringLiteral("DA-Zada: Kein Eintrag"), QStringLiteral("Kein Eintrag bei Dokumentname und/oder Revision!"),
                           ui::Icon::Warning, ui::Buttons::Ok, 0});
        return;
    }
    // The casts give the braced list a single element type, which cannot be deduced from different
    // widget pointers.
    for (QWidget* control : {static_cast<QWidget*>(workbench.LabelDoku[65]), static_cast<QWidget*>(workbench.LabelDoku[52]),
                             static_cast<QWidget*>(workbench.CmRevisionenVomTeil),
                             static_cast<QWidget*>(workbench.ChAlleDaten)})
        control->hide();
    // Looked up only now, after the question box, because the active document may have changed
    // while the box was open.
    std::shared_ptr<cad::Document> document;
    if (!checkActive(state, workbench, document))
        return;
    state.ui->setBusy(true);
    // All three conditions are needed for the event road. Source 2 with EventsActive 0, for
    // example, goes to storeItself, which then saves and closes the document on its own.
    if (edited.DocumentSource == 2 && document && state.EventsActive == 1)
        storeThroughEvents(state, workbench, progress, *document);
    else
        storeItself(state, workbench, progress, document);
}

}  // namespace loadsave
