/*
 * Drives the workbench's message list and the forwarding of documents to other users.
 * CreateRecordsetForward fills ForwardRecordset and binds it to DGForward; from then on a change
 * of the current row runs ShowSelectedMessage, which puts the message's path into
 * state.CurrentDocument.filename, where OpenMessageDocument picks it up. ForwardListBinding mutes
 * this while the code itself moves the row. Showing a message stops TimerWorkflow, so the ways out
 * of the list have to start it again. MessageInfoToUser works apart from the list and announces a
 * forwarded document in a box.
 */
#include "brenvik/workflow/Messages.h"

#include "brenvik/startup/BrenvikState.h"
#include "brenvik/workbench/ActiveDocumentPath.h"
#include "brenvik/workbench/FormDozezazAZ.h"
#include "brenvik/workflow/CommentNotices.h"
#include "brenvik/workflow/CreatorWorkflow.h"
#include "brenvik/workflow/InUseNotices.h"
#include "brenvik/workflow/WorkflowAnnouncements.h"
#include "common/startup/Failure.h"
#include "common/startup/MissingFileText.h"
#include "common/workflow/FavouriteRows.h"
#include "common/workflow/MessageList.h"
#include "common/workflow/MessageRows.h"
#include "common/workflow/NotificationRows.h"
#include "common/workflow/RowSupport.h"
#include "common/workflow/ShownRows.h"
#include "platform/cad/Application.h"
#include "platform/cad/Document.h"
#include "platform/db/Recordset.h"
#include "platform/db/RecordsetBinder.h"
#include "platform/db/RecordsetTableModel.h"
#include "platform/db/RowKey.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/Ui.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTimer>
#include <QToolButton>

#include <exception>

