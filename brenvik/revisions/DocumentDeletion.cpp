/*
 * Deletes the shown document's database entry, either alone or together with its file, from two
 * buttons in a pop-up. The file deletion works in rounds: mayDeleteFile takes a snapshot of owner
 * and in-work holders and asks the user, then deleteFileAndEntry compares that snapshot with a
 * fresh one at the moment of deleting. If they differ, the user is told and a new round begins.
 * Once a round ends otherwise, emptyWorkbench lets go of the document. Both click handlers close
 * the pop-up whether they succeed or fail.
 */
#include "brenvik/revisions/DocumentDeletion.h"

#include "brenvik/loadsave/EmptyWorkbench.h"
#include "brenvik/records/DeleteDocumentRecord.h"
#include "brenvik/startup/BrenvikState.h"
#include "brenvik/workbench/FormDozezazAZ.h"
#include "brenvik/workflow/CreatorWorkflow.h"
#include "brenvik/workflow/InUseNotices.h"
#include "common/records/DeleteDocumentEntry.h"
#include "common/records/DeleteDocumentFileAndEntry.h"
#include "common/records/SetAsideFiles.h"
#include "common/startup/Failure.h"
#include "common/startup/WarningTitles.h"
#include "common/workflow/CheckInOutRows.h"
#include "common/workflow/EntryStanding.h"
#include "platform/ui/FileListBox.h"
#include "platform/ui/PanelStatusBar.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/Twips.h"
#include "platform/ui/Ui.h"

#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>
#include <QToolButton>

#include <optional>

