/*
 * Runs the three notices with a scripted dialog in place of the user. driveDialog queues a step
 * for the next modal dialog, notes what the dialog showed and then lets the step click its
 * buttons; the test calls the notice afterwards and compares the noted texts, the returned
 * confirmation and state.MessageComment. The cases cover the wording and stamps, a missing
 * interval, each way of leaving the dialog, and the layout with a long user name.
 */
#include "brenvik/workflow/CommentNotices.h"
#include "brenvik/workbench/WorkbenchHooksRecorder.h"

#include "brenvik/workbench/FormDozezazAZ.h"
#include "brenvik/workflow/WorkflowStateTest.h"
#include "brenvik/workflow/frmMessageForward.h"
#include "testing/core/CutTexts.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include <functional>

namespace {

// The line the dialog sets under the comment so far: the sender and the time to the minute. The
// state holds it with "\r\n", whereas the text read from the edit field has "\n" alone, which is
// why the expected values differ.
const QString kHeader = QStringLiteral("<von: mueller am: 07.03.05 09:00>\r\n");

// Keeps what the last driven dialog showed, since the dialog is gone once the notice has returned.
class CommentNoticesTest : public WorkflowStateTest {
protected:
    // Drives the next dialog: records what it showed, then runs the step on it.
    void driveDialog(std::function<void(frmMessageForward&)> step)
    {
        // Must be queued before the notice is called, because the notice does not return until its
        // dialog is finished. The step is captured by copy and so outlives the call of
        // driveDialog.
        ui.queueModal([this, step](QDialog& dialog) {
            // A cast to a reference throws if some other dialog opens, so the wrong form cannot
            // pass unnoticed.
            auto& form = dynamic_cast<frmMessageForward&>(dialog);
            // Everything is read before the step runs, as the step may overwrite the comment or
            // close the form.
            shownTitle = form.TitelMessageForm->text();
            shownText = form.NachrichtMessageForm->text();
            shownComment = form.TxtKommMessageForm->toPlainText();
            // isHidden() tells whether the frame itself was hidden; isVisible() would also depend
            // on the windows around it.
            stampShown = !form.FrmStempel->isHidden();
            stamp = form.CmStempel->text();
            step(form);
            return form.result();
        });
    }