namespace workflow {

namespace messages {

const QString kErrorTitle = QStringLiteral("DA-Zada: Fehler");
constexpr int kMessagesButton = 12;  // "Nachrichten..." of ToolbarBestandA
constexpr int kSwitchTo = 8;         // "Wechseln zu" of TbarForwardVerl
constexpr int kForwardButton = 13;   // "Weiterleit." of ToolbarBestandTop

// A null or closed list, and one standing before its first or past its last row, has no current
// row; check this before reading a field.
bool hasCurrentRow(const db::Recordset* list)
{
    return list && list->isOpen() && !list->bof() && !list->eof();
}

// Picture (of ImageList(7), from 1) of "Wechseln zu" for a file: its type, 12 for none.
int typePicture(const QString& path)
{
    // Four characters, dot included, in lower case: Welle.PAR gives .par and picture 7, while
    // Welle.step gives "step", matches nothing and ends at 12.
    const QString ending = path.right(4).toLower();
    const std::pair<const char*, int> pictures[] = {{".par", 7}, {".dft", 8}, {".asm", 9}, {".psm", 10}, {".pwd", 11}};
    for (const auto& [extension, picture] : pictures)
        if (ending == QLatin1String(extension))
            return picture;
    return 12;
}

// The warning of a command of the list that needs a chosen message.
void warnNoMessageChosen(BrenvikState& state)
{
    state.ui->inform(QStringLiteral("Keine Nachricht ausgewählt"), QStringLiteral("Es ist keine Nachricht ausgewählt!"),
                     ui::Icon::Warning);
}

void showSwitchPicture(FormDozezazAZ& w, int picture)
{
    // Pictures count from 1 and the list from 0: picture 7 is entry 6. A number outside the list
    // gives an empty picture instead of a failure.
    w.TbarForwardVerl->setButtonIcon(kSwitchTo, QIcon(w.ImageList[7].value(picture - 1)));
}

void clearDetail(BrenvikState& state, FormDozezazAZ& w)
{
    // These three hold sender, time and file name, as ShowSelectedMessage fills them; the labels
    // between them are left alone.
    for (size_t label : {1, 3, 5})
        w.LblInfoMessage[label]->clear();
    w.TxtMessageKomm->clear();
    state.MessageComment.clear();
}

// Releases the button together with the frame, so that it does not stay pressed for a closed list.
// The workflow timer is not touched here; the callers restart it.
void closeList(FormDozezazAZ& w)
{
    FormDozezazAZ::releaseButton(*w.ToolbarBestandA, kMessagesButton);
    w.FrmArray[12]->hide();
}

// Binds the list to DGForward; a row the user picks shows its message.
void bindList(BrenvikState& state, FormDozezazAZ& w, const std::shared_ptr<db::Recordset>& list)
{
    auto* model = static_cast<db::RecordsetTableModel*>(w.DGForward->model());
    model->setRecordset(list.get());
    // The binder of the previous list is a child of the view. Left in place, it would go on tying
    // the view's selection to the old list beside the new one. At the first call none is found,
    // and deleting null does nothing.
    delete w.DGForward->findChild<db::RecordsetBinder*>(QString(), Qt::FindDirectChildrenOnly);
    new db::RecordsetBinder(w.DGForward->selectionModel(), list.get(), w.DGForward);
    BrenvikState* s = &state;
    FormDozezazAZ* workbench = &w;
    // The list is the sender, so the connection ends with it and a list built later does not show
    // its messages through an old one. Only plain pointers are captured: state and form must
    // outlive the list.
    QObject::connect(list.get(), &db::Recordset::currentChanged, w.DGForward, [s, workbench] {
        if (!workbench->ForwardListBinding)
            ShowSelectedMessage(*s, *workbench);
    });
}

}  // namespace messages

// Must run before the hooks it sets are needed. The lambdas keep plain pointers, so the state has
// to outlive the form; the connections themselves end with the form, which is their context
// object.
void connectMessages(BrenvikState& state, FormDozezazAZ& workbench)
{
    BrenvikState* s = &state;
    FormDozezazAZ* w = &workbench;
    workbench.hooks.TggBtForward = [s, w](int index) { TggBtForward_Change(*s, *w, index); };
    workbench.hooks.CreateRecordsetForward = [s, w] { CreateRecordsetForward(*s, *w); };
    QObject::connect(workbench.TbarForwardVerl, &ui::ToolBar::buttonClicked, w,
                     [s, w](int index) { TbarForwardVerl_ButtonClick(*s, *w, index); });
    QObject::connect(workbench.TbarForwardVerw, &ui::ToolBar::buttonClicked, w,
                     [s, w](int index) { TbarForwardVerw_ButtonClick(*s, *w, index); });
    // Takes no row from the signal: it relies on the row change having put the path into
    // CurrentDocument.
    QObject::connect(workbench.DGForward, &QTableView::doubleClicked, w, [s, w] { OpenMessageDocument(*s, *w); });
    // The index is captured by value, so each label hands its own position to LblUser_Click.
    for (size_t i = 0; i < workbench.LblUser.size(); ++i)
        QObject::connect(workbench.LblUser[i], &QToolButton::clicked, w,
                         [s, w, i] { LblUser_Click(*s, *w, static_cast<int>(i)); });
}

// Stores whether the user wants to be told at once, index 0 for "Weiterleiten" and 1 for
// "Workflow", and sets the matching lamp. Switching on is refused while Tormida already gives
// these messages; switching off skips both the wait and that check. Any other index does nothing.
void TggBtForward_Change(BrenvikState& state, FormDozezazAZ& workbench, int index)
{
    if (index != 0 && index != 1)
        return;
    const size_t i = static_cast<size_t>(index);
    const QString kindWord = index == 0 ? QStringLiteral("Weiterleiten") : QStringLiteral("Workflow");
    try {
        const bool on = workbench.TggBtForward[i]->isChecked();
        if (on) {
            // Left out while the workbench loads, so that a button set during loading does not
            // hold it up.
            if (state.ForwardOn == 1 && !workbench.WorkbenchLoading)
                state.ui->wait(3000);
            const std::optional<int> finder =
                readNotification(state.DbConnection, state.UserName, kindWord, QStringLiteral("Tormida"));
            // The comparison works on the optional: without a stored entry it is false, and
            // switching on goes ahead.
            if (finder == 1) {
                if (state.WriteDbInterval > 0)
                    state.ui->inform(QStringLiteral("Sofort benachrichtigen"),
                                     QStringLiteral("Die sofortige Nachricht zum ") + kindWord
                                         + QStringLiteral(" wird bereits über Tormida ausgegeben!"),
                                     ui::Icon::Warning);
                // Switching off runs this handler again, which shows the lamp and stores '0'.
                workbench.TggBtForward[i]->setChecked(false);
                return;
            }
        }
        // Entry 2 is the lamp for on, entry 3 for off; these count from 0, unlike the picture
        // numbers given to showSwitchPicture.
        workbench.LblMsgForward[i]->setPixmap(workbench.ImageList[7].value(on ? 2 : 3));
        writeNotification(state.DbConnection, state.UserName, kindWord, QStringLiteral("Brenvik"), on);
    } catch (const std::exception& caught) {
        startup::reportFailure(*state.ui, &workbench, messages::kErrorTitle,
                               QStringLiteral("Fehler beim Speichern von 'Sofort benachrichtigen'!"), caught);
    }
}

// Builds a new list each time instead of refilling the old one. Row changes from binding and from
// moveFirst are muted; the direct call at the end then shows the first message once, or clears the
// details if the list is empty.
void CreateRecordsetForward(BrenvikState& state, FormDozezazAZ& workbench)
{
    try {
        std::shared_ptr<db::Recordset> list = newMessageList();
        appendMessages(state.DbConnection, state.UserName, *list);
        workbench.ForwardRecordset = list;
        workbench.ForwardListBinding = true;
        messages::bindList(state, workbench, list);
        if (list->recordCount() > 0)
            list->moveFirst();
        workbench.ForwardListBinding = false;
        ShowSelectedMessage(state, workbench);
    } catch (const std::exception& caught) {
        // Left set after a failure, the flag would keep later row changes from showing their
        // messages.
        workbench.ForwardListBinding = false;
        startup::reportFailure(*state.ui, &workbench, QStringLiteral("Fehler: Nachricht bereitgestellt"),
                               QStringLiteral("Fehler bei Erstellen Recordset für bereitgestellte Nachrichten!"), caught);
    }
}

// Runs on a change of the current row and once after the list is built. Showing a message also
// marks it as read and makes its file the current document, so moving the row in code has these
// effects too unless ForwardListBinding is set.
void ShowSelectedMessage(BrenvikState& state, FormDozezazAZ& workbench)
{
    try {
        db::Recordset* list = workbench.ForwardRecordset.get();
        // Without a chosen message the timer is left as it is and CurrentDocument keeps its file;
        // only the details and the picture are reset.
        if (!messages::hasCurrentRow(list)) {
            messages::clearDetail(state, workbench);
            messages::showSwitchPicture(workbench, 12);
            return;
        }
        // Stays stopped while the user looks at the message; closing the list or opening the
        // document starts it again through RestartWorkflowTimer.
        workbench.TimerWorkflow->stop();
        const QString path = (*list)["filenameForward"].text();
        // Goes by user and path, not by the key of the row, unlike the deletion in
        // TbarForwardVerw_ButtonClick.
        markMessagesRead(state.DbConnection, state.UserName, path);
        messages::showSwitchPicture(workbench, messages::typePicture(path));
        workbench.LblInfoMessage[1]->setText((*list)["SenderForward"].text());
        workbench.LblInfoMessage[3]->setText((*list)["DateTimeForward"].text());
        workbench.LblInfoMessage[5]->setText((*list)["DateinameForward"].text());
        state.MessageComment = (*list)["KommentarForward"].text();
        workbench.TxtMessageKomm->setText(state.MessageComment);
        // Hands the path over to OpenMessageDocument. It comes last, so a failure above leaves the
        // current document as it was.
        state.CurrentDocument.filename = path;
    } catch (const std::exception& caught) {
        startup::reportFailure(*state.ui, &workbench, messages::kErrorTitle, QStringLiteral("Fehler bei Auswahl Nachricht!"),
                               caught);
        RestartWorkflowTimer(state, workbench);
    }
}

// Opens the file of CurrentDocument, not of a row passed in; a double click and "Wechseln zu" both
// end here. The list is closed first, even if the file then turns out to be missing.
void OpenMessageDocument(BrenvikState& state, FormDozezazAZ& workbench)
{
    messages::closeList(workbench);
    // The copy keeps the checks and the warning on one path; AddLastUsedDocument below reads the
    // field afresh, after ReadDocumentFile has run.
    const QString path = state.CurrentDocument.filename;
    // Another user wrote the path: only an existing CAD file is opened.
    if (QFileInfo(path).isFile() && favouriteTypeOfPath(path)) {
        workbench.hooks.ReadDocumentFile();
        workbench.hooks.AddLastUsedDocument(state.CurrentDocument.filename);
    } else if (!path.isEmpty()) {
        // Reached for a missing file and also for an existing one that is no CAD file, such as a
        // .doc. An empty path gives no warning.
        state.ui->focus(state.MainWindow);
        state.ui->inform(QStringLiteral("DA-Zada: Datei nicht vorhanden"),
                         startup::fileNotInFolderText(path),
                         ui::Icon::Warning);
    }
    RestartWorkflowTimer(state, workbench);
}

// Chooses by caption, not by index, so the texts here must match the toolbar's to the last dot;
// another caption does nothing.
void TbarForwardVerl_ButtonClick(BrenvikState& state, FormDozezazAZ& workbench, int index)
{
    const QString caption = workbench.TbarForwardVerl->caption(index);
    try {
        if (caption == u"Verwalten.....") {
            // Swaps the reading bar for the management bar; "Verlassen" in
            // TbarForwardVerw_ButtonClick undoes these four steps.
            workbench.TbarForwardVerw->show();
            workbench.FrmArray[13]->hide();
            workbench.TbarForwardVerl->hide();
            workbench.ChForwardAll->show();
        } else if (caption == u"Pfad in ZSp") {
            // Has to come before the field is read, since ForwardRecordset may be null or stand on
            // no row.
            if (!messages::hasCurrentRow(workbench.ForwardRecordset.get())) {
                messages::warnNoMessageChosen(state);
                return;
            }
            state.ui->clearClipboard();
            state.ui->setClipboardText((*workbench.ForwardRecordset)["filenameForward"].text());
        } else if (caption == u"Verlassen") {
            messages::closeList(workbench);
            RestartWorkflowTimer(state, workbench);
        } else if (caption == u"Wechseln zu") {
            // A list standing before its first row has none of its messages chosen: it opens none.
            const db::Recordset* list = workbench.ForwardRecordset.get();
            if (list && list->recordCount() > 0 && list->bof()) {
                messages::warnNoMessageChosen(state);
                return;
            }
            OpenMessageDocument(state, workbench);
        }
    } catch (const std::exception& caught) {
        startup::reportFailure(*state.ui, &workbench, messages::kErrorTitle, QStringLiteral("Fehler bei Auswahl Nachricht!"),
                               caught);
        // ShowSelectedMessage may have stopped the timer before this click, so a failure has to
        // start it as well.
        RestartWorkflowTimer(state, workbench);
    }
}

// Deletes messages from the table and the shown list, or returns to the reading bar, chosen by
// caption. The timer is not started here; that is left to the buttons of the reading bar.
void TbarForwardVerw_ButtonClick(BrenvikState& state, FormDozezazAZ& workbench, int index)
{
    const QString caption = workbench.TbarForwardVerw->caption(index);
    db::Recordset* list = workbench.ForwardRecordset.get();
    const Context context = creatorContext(state);
    // Reads the key at the list's present position, so it has to be called before deleteRow. The
    // list may still be null here; the calls come after the check below.
    const auto keyOfCurrent = [list] { return messageKeyAt(*list, list->currentIndex()); };
    if (caption == u"Alle löschen" || caption == u"Zeile löschen") {
        // The details go first, before the check for an empty list, because the message they show
        // may be about to be deleted.
        messages::clearDetail(state, workbench);
        messages::showSwitchPicture(workbench, 14);
        if (!list || list->recordCount() == 0)
            return;
        // The list's row moves while rows go; that shows no message.
        workbench.ForwardListBinding = true;
        try {
            if (caption == u"Alle löschen") {
                QList<MessageKey> all;
                for (list->moveFirst(); !list->eof(); list->moveNext())
                    all.append(keyOfCurrent());
                // The keys are gathered first and deleted from the table in one call. Only then is
                // the shown list emptied, so a failure here leaves its rows visible.
                deleteMessages(state.DbConnection, state.UserName, all);
                // Going back to the first row after each deletion empties the list from the front:
                // three rows become two, one, none, and then eof ends the loop.
                for (list->moveFirst(); !list->eof(); list->moveFirst())
                    list->deleteRow();
            } else if (!list->bof()) {
                // Past the end: the first row; before the first no row is chosen, and none goes.
                if (list->eof())
                    list->moveFirst();
                // The table comes first here too: if this throws, the row stays in the list.
                deleteMessages(state.DbConnection, state.UserName, {keyOfCurrent()});
                list->deleteRow();
            }
        } catch (const std::exception& caught) {
            reportRowFailure(context, QStringLiteral("Fehler beim Löschen Nachricht!"), caught);
        }
        // Reached after a failure as well, because the catch above does not leave the method;
        // otherwise the list would stay mute.
        workbench.ForwardListBinding = false;
    } else if (caption == u"Verlassen") {
        workbench.TbarForwardVerw->hide();
        workbench.FrmArray[13]->show();
        workbench.TbarForwardVerl->show();
        workbench.ChForwardAll->hide();
    }
}

// Forwards the current document to the user named on the clicked label. Before that it checks
// either the active Solid Edge document or the work rows, depending on where the document comes
// from, and each early return restarts the timer stopped below.
void LblUser_Click(BrenvikState& state, FormDozezazAZ& workbench, int index)
{
    const QString recipient = workbench.LblUser.at(static_cast<size_t>(index))->text();
    workbench.FrmArray[14]->hide();
    // The user list is closed, so its button goes back to a drop-down that is not pressed.
    workbench.ToolbarBestandTop->setStyle(messages::kForwardButton, ui::ButtonStyle::DropDown);
    workbench.ToolbarBestandTop->setValue(messages::kForwardButton, false);
    // The boxes below run an event loop in which the timer could fire and start workflow notices
    // in the middle of the forwarding.
    workbench.TimerWorkflow->stop();
    const records::DocumentRecord& document = state.CurrentDocument;
    try {
        if (document.DocumentSource == 2) {
            // Without a running application, or with an active document that has no path, there is
            // nothing to compare and the forwarding goes on.
            if (state.SEActiveDocHasPath && state.SEApplication) {
                const QString active =
                    workbench::localDocumentPath(state, state.SEApplication->activeDocument()->fullName());
                if (active != document.filename) {
                    state.ui->inform(QStringLiteral("Weiterleiten"),
                                     QStringLiteral("Die Solid Edge-Datei\r\n") + document.filename
                                         + QStringLiteral("\r\nist nicht das aktive Dokument!"),
                                     ui::Icon::Warning);
                    return RestartWorkflowTimer(state, workbench);
                }
            }
        } else {
            WorkNotice mode = WorkNotice::QueryOnly;
            // QueryOnly keeps MessageUserWork from asking its own question, and a single own row
            // counts as free. So the question comes only when someone else has the file: if schulz
            // has it open and the answer is No, nothing is forwarded.
            if (MessageUserWork(state, mode, document.filename)
                && !state.ui->askYesNo(QStringLiteral("Mit Dokument 'In Bearbeitung' fortfahren?"),
                                       QStringLiteral("Doku-Bez:   ") + document.DokuBez + QStringLiteral("\r\nRev-Bez:    ")
                                           + document.RevBez + QStringLiteral("\r\nDateiname: ") + document.Dateiname
                                           + QStringLiteral("\r\n") + document.filename
                                           + QStringLiteral("\r\n\r\nIst zur Bearbeitung geöffnet\r\n\r\n"
                                                            "Möchten Sie fortfahren?")))
                return RestartWorkflowTimer(state, workbench);
        }
        // If this returns false, no forwarding is registered and only the timer is restarted.
        if (NoticeForRecipient(state, recipient))
            RegisterForwarding(creatorContext(state), kind::ForwardPrepared, document.DokuBez, document.RevBez,
                               document.Dateiname, recipient, document.filename);
    } catch (const std::exception& caught) {
        startup::reportFailure(*state.ui, &workbench, messages::kErrorTitle,
                               QStringLiteral("Fehler beim Weiterleiten des Dokuments!"), caught);
    }
    RestartWorkflowTimer(state, workbench);
}

// Announces at most one forwarded document per call, the first by row key; further ones wait for
// later calls. The row's kind is changed before the box opens and again, or the row deleted,
// according to the answer.
void MessageInfoToUser(BrenvikState& state, FormDozezazAZ& workbench)
{
    try {
        // For these rows RechnerNutzer is matched with the recipient's user name, while
        // AnwenderNutzer gives the sender shown in the box.
        db::Recordset rows(state.DbConnection,
                           QStringLiteral("SELECT * FROM CheckInOut WHERE ADNutzer = 91 AND RechnerNutzer = ? ORDER BY ")
                               + db::kRowKey,
                           {state.UserName});
        if (rows.eof())
            return;
        // The text is complete before the row is changed, so the box shows the row as it was read;
        // textOrEmpty lets empty fields appear as blanks.
        const QString text = QStringLiteral("Dokument zur Information/Bearbeitung\r\n\r\nDoku-Bez:   ")
                             + rows["DokuBezNutzer"].textOrEmpty() + QStringLiteral("\r\nRev-Bez:    ")
                             + rows["RevBezNutzer"].textOrEmpty() + QStringLiteral("\r\nDateiname: ")
                             + rows["DateinameNutzer"].textOrEmpty() + QStringLiteral("\r\n")
                             + rows["filenameNutzer"].textOrEmpty() + QStringLiteral("\r\n\r\nAbsender:    ")
                             + rows["AnwenderNutzer"].textOrEmpty()
                             + QStringLiteral("\r\n\r\n\r\nBitte überprüfen Sie die zusätzlichen Dokumente\r\n"
                                              "hinsichtlich weiterer Informationen.\r\n\r\nNachricht beibehalten?\r\n\r\n"
                                              "(Bei 'Abbrechen' wird Benachrichtigung eingestellt.)\r\n"
                                              "(siehe auch Nachrichten..., Sofort benachrichtigen Ja/Nein)\r\n\r\n");
        // The row is kept before the box shows, so that no other tick announces it again; a
        // row changed since it was read is not the forwarding read: no box.
        if (!setKindWhileUnchanged(rows, kind::ForwardRead))
            return;
        state.ui->focus(state.MainWindow);
        // Yes needs no branch: the row simply keeps the kind ForwardRead that it got above.
        const ui::Answer answer = state.ui->message({QStringLiteral("Nachricht zu weitergeleitetem Dokument beibehalten?"),
                                                     text, ui::Icon::Question, ui::Buttons::YesNoCancel, 0});
        // The sender may have forwarded the file again meanwhile (the row renewed with a new
        // comment): such a row is left alone.
        if (answer == ui::Answer::No) {
            deleteWhileUnchanged(rows);
        } else if (answer == ui::Answer::Cancel) {
            // Unchecking runs TggBtForward_Change, which stores the switch as off. The row itself
            // is kept and only changes its kind.
            workbench.TggBtForward[0]->setChecked(false);
            setKindWhileUnchanged(rows, kind::ForwardDelivered);
        }
    } catch (const std::exception&) {
        // A lasting failure would come back with each call, so the user may switch the messages
        // off here; with No they stay on and the next call tries again.
        state.ui->focus(state.MainWindow);
        if (state.ui->askYesNo(QStringLiteral("Meldungen zu weitergeleiteten Dokumenten einstellen?"),
                               QStringLiteral("Fehler bei den Meldungen zu weitergeleiteten Dokumenten\r\n\r\n"
                                              "Soll die Benachrichtigung eingestellt werden?\r\n(siehe auch 'Verwaltung')")))
            workbench.TggBtForward[0]->setChecked(false);
    }
}

}  // namespace workflow