namespace revisions {

namespace documentdeletion {

using workflow::EntryStanding;

constexpr int kExtras = 11;   // "Extras" of ToolbarBestandTop
constexpr int kBrowser = 2;   // "Bearbeiten von" of ToolbarBestandA
const QString kFailureTitle = QStringLiteral("Fehler Löschen");

void closePopup(FormDozezazAZ& workbench)
{
    workbench.FrmArray[7]->hide();
    workbench.ToolbarBestandTop->setStyle(kExtras, ui::ButtonStyle::DropDown);
    workbench.ToolbarBestandTop->setValue(kExtras, false);
}

// Without a file name there is nothing to delete: the warning, and false.
bool fileChosen(BrenvikState& state, FormDozezazAZ& workbench)
{
    // The test looks at the text field, not at the file name in the state, so the field must be
    // filled for either deletion to start.
    if (!workbench.TxtDateiName->text().isEmpty())
        return true;
    state.ui->focus(state.MainWindow);
    state.ui->inform(QStringLiteral("DA-Zada: Keine Datei ausgewählt"), QStringLiteral("Es ist keine Datei ausgewählt!"),
                     ui::Icon::Warning);
    return false;
}

ui::Answer ask(BrenvikState& state, const QString& title, const QString& text, ui::Buttons buttons)
{
    state.ui->focus(state.MainWindow);
    return state.ui->message(ui::Box{title, text, ui::Icon::Question, buttons, 0});
}

// The document's lines of the deletion's boxes.
QString documentLines(const records::DocumentRecord& document, const QString& path)
{
    return QStringLiteral("Doku-Bez:   ") + document.DokuBez + QStringLiteral("\r\nRev-Bez:    ") + document.RevBez
           + QStringLiteral("\r\nDateiname: ") + document.Dateiname + QStringLiteral("\r\n") + path;
}

// The standing of the shown document as the file deletion judges it now: the owner (the
// editor entered in the row of the document's file, the row its deletion takes, or else the
// document's author) and the holders of the file's in-work rows.
EntryStanding standingNow(const BrenvikState& state, const QString& path)
{
    const records::DocumentRecord& document = state.CurrentDocument;
    // The look-up is given the path besides the key and asks for the row of the file. A copied
    // file that carries another file's key therefore finds no row, and its author counts as the
    // owner.
    const std::optional<records::EntryRowState> row = records::DocumentEntryState(
        state.DbConnection, {state.CurrentTableName, document.DokuBez, document.RevBez, path}, records::EntryLookUp::OfFile);
    const QString editor = row ? row->editor : QString();
    // An entered editor wins over the author: editor "huber" with author "maier" gives "huber", an
    // empty editor gives "maier". The first member is left empty in each snapshot, so it cannot
    // make two of them differ.
    return {std::nullopt, editor.isEmpty() ? document.Autor : editor,
            workflow::InWorkHolders(state.DbConnection, state.CheckInOutOn, path)};
}

// The checks before the file goes: it exists, the review notice, no one else's work, the
// owner and the confirmation. True when the deletion may go on, judged then holding what
// was judged.
bool mayDeleteFile(BrenvikState& state, const QString& path, EntryStanding& judged)
{
    const records::DocumentRecord& document = state.CurrentDocument;
    // The order goes from facts that rule the deletion out to questions that need an answer. A
    // missing file ends it before the user is asked anything.
    if (!records::FileIsThereToDelete(*state.ui, state.MainWindow, path))
        return false;
    // This notice only informs; the checks go on after it. The next one, about others at work on
    // the file, ends the deletion when it returns true.
    if (workflow::MessageUserReview(state, path))
        state.ui->message(ui::Box{QString(), state.DocumentUsersText, ui::Icon::None, ui::Buttons::Ok, 0});
    workflow::WorkNotice mode = workflow::WorkNotice::ActingOnFile;
    if (workflow::MessageUserWork(state, mode, path))
        return false;
    // The snapshot is taken before the questions open. Taken after them, it would already contain
    // a change made while a box was open, and the comparison at deletion would not notice it.
    judged = standingNow(state, path);
    // An empty owner also differs from a signed-in user's name, so a document that belongs to
    // nobody raises this question too, with a blank owner line.
    if (judged.owner != state.UserName
        && ask(state, QStringLiteral("Dokument löschen?"),
               QStringLiteral("Als Besitzer der Datei ist eingetragen:\r\n\r\n") + judged.owner
                   + QStringLiteral("\r\n\r\nMöchten Sie fortfahren?\r\n"),
               ui::Buttons::YesNo)
               != ui::Answer::Yes)
        return false;
    return ask(state, QStringLiteral("Datensatz löschen?"),
               QStringLiteral("Sind Sie sicher, daß die Datei:\r\n\r\n") + documentLines(document, path)
                   + QStringLiteral("\r\n\r\nim Verzeichnis gelöscht werden soll?\r\n\r\n"
                                    "OK =                 Datei löschen\r\nAbbrechen =    Vorgang abbrechen"),
               ui::Buttons::OkCancel)
           == ui::Answer::Ok;
}

// The workbench without a document, offering the file browser.
void emptyWorkbench(BrenvikState& state, FormDozezazAZ& workbench)
{
    // The folder is listed again because the browser is about to be shown and its old list may
    // still hold the deleted file.
    workbench.ListBrowserFiles(workbench.FileZurBearbSE->path());
    // The in-work entry has to go before EmptyWorkbench runs, since that clears the edited
    // document's path, which is needed here to find the entry.
    const workflow::Context context = workflow::creatorContext(state);
    if (!state.EditedDocument.filename.isEmpty())
        workflow::DeleteInWorkEntry(context, state.EditedDocument.filename);
    // The first tab is selected before the others are disabled. QTabWidget would otherwise pick
    // another page itself when the current one is disabled.
    workbench.SSTabDataGrid->setCurrentIndex(0);
    for (int tab = 1; tab <= 6; ++tab)
        workbench.SSTabDataGrid->setTabEnabled(tab, false);
    state.NewDocTaskPending = false;
    workbench.LabelDoku[51]->hide();
    // The windows beside the workbench showed the deleted document.
    workbench.hooks.CloseCompanionWindows();
    loadsave::EmptyWorkbench(state, &workbench);
    // The captions and panels from here on are set after EmptyWorkbench, so that nothing it writes
    // can replace them.
    workbench.LblDAZadaBestand[0]->setText(QStringLiteral(" Bestehendes Solid Edge-Dokument "));
    workbench.StatusBarDozezazAZ->setPanelText(2, QString());
    workbench.StatusBarDozezazAZ->setPanelText(4, QString());
    workbench.LblKopfStatus[0]->setFrameShape(QFrame::NoFrame);
    workbench.hooks.ShowStatusLabel(0, 0, QString());
    workbench.ShowTaskFrame(QStringLiteral("BearbeitenVon"));
    workbench.ToolbarBestandA->move(0, ui::twipsToPixels(360));
    workbench.ToolbarBestandA->raise();
    workbench.ToolbarBestandA->show();
    workbench.ToolbarBestandA->setStyle(kBrowser, ui::ButtonStyle::Check);
    workbench.ToolbarBestandA->setValue(kBrowser, true);
    workbench.ToolbarBestandB->hide();
    workbench.hooks.ShowToolbarBestandTop(QStringLiteral("NO"));
}

// Deletes the file at path with the shown document's entry, both or neither, while the
// document stands as judged, and tells what stays; a refusal of the database is reported.
// False when the document no longer stands as judged: nothing went, now holds its standing.
bool deleteFileAndEntry(BrenvikState& state, const QString& path, const EntryStanding& judged, EntryStanding& now)
{
    // The return value steers the caller's loop: false means judge again, true means this attempt
    // is over, even if it failed or the file stayed.
    const records::DocumentRecord& document = state.CurrentDocument;
    records::FileDeletion deletion;
    try {
        deletion = records::DeleteDocumentFileAndEntry(
            state.DbConnection, {{state.CurrentTableName, document.DokuBez, document.RevBez, path},
                                 records::EntryLookUp::OfFile,
                                 state.ForwardOn != 0,
                                 path,
                                 true,
                                 records::setAsideNotesFolder(state.ComputerName),
                                 nullptr,
                                 [&] {
                                     // This check is handed to the deletion instead of being made
                                     // before the call, which keeps the gap between judging and
                                     // deleting small. It fills the caller's snapshot as a side
                                     // effect, so the caller can name what changed.
                                     now = standingNow(state, path);
                                     return now == judged;
                                 }});
    } catch (const std::exception& caught) {
        startup::reportFailure(*state.ui, state.MainWindow, startup::kModuleErrorTitle,
                               QStringLiteral("Fehler beim Löschen Datensatz aus der Datenbank!"), caught);
        // The user has read the reason by now and the standing did not change, so there is nothing
        // to judge again.
        return true;
    }
    // Tested before anything is told, because in this case neither the file nor the entry was
    // touched.
    if (deletion.outcome == records::FileDeletion::Outcome::Changed)
        return false;
    for (const QString& kept : deletion.kept)
        records::TellFileStays(*state.ui, state.MainWindow, kept);
    // Returns before the state is marked as having no entry: a file that stays keeps its row, so
    // DocumentInDatabase must not be cleared.
    if (deletion.outcome == records::FileDeletion::Outcome::FileStays)
        return true;
    // A missing row is told but does not end the method. The file itself is gone, so the state and
    // the in-work entry still have to follow.
    if (deletion.outcome == records::FileDeletion::Outcome::NoEntry)
        records::TellDocumentNotFound(state);
    state.DocumentInDatabase = false;
    // When both paths are equal, emptyWorkbench removes this in-work entry afterwards. Just a path
    // that differs from the edited document's has to be handled here.
    if (path != state.EditedDocument.filename)
        workflow::DeleteInWorkEntry(workflow::creatorContext(state), path);
    return true;
}

}  // namespace documentdeletion

void connectDocumentDeletion(BrenvikState& state, FormDozezazAZ& workbench)
{
    BrenvikState* s = &state;
    FormDozezazAZ* w = &workbench;
    // The workbench is the context object of both connections, so Qt drops them when it is
    // destroyed. The state is held by plain pointer and must live as long as the workbench.
    QObject::connect(workbench.LblDeleteRecordDB, &QToolButton::clicked, &workbench,
                     [s, w] { LblDeleteRecordDB_Click(*s, *w); });
    QObject::connect(workbench.LblDeleteDateiAndDB, &QToolButton::clicked, &workbench,
                     [s, w] { LblDeleteDateiAndDB_Click(*s, *w); });
}

void LblDeleteRecordDB_Click(BrenvikState& state, FormDozezazAZ& workbench)
{
    using namespace documentdeletion;
    try {
        if (fileChosen(state, workbench))
            workbench.DeleteDocumentRecord();
        closePopup(workbench);
    } catch (const std::exception& caught) {
        // The pop-up closes before the failure is reported, so it does not stay open behind the
        // message box.
        closePopup(workbench);
        startup::reportFailure(*state.ui, state.MainWindow, kFailureTitle,
                               QStringLiteral("Fehler beim Löschen Datensatz aus der Datenbank!"), caught);
    }
}

void LblDeleteDateiAndDB_Click(BrenvikState& state, FormDozezazAZ& workbench)
{
    using namespace documentdeletion;
    try {
        // A copy, not a reference: emptyWorkbench clears the current document, and each round has
        // to work on the path that was shown at the click.
        const QString path = state.CurrentDocument.filename;
        if (fileChosen(state, workbench)) {
            // A document that changed since it was judged is told and judged again.
            EntryStanding judged;
            EntryStanding now;
            // Say the owner was "maier" when judged and becomes "huber" during the confirmation.
            // The deletion then returns false, the change is told, and the next round judges
            // "huber" and asks about the owner. Refusing a question ends the loop with the
            // workbench unchanged.
            while (mayDeleteFile(state, path, judged)) {
                if (deleteFileAndEntry(state, path, judged, now)) {
                    emptyWorkbench(state, workbench);
                    break;
                }
                workflow::TellStandingChanged(*state.ui, state.MainWindow,
                                              documentLines(state.CurrentDocument, path), judged, now);
            }
        }
        closePopup(workbench);
    } catch (const std::exception& caught) {
        closePopup(workbench);
        startup::reportFailure(*state.ui, state.MainWindow, kFailureTitle,
                               QStringLiteral("Fehler beim Löschen Datei im Verzeichnis und Datensatz aus DB!"), caught);
    }
}

}  // namespace revisions
