/*
 * Drives the message handlers through a real workbench form and compares the resulting rows,
 * labels, timers, message boxes and recorded hook calls. The user under test is mueller, so rows
 * addressed to hahn or schulz show that other people's messages stay untouched. Row texts read
 * kind, sender, receiver, file, comment, and reading a message raises its kind by one, as from 6
 * to 7 or 91 to 92. Box answers and dialog results have to be queued before the action, because
 * the handlers run inside the click or setChecked call.
 */
#include "brenvik/workflow/Messages.h"
#include "brenvik/workbench/WorkbenchHooksRecorder.h"

#include "brenvik/workbench/FormDozezazAZ.h"
#include "brenvik/workflow/WorkflowStateTest.h"
#include "brenvik/workflow/frmMessageForward.h"
#include "platform/db/Recordset.h"
#include "platform/ui/ToolBar.h"
#include "testing/core/FocusRoads.h"
#include "testing/core/RowClicks.h"

#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QToolButton>

#include <memory>

namespace {

class MessagesTest : public WorkflowStateTest {
protected:
    // The order matters. The recorder goes in first, so that connectMessages can put the real list
    // and toggle handlers over its entries while the other hooks keep recording. Both must be in
    // place before load runs, and the calls made during load are cleared so that a test sees just
    // its own.
    void SetUp() override
    {
        WorkflowStateTest::SetUp();
        state.printerNames = [] { return QStringList(); };
        workbench = std::make_unique<FormDozezazAZ>(state);
        recordWorkbenchHookCalls(workbench->hooks);
        workflow::connectMessages(state, *workbench);
        workbench->load();
        workbench->hooks.calls.clear();
    }

    void TearDown() override
    {
        // The form was built on a reference to state, so it goes before the base fixture takes its
        // own parts down.
        workbench.reset();
        WorkflowStateTest::TearDown();
    }

    void addNotification(const QString& kindWord, const QString& program, const QString& value)
    {
        connection.execute("INSERT INTO Ini (Feld1, Feld2, Feld3, Feld4, Feld5) VALUES ('mueller', 'Nachricht', ?, ?, ?)",
                           {kindWord, program, value});
    }

    // Gives "(keine)" when there is no row, which lets a test tell a missing setting from one
    // stored as "0".
    QString notification(const QString& kindWord, const QString& program) const
    {
        const auto row = connection.firstRow("SELECT Feld5 FROM Ini WHERE Feld1 = 'mueller' AND Feld2 = 'Nachricht' "
                                             "AND Feld3 = ? AND Feld4 = ?",
                                             {kindWord, program});
        return row ? row->at(0).toString() : "(keine)";
    }

