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

// The editor entered in the row of the document's file (the row its deletion takes), or
// else its author.
QString ownerOf(const BrenvikState& state)
{
    const records::DocumentRecord& document = state.CurrentDocument;
    const QString editor =
        records::DocumentEntryValue(state.DbConnection,
                                    {state.CurrentTableName, document.DokuBez, document.RevBez, document.filename},
                                    records::EntryLookUp::OfFile, QStringLiteral("Bearbeiter"))
            .value_or(QVariant())
            .toString();
    return editor.isEmpty() ? document.Autor : editor;
}

// The checks before the file goes: it exists, the review notice, no one else's work, the
// owner and the confirmation. True when the deletion may go on.
bool mayDeleteFile(BrenvikState& state, const QString& path)
{
    const records::DocumentRecord& document = state.CurrentDocument;
    if (!records::FileIsThereToDelete(*state.ui, state.MainWindow, path))
        return false;
    if (workflow::MessageUserReview(state, path))
        state.ui->message(ui::Box{QString(), state.DocumentUsersText, ui::Icon::None, ui::Buttons::Ok, 0});
    workflow::WorkNotice mode = workflow::WorkNotice::ActingOnFile;
    if (workflow::MessageUserWork(state, mode, path))
        return false;
    const QString owner = ownerOf(state);
    if (owner != state.UserName
        && ask(state, QStringLiteral("Dokument löschen?"),
               QStringLiteral("Als Besitzer der Datei ist eingetragen:\r\n\r\n") + owner
                   + QStringLiteral("\r\n\r\nMöchten Sie fortfahren?\r\n"),
               ui::Buttons::YesNo)
               != ui::Answer::Yes)
        return false;
    return ask(state, QStringLiteral("Datensatz löschen?"),
               QStringLiteral("Sind Sie sicher, daß die Datei:\r\n\r\nDoku-Bez:   ") + document.DokuBez
                   + QStringLiteral("\r\nRev-Bez:    ") + document.RevBez + QStringLiteral("\r\nDateiname: ")
                   + document.Dateiname + QStringLiteral("\r\n") + path
                   + QStringLiteral("\r\n\r\nim Verzeichnis gelöscht werden soll?\r\n\r\n"
                                    "OK =                 Datei löschen\r\nAbbrechen =    Vorgang abbrechen"),
               ui::Buttons::OkCancel)
           == ui::Answer::Ok;
}

// The workbench without a document, offering the file browser.
void emptyWorkbench(BrenvikState& state, FormDozezazAZ& workbench)
{
    workbench.ListBrowserFiles(workbench.FileZurBearbSE->path());
    const workflow::Context context = workflow::creatorContext(state);
    if (!state.EditedDocument.filename.isEmpty())
        workflow::DeleteInWorkEntry(context, state.EditedDocument.filename);
    workbench.SSTabDataGrid->setCurrentIndex(0);
    for (int tab = 1; tab <= 6; ++tab)
        workbench.SSTabDataGrid->setTabEnabled(tab, false);
    state.NewDocTaskPending = false;
    workbench.LabelDoku[51]->hide();
    // The windows beside the workbench showed the deleted document.
    workbench.hooks.CloseCompanionWindows();
    loadsave::EmptyWorkbench(state, &workbench);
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

// Deletes the file at path with the shown document's entry, both or neither, and tells
// what stays; a refusal of the database is reported.
void deleteFileAndEntry(BrenvikState& state, const QString& path)
{
    const records::DocumentRecord& document = state.CurrentDocument;
    records::FileDeletion deletion;
    try {
        deletion = records::DeleteDocumentFileAndEntry(
            state.DbConnection, {{state.CurrentTableName, document.DokuBez, document.RevBez, path},
                                 records::EntryLookUp::OfFile,
                                 state.ForwardOn != 0,
                                 path,
                                 true,
                                 records::setAsideNotesFolder(state.ComputerName)});
    } catch (const std::exception& caught) {
        startup::reportFailure(*state.ui, state.MainWindow, startup::kModuleErrorTitle,
                               QStringLiteral("Fehler beim Löschen Datensatz aus der Datenbank!"), caught);
        return;
    }
    for (const QString& kept : deletion.kept)
        records::TellFileStays(*state.ui, state.MainWindow, kept);
    if (deletion.outcome == records::FileDeletion::Outcome::FileStays)
        return;
    if (deletion.outcome == records::FileDeletion::Outcome::NoEntry)
        records::TellDocumentNotFound(state);
    state.DocumentInDatabase = false;
    if (path != state.EditedDocument.filename)
        workflow::DeleteInWorkEntry(workflow::creatorContext(state), path);
}

}  // namespace documentdeletion

void connectDocumentDeletion(BrenvikState& state, FormDozezazAZ& workbench)
{
    BrenvikState* s = &state;
    FormDozezazAZ* w = &workbench;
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
        closePopup(workbench);
        startup::reportFailure(*state.ui, state.MainWindow, kFailureTitle,
                               QStringLiteral("Fehler beim Löschen Datensatz aus der Datenbank!"), caught);
    }
}

void LblDeleteDateiAndDB_Click(BrenvikState& state, FormDozezazAZ& workbench)
{
    using namespace documentdeletion;
    try {
        const QString path = state.CurrentDocument.filename;
        if (fileChosen(state, workbench) && mayDeleteFile(state, path)) {
            deleteFileAndEntry(state, path);
            emptyWorkbench(state, workbench);
        }
        closePopup(workbench);
    } catch (const std::exception& caught) {
        closePopup(workbench);
        startup::reportFailure(*state.ui, state.MainWindow, kFailureTitle,
                               QStringLiteral("Fehler beim Löschen Datei im Verzeichnis und Datensatz aus DB!"), caught);
    }
}

}  // namespace revisions