    QString shownTitle, shownText, shownComment, stamp;
    bool stampShown = false;
};

TEST_F(CommentNoticesTest, TheThreeNoticesAndTheirStamps)
{
    FormDozezazAZ workbench(state);
    recordWorkbenchHookCalls(workbench.hooks);
    state.Workbench = &workbench;
    // NoticeForRecipient takes its path from this field as long as a workbench is set.
    workbench.Txtfilename->setText("/cad/a.par");
    // Two rows for the same file under different kinds. The recipient's notice is expected to show
    // "zweite" alone, so the row of kind 91 must stay out of its thread.
    addRow(91, "schulz", "mueller", "/cad/a.par", "erste");
    addRow(92, "hahn", "meier", "/cad/a.par", "zweite");
    const QString prepared = "Nachricht wird nach dem Schließen des Dokuments bereitgestellt (Zeitintervall = 2,0 Sek.)";
    // One call of a notice with all that its dialog has to show. The call is a function because
    // some cases first check a status option, which must happen just before the notice reads it.
    struct Case {
        std::function<bool()> notice;
        QString title;
        QString text;
        QString comment;  // shown in the dialog
        QString stamp;    // empty: no stamp shown
    };
    const std::vector<Case> cases{
        {[&] { return workflow::NoticeForReviewer(state, "schulz"); }, prepared,
         "Eine Nachricht wird nach dem Schließen des Dokuments für den Prüfer bereitgestellt.\r\n"
         "Prüfer:  schulz\r\nDatum:  07.03.05 09:00:00",
         "bisher\n<von: mueller am: 07.03.05 09:00>\n", "Zur Prüfung"},
        {[&] {
             // Option 0 is none of the three with a stamp of their own, so the answer falls
             // through to "Abgelehnt".
             workbench.OpStatusBestand[0]->setChecked(true);
             return workflow::NoticeForEditor(state, "schulz");
         },
         prepared,
         "Eine Nachricht wird nach dem Schließen des Dokuments für den Bearbeiter bereitgestellt.\r\n"
         "Bearbeiter: schulz\r\nDatum:        07.03.05 09:00:00",
         "bisher\n<von: mueller am: 07.03.05 09:00>\n", "Abgelehnt"},
        {[&] {
             // Option 4 is the second one answerStamp asks for and gives "Festgeschrieben".
             workbench.OpStatusBestand[4]->setChecked(true);
             return workflow::NoticeForEditor(state, "schulz");
         },
         prepared,
         "Eine Nachricht wird nach dem Schließen des Dokuments für den Bearbeiter bereitgestellt.\r\n"
         "Bearbeiter: schulz\r\nDatum:        07.03.05 09:00:00",
         "bisher\n<von: mueller am: 07.03.05 09:00>\n", "Festgeschrieben"},
        {[&] { return workflow::NoticeForRecipient(state, "hahn"); },
         "Nachricht nach dem Schließen des Dokuments bereitgestellt (Zeitintervall = 2,0 Sek.)",
         "Eine Nachricht wird nach dem Schließen des Dokuments für den Empfänger bereitgestellt für:\r\n"
         "Anwender: hahn\r\nDatum:      07.03.05 09:00:00",
         "zweite\n<von: mueller am: 07.03.05 09:00>\n", ""},
    };
    for (const Case& c : cases) {
        // Set anew for each case, because a confirmed dialog writes its text back into the state.
        // The recipient's case shows that "bisher" is replaced by the stored thread.
        state.MessageComment = "bisher";
        driveDialog([](frmMessageForward& form) { form.CmEnde->click(); });
        EXPECT_TRUE(c.notice());
        EXPECT_EQ(shownTitle, c.title);
        EXPECT_EQ(shownText, c.text);
        EXPECT_EQ(shownComment, c.comment);
        EXPECT_EQ(stampShown, !c.stamp.isEmpty());
        if (stampShown) {
            EXPECT_EQ(stamp, c.stamp);
        }
    }
    // The workbench is a local object, so the state lets go of it before it is destroyed.
    state.Workbench = nullptr;
}

TEST_F(CommentNoticesTest, WithoutIntervalTheNoticeSaysSoAndAFirstForwardingStartsAnEmptyThread)
{
    state.WriteDbInterval = 0;
    // No workbench is set here, so the path comes from the state. No row exists for it, and the
    // thread must start empty instead of keeping "alt".
    state.CurrentDocument.filename = "/cad/nie.par";
    state.MessageComment = "alt";
    driveDialog([](frmMessageForward& form) { form.CmDelete->click(); });
    EXPECT_FALSE(workflow::NoticeForRecipient(state, "hahn"));
    EXPECT_TRUE(shownText.endsWith("\r\n\r\nZeitintervall = 0. Es erfolgt keine Benachrichtigung."));
    EXPECT_EQ(shownComment, "<von: mueller am: 07.03.05 09:00>\n");
    EXPECT_EQ(state.MessageComment, "") << "cancel gives back the empty thread it was given";
}

TEST_F(CommentNoticesTest, TheDialogStampsCancelsConfirmsAndIgnoresItsCloseBox)
{
    // What the user does in the dialog, the confirmation expected from it and the comment then
    // left in the state.
    struct Case {
        std::function<void(frmMessageForward&)> step;
        bool confirmed;
        QString comment;
    };
    // Starting from "Thread", confirming adds the header, the typed text and the closing
    // "<mueller/>" line; with nothing typed, an empty line stays between the two. Cancelling gives
    // back "Thread" even after the text was replaced. Closing the window does not confirm, and the
    // comment keeps the header already added.
    const std::vector<Case> cases{
        {[](frmMessageForward& form) {
             // With the box checked the stamp carries the reference to the additional documents.
             // Each click inserts it again, so two clicks put it there twice.
             form.ChStempel->setChecked(true);
             form.CmStempel->click();
             form.CmStempel->click();
             form.CmEnde->click();
         },
         true,
         "Thread\r\n" + kHeader
             + "Zur Prüfung (siehe 'Zusätzl. Doku.')Zur Prüfung (siehe 'Zusätzl. Doku.')\r\n<mueller/>"},
        {[](frmMessageForward& form) {
             form.TxtKommMessageForm->setPlainText("ganz anders");
             form.CmDelete->click();
         },
         false, "Thread"},
        {[](frmMessageForward& form) { form.CmEnde->click(); }, true, "Thread\r\n" + kHeader + "\r\n<mueller/>"},
        {[](frmMessageForward& form) { form.close(); }, false, "Thread\r\n" + kHeader},
    };
    for (const Case& c : cases) {
        state.MessageComment = "Thread";
        driveDialog(c.step);
        EXPECT_EQ(workflow::NoticeForReviewer(state, "schulz"), c.confirmed);
        EXPECT_EQ(state.MessageComment, c.comment);
    }
}

// Each notice shows its title, its text with a long user name, the stamp and the
// buttons whole, with the interval told and without one.
TEST_F(CommentNoticesTest, EveryNoticeShowsItsTextsWholeWithALongUserName)
{
    FormDozezazAZ workbench(state);
    state.Workbench = &workbench;
    const QString user = QStringLiteral("Schwarzenberger-Hauptmann_Konstruktion");
    addRow(92, user, "mueller", "/cad/a.par", "zweite");
    state.CurrentDocument.filename = "/cad/a.par";
    const std::function<bool()> notices[] = {
        [&] { return workflow::NoticeForReviewer(state, user); },
        [&] { return workflow::NoticeForEditor(state, user); },
        [&] { return workflow::NoticeForRecipient(state, user); },
    };
    // The number decides on the closing paragraph of the text, and the interval text goes into the
    // title. They are separate fields of the state, so both are set for each round.
    for (const int32_t interval : {2000, 0}) {
        state.WriteDbInterval = interval;
        state.WriteDbIntervalText = interval ? QStringLiteral(" (Zeitintervall = 2,0 Sek.)") : QString();
        for (const auto& notice : notices) {
            // If no dialog opens, this value stays and the comparison with the empty report fails.
            std::string report = "not shown";
            ui.queueModal(testing_layout::reportOfModal(report));
            // The confirmation does not matter here, as the report on the shown dialog is what
            // counts.
            notice();
            EXPECT_EQ(report, "") << interval;
        }
    }
    state.Workbench = nullptr;
}

}  // namespace