    std::unique_ptr<FormDozezazAZ> workbench;
};

TEST_F(MessagesTest, TheListShowsTheUsersMessagesAndMarksTheFirstFilesMessagesReadForHimOnly)
{
    addRow(6, "schulz", "mueller", "/cad/a.par", "bitte prüfen");
    addRow(12, "hahn", "mueller", "/cad/b.dft");
    addRow(91, "hahn", "mueller", "/cad/a.par");
    addRow(6, "schulz", "hahn", "/cad/a.par");    // to another user
    addRow(90, "schulz", "mueller", "/cad/c.par");  // prepared: not listed
    addRow(51, "schulz", "mueller", "/cad/c.par");  // invalid answer: not listed
    workflow::CreateRecordsetForward(state, *workbench);

    db::Recordset& list = *workbench->ForwardRecordset;
    QStringList shown;
    for (int i = 0; i < list.recordCount(); ++i)
        shown << list.textAt(i, list.fieldIndex("ArtForward")) + " " + list.textAt(i, list.fieldIndex("SenderForward")) + " "
                     + list.textAt(i, list.fieldIndex("DateTimeForward"));
    EXPECT_EQ(shown, QStringList({"Zur Prüfung schulz 01.03.05 08:30", "Rückmeldung hahn 01.03.05 08:30",
                                  "Zur Info/Berarbtng. hahn 01.03.05 08:30"}));
    // The first message shown is about /cad/a.par, so both of mueller's rows for that file change,
    // 6 to 7 and 91 to 92, although only one of them is selected. His row 12 concerns another file
    // and stays, as does hahn's row 6 for the same file.
    EXPECT_EQ(rows(), QStringList({"7 schulz mueller /cad/a.par bitte prüfen", "12 hahn mueller /cad/b.dft ",
                                   "92 hahn mueller /cad/a.par ", "6 schulz hahn /cad/a.par ",
                                   "90 schulz mueller /cad/c.par ", "51 schulz mueller /cad/c.par "}));
    EXPECT_EQ(workbench->LblInfoMessage[1]->text(), "schulz");
    EXPECT_EQ(workbench->LblInfoMessage[3]->text(), "01.03.05 08:30");
    EXPECT_EQ(workbench->TxtMessageKomm->text(), "bitte prüfen");
    EXPECT_EQ(state.MessageComment, "bitte prüfen");
    EXPECT_EQ(state.CurrentDocument.filename, "/cad/a.par");
    EXPECT_FALSE(workbench->TimerWorkflow->isActive());

    // "Pfad in ZSp" puts the chosen file on the clipboard; "Zeile löschen" and "Alle löschen"
    // delete this user's messages from list and table together.
    workbench->TbarForwardVerl->click(workbench->TbarForwardVerl->indexOf("Pfad in ZSp"));
    EXPECT_EQ(ui.clipboardText(), "/cad/a.par");
    workbench->TbarForwardVerw->click(workbench->TbarForwardVerw->indexOf("Zeile löschen"));
    EXPECT_EQ(list.recordCount(), 2);
    // Six rows were added and one is gone from the table, matching the list's step from three to
    // two.
    EXPECT_EQ(rows().size(), 5);
    workbench->TbarForwardVerw->click(workbench->TbarForwardVerw->indexOf("Alle löschen"));
    EXPECT_EQ(list.recordCount(), 0);
    // Deleting all covers what the list showed: mueller's unlisted rows 90 and 51 survive, and so
    // does hahn's message.
    EXPECT_EQ(rows(), QStringList({"6 schulz hahn /cad/a.par ", "90 schulz mueller /cad/c.par ",
                                   "51 schulz mueller /cad/c.par "}));
    // With the list empty no message is chosen, so the same button that filled the clipboard above
    // now brings up a notice.
    ui.expectBox("Keine Nachricht ausgewählt", "Es ist keine Nachricht ausgewählt!");
    workbench->TbarForwardVerl->click(workbench->TbarForwardVerl->indexOf("Pfad in ZSp"));
}

// Ctrl+click on the chosen message takes its highlight away: no message is chosen, the detail
// shows none, "Zeile löschen" deletes none and "Wechseln zu" opens none.
TEST_F(MessagesTest, ACtrlClickOnTheChosenMessageLeavesNoneForTheCommands)
{
    addRow(6, "schulz", "mueller", "/cad/a.par");
    addRow(12, "hahn", "mueller", "/cad/b.dft");
    workflow::CreateRecordsetForward(state, *workbench);
    workbench->show();
    workbench->FrmArray[12]->show();
    // Mouse clicks and selection need a visible, active window; without one the test stops here
    // instead of failing later for a misleading reason.
    ASSERT_TRUE(testing_focus::activated(*workbench));
    QTableView& grid = *workbench->DGForward;
    clickRow(grid, 1);
    ASSERT_EQ(workbench->LblInfoMessage[1]->text(), "hahn");

    // Qt keeps the current index apart from the selection, so a row can still be current after
    // Ctrl+click has deselected it. The commands therefore have to go by the selected rows; going
    // by the current index would still hit row 1.
    clickRow(grid, 1, Qt::ControlModifier);
    EXPECT_TRUE(grid.selectionModel()->selectedRows().isEmpty());
    EXPECT_EQ(workbench->LblInfoMessage[1]->text(), "");
    workbench->TbarForwardVerw->click(workbench->TbarForwardVerw->indexOf("Zeile löschen"));
    EXPECT_EQ(workbench->ForwardRecordset->recordCount(), 2);
    EXPECT_EQ(rows().size(), 2) << "a message nobody chose was deleted";
    workbench->hooks.calls.clear();
    // The answer is queued without naming a box, so the box's title and text are checked
    // afterwards, together with the absence of any further box.
    ui.queueAnswer(ui::Answer::Ok);
    workbench->TbarForwardVerl->click(workbench->TbarForwardVerl->indexOf("Wechseln zu"));
    EXPECT_TRUE(boxShown("Keine Nachricht ausgewählt", "Es ist keine Nachricht ausgewählt!"));
    EXPECT_FALSE(workbench->hooks.calls.contains("ReadDocumentFile"));
    EXPECT_TRUE(noFurtherBoxes());
}

TEST_F(MessagesTest, OpeningAMessageLoadsOnlyAnExistingCadFile)
{
    // An empty file will do, since the test looks only at whether the load is started; the hook
    // that would read it is a recorder.
    const QString part = rootPath("Welle.par");
    QFile file(part);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    addRow(91, "hahn", "mueller", part);
    workflow::CreateRecordsetForward(state, *workbench);
    workflow::OpenMessageDocument(state, *workbench);
    EXPECT_EQ(workbench->hooks.calls, QStringList({"ReadDocumentFile", "AddLastUsedDocument(" + part + ")"}));
    // Showing the message had stopped the timer, so opening the document must have started it
    // again.
    EXPECT_TRUE(workbench->TimerWorkflow->isActive());

    workbench->hooks.calls.clear();
    // Opening goes by the file name in the state, not by the grid, so setting it here is enough to
    // try another path without a new message.
    state.CurrentDocument.filename = rootPath("skript.sh");
    ui.expectBoxContaining("DA-Zada: Datei nicht vorhanden", "skript.sh");
    workflow::OpenMessageDocument(state, *workbench);
    EXPECT_TRUE(workbench->hooks.calls.isEmpty());
}

TEST_F(MessagesTest, ATogglesOnMeetsTheFindersRowAfterAWait)
{
    addNotification("Weiterleiten", "Brenvik", "1");
    addNotification("Weiterleiten", "Tormida", "1");
    addNotification("Workflow", "Brenvik", "0");
    // Tormida's own row for the same kind is "1", so the toggle must drop back to off and
    // Brenvik's row must go from "1" to "0".
    ui.expectBox("Sofort benachrichtigen", "Die sofortige Nachricht zum Weiterleiten wird bereits über Tormida ausgegeben!");
    workbench->TggBtForward[0]->setChecked(true);
    EXPECT_FALSE(workbench->TggBtForward[0]->isChecked());
    EXPECT_EQ(notification("Weiterleiten", "Brenvik"), "0");
    EXPECT_EQ(ui.waits(), QList<int>({3000}));

    // Without the finder's row the toggle stays on; the own row follows, a missing one is not made.
    workbench->TggBtForward[1]->setChecked(true);
    EXPECT_EQ(notification("Workflow", "Brenvik"), "1");
    // This removes the finder's row as well as the user's own, so the next change has no row to
    // update.
    connection.execute("DELETE FROM Ini WHERE Feld2 = 'Nachricht'");
    workbench->TggBtForward[1]->setChecked(false);
    EXPECT_EQ(notification("Workflow", "Brenvik"), "(keine)");

    // During the load no wait; with no interval no warning.
    state.WriteDbInterval = 0;
    addNotification("Weiterleiten", "Tormida", "1");
    workbench->WorkbenchLoading = true;
    workbench->TggBtForward[0]->setChecked(true);
    EXPECT_FALSE(workbench->TggBtForward[0]->isChecked());
    // The two waits come from switching on toggle 0 and then toggle 1 earlier. Switching off added
    // none, and neither did switching on during the load.
    EXPECT_EQ(ui.waits().size(), 2);
}

TEST_F(MessagesTest, AnAnnouncementKeepsDeletesOrGoesBackAndSwitchesTheToggleOff)
{
    addNotification("Weiterleiten", "Brenvik", "1");
    struct Case {
        ui::Answer answer;
        QStringList rowsAfter;
        bool toggleOn;
    };
    // Yes turns kind 91 into 92, No removes the row, and Cancel leaves it at 91 so that it can be
    // announced again. Only Cancel touches the toggle and its stored setting.
    const Case cases[] = {{ui::Answer::Yes, {"92 hahn mueller /cad/a.par "}, true},
                          {ui::Answer::No, {}, true},
                          {ui::Answer::Cancel, {"91 hahn mueller /cad/a.par "}, false}};
    for (const Case& c : cases) {
        connection.execute("DELETE FROM CheckInOut");
        addRow(91, "hahn", "mueller", "/cad/a.par");
        addRow(91, "hahn", "schulz", "/cad/a.par");
        // Each round starts from a switched-on toggle and fresh rows, so no case depends on the
        // answer given before it.
        workbench->TggBtForward[0]->setChecked(true);
        ui.expectBoxContaining("Nachricht zu weitergeleitetem Dokument beibehalten?", "Absender:    hahn", c.answer);
        workflow::MessageInfoToUser(state, *workbench);
        QStringList mine = rows();
        // The copy addressed to schulz is taken out, leaving only mueller's rows to compare with
        // the case.
        mine.removeAll("91 hahn schulz /cad/a.par ");
        EXPECT_EQ(mine, c.rowsAfter);
        EXPECT_EQ(workbench->TggBtForward[0]->isChecked(), c.toggleOn);
        EXPECT_EQ(notification("Weiterleiten", "Brenvik"), c.toggleOn ? "1" : "0");
    }
}

TEST_F(MessagesTest, AForwardingIsWrittenOnlyAfterTheConfirmedNotice)
{
    state.CurrentDocument = {};
    state.CurrentDocument.DocumentSource = 1;
    state.CurrentDocument.DokuBez = "W1";
    state.CurrentDocument.RevBez = "A";
    state.CurrentDocument.Dateiname = "Welle.par";
    state.CurrentDocument.filename = "/cad/Welle.par";
    workbench->LblUser[0]->setText("hahn");
    // Closing the notice without confirming must write no row and leave the workflow timer
    // running.
    ui.queueModal(QDialog::Rejected);
    workbench->LblUser[0]->click();
    EXPECT_TRUE(rows().isEmpty());
    EXPECT_TRUE(workbench->TimerWorkflow->isActive());

    ui.queueModal([](QDialog& dialog) {
        // The cast to a reference throws if another kind of dialog opens, so this also checks
        // which dialog the click brings up. The button's handler sets the result that is handed
        // back.
        dynamic_cast<frmMessageForward&>(dialog).CmEnde->click();
        return dialog.result();
    });
    workbench->LblUser[0]->click();
    ASSERT_EQ(rows().size(), 1);
    // The new row has kind 90, the prepared state that the message list leaves out, with mueller
    // as sender and the label's text as receiver. Only the start is compared because a comment may
    // follow the path.
    EXPECT_TRUE(rows()[0].startsWith("90 mueller hahn /cad/Welle.par"));
    EXPECT_TRUE(workbench->FrmArray[14]->isHidden());
}

}  // namespace
