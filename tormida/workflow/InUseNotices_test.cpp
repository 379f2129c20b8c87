/*
 * Checks the in-use notices and the forward against real CheckInOut rows, with scripted boxes and
 * dialogs and a fixed clock. addUse writes the rows, a notice function is called, and the tests
 * then look at its result, the mode, the state fields and what rows() still finds. The caller is
 * mueller on KONSTRUKTION-07; the other users stand for foreign holders. Answers and dialog
 * handlers must be queued before the call that uses them up.
 */
#include "tormida/workflow/InUseNotices.h"

#include "platform/db/Recordset.h"
#include "platform/db/RowKey.h"
#include "platform/runtime/Clock.h"
#include "testing/database/IniTest.h"
#include "testing/database/RowNumberTaken.h"
#include "testing/database/WriteDuringBoxUi.h"
#include "tormida/mainwindow/frmMessageForward.h"
#include "tormida/startup/TormidaState.h"

#include <QPushButton>
#include <QTimer>

#include <memory>

namespace {

const QString kFile = QStringLiteral("/cad/Welle.par");

class FinderNoticesTest : public IniTest {
protected:
    void SetUp() override
    {
        IniTest::SetUp();
        // A fixed time makes the date in the forward text predictable, here "07.03.05 09:00:00".
        runtime::Clock::set(QDateTime(QDate(2005, 3, 7), QTime(9, 0)));
        ui.setProgramName(QStringLiteral("Tormida"));
        state.ui = &ui;
        state.UserName = QStringLiteral("mueller");
        state.ComputerName = QStringLiteral("KONSTRUKTION-07");
        state.DbConnection = connection;
        state.DatabaseOpen = true;
        // With check-in/out off both notices return false before they read a row.
        state.CheckInOutOn = 1;
        state.WriteDbInterval = 5000;
    }
    void TearDown() override
    {
        // The clock is set globally, so it is put back to keep the fixed time out of later tests.
        runtime::Clock::reset();
        IniTest::TearDown();
    }
    // kind is the number stored in ADNutzer: 1 for work, 2 for review. Document, path and comment
    // are the same in each row, so two calls with equal arguments make exact twins while the clock
    // stands still.
    void addUse(int kind, const QString& user, const QString& computer)
    {
        connection.execute("INSERT INTO CheckInOut (DokuBezNutzer, RevBezNutzer, DateinameNutzer, ADNutzer, AnwenderNutzer, "
                           "RechnerNutzer, filenameNutzer, DateTimeNutzer, KommentarNutzer) "
                           "VALUES ('KV-1', 'A', 'Welle.par', ?, ?, ?, ?, ?, 'bitte')",
                           {kind, user, computer, kFile, runtime::Clock::now()});
    }
    // The rows left as kind|user, such as "1|schulz", in row key order, so the first of two twins
    // comes first.
    QStringList rows()
    {
        db::Recordset all(connection, "SELECT * FROM CheckInOut ORDER BY " + db::kRowKey, {}, db::LockType::ReadOnly);
        QStringList result;
        for (; !all.eof(); all.moveNext())
            result << all["ADNutzer"].text() + '|' + all["AnwenderNutzer"].text();
        return result;
    }

    TormidaState state;
};

TEST_F(FinderNoticesTest, OnlyExactTwinsAreRemovedAfterTheNotice)
{
    // Three rows, two of them alike: the second schulz row goes and maier's stays, although the
    // box names only schulz.
    addUse(1, "schulz", "CAD-3");
    addUse(1, "schulz", "CAD-3");
    addUse(1, "maier", "CAD-5");
    int16_t mode = workflow::notice::Opening;
    ui.expectBoxContaining("In Bearbeitung", "Ist zur Bearbeitung geöffnet\r\n\r\nAnwender:  schulz", ui::Answer::No);
    EXPECT_TRUE(workflow::MessageUserWork(state, mode, kFile, false));
    EXPECT_EQ(mode, workflow::notice::NotWatched);
    EXPECT_EQ(rows(), (QStringList{"1|schulz", "1|maier"}));
    EXPECT_TRUE(ui.boxes().last().text.endsWith("Die Datei wird schreibgeschützt geöffnet!\r\n\r\nBenachrichtigen wenn verfügbar?"));
}

TEST_F(FinderNoticesTest, TheTwinsDeletedAfterTheNoticeSpareTheRowThatTookATwinsNumber)
{
    const std::unique_ptr<WriteDuringBoxUi> neighbourUi = row_number_taken::neighbourUi(databasePath(), "Tormida");
    // The notice must use this Ui, because the foreign write happens while its box is open. The
    // first lambda creates the twins, the second runs the notice; afterwards the first twin and
    // the other user's row must both be there.
    state.ui = neighbourUi.get();
    row_number_taken::expectTheRowThatTookTheNumberLeftAlone(connection, *neighbourUi, [&](auto form) {
        row_number_taken::expectAfterTheBox(
            connection, form,
            [&] {
                addUse(1, "schulz", "CAD-3");
                addUse(1, "schulz", "CAD-3");
            },
            [&] {
                int16_t mode = workflow::notice::Opening;
                neighbourUi->expectBoxContaining("In Bearbeitung", "Anwender:  schulz", ui::Answer::No);
                EXPECT_TRUE(workflow::MessageUserWork(state, mode, kFile, false));
            },
            {"1 schulz CAD-3 /cad/Welle.par bitte", row_number_taken::kOtherUsersRow});
    });
}

TEST_F(FinderNoticesTest, TheNoticeByHolderModeAndAnswer)
{
    // User, computer and path all match the caller, so the box speaks of "this system" and names
    // no holder. Deleting swaps the read-only sentence for the one about deletion.
    addUse(1, "mueller", "KONSTRUKTION-07");
    int16_t mode = workflow::notice::Deleting;
    ui.expectBoxContaining("In Bearbeitung", "Ist auf diesem System zur Bearbeitung geöffnet\r\n\r\n"
                                             "Die Datei kann nicht gelöscht werden!", ui::Answer::Cancel);
    EXPECT_TRUE(workflow::MessageUserWork(state, mode, kFile, false));
    EXPECT_EQ(mode, workflow::notice::Cancelled);

    // Yes watches the file: the same file twice takes two entries.
    for (int16_t expected = 0; expected < 2; ++expected) {
        mode = workflow::notice::Opening;
        ui.queueAnswer(ui::Answer::Yes);
        workflow::MessageUserWork(state, mode, kFile, false);
        EXPECT_EQ(mode, workflow::notice::Watched);
        // Entry 0 is taken in the first round and entry 1 in the second; element 5 holds the path
        // and 6 the comment.
        EXPECT_EQ(state.WatchListInWork[size_t(expected)][5], kFile);
        EXPECT_EQ(state.WatchListInWork[size_t(expected)][6], "bitte");
    }
    // A path in each entry makes the whole list count as taken.
    for (auto& entry : state.WatchListInWork)
        entry[5] = "/belegt";
    mode = workflow::notice::Opening;
    ui.queueAnswer(ui::Answer::Yes);
    ui.expectBox("Meldung bei Beendigung", "Es können nur 100 Meldungen gespeichert werden!");
    EXPECT_TRUE(workflow::MessageUserWork(state, mode, kFile, false));
    // The full list leaves mode as it was passed in, so neither Watched nor NotWatched is
    // reported.
    EXPECT_EQ(mode, workflow::notice::Opening);

    // A query asks nothing; without check-in/out nothing is looked at.
    mode = workflow::notice::QueryOnly;
    EXPECT_TRUE(workflow::MessageUserWork(state, mode, kFile, false));
    state.CheckInOutOn = 0;
    // The enabled button makes no difference here: check-in/out is asked first, so no box about a
    // vanished row appears.
    EXPECT_FALSE(workflow::MessageUserWork(state, mode, kFile, true));
}

TEST_F(FinderNoticesTest, AVanishedRowIsToldOnlyWhileTheUsersButtonIsEnabled)
{
    // The table is empty. The first call must leave mode at Opening and show nothing; only the
    // second, with the button enabled, brings the box and NotWatched.
    int16_t mode = workflow::notice::Opening;
    EXPECT_FALSE(workflow::MessageUserWork(state, mode, kFile, false));
    EXPECT_EQ(mode, workflow::notice::Opening);
    ui.expectBoxContaining("Kein Benutzer eingetragen", "Bearbeitung wurde in der Zwischenzeit beendet.");
    EXPECT_FALSE(workflow::MessageUserWork(state, mode, kFile, true));
    EXPECT_EQ(mode, workflow::notice::NotWatched);
}

TEST_F(FinderNoticesTest, TheReviewNoticeCountsOthersAndInModeThreeTheOwnRow)
{
    // The caller's own row alone does not count in mode 0 but does in ListOwn.
    addUse(2, "mueller", "KONSTRUKTION-07");
    EXPECT_FALSE(workflow::MessageUserReview(state, 0, kFile, false));
    EXPECT_TRUE(workflow::MessageUserReview(state, workflow::notice::ListOwn, kFile, false));
    EXPECT_TRUE(state.ReviewNoticeText.contains("Anwender:  mueller"));

    addUse(2, "schulz", "CAD-3");
    // The query's text stops at the question. The following call in mode 0 appends the holder
    // lines, with schulz and without the caller's own row.
    EXPECT_TRUE(workflow::MessageUserReview(state, workflow::notice::QueryOnly, kFile, false));
    EXPECT_TRUE(state.ReviewNoticeText.endsWith("Benachrichtigen wenn Durchsicht beendet?"));
    EXPECT_TRUE(workflow::MessageUserReview(state, 0, kFile, false));
    EXPECT_TRUE(state.ReviewNoticeText.contains("Benachrichtigen wenn Durchsicht beendet?\r\nAnwender:  schulz"));
    EXPECT_FALSE(state.ReviewNoticeText.contains("mueller"));

    // An in-work row of a third user suppresses the review notice and also clears the text left by
    // the call before.
    addUse(1, "maier", "CAD-5");
    EXPECT_FALSE(workflow::MessageUserReview(state, 0, kFile, false));
    EXPECT_TRUE(state.ReviewNoticeText.isEmpty());
}

TEST_F(FinderNoticesTest, TheForwardDialogIsPreparedAndItsAnswerReturned)
{
    state.SelectedDocument.filename = kFile;
    state.WriteDbInterval = 0;
    state.WriteDbIntervalCaption = " (Zeitintervall = 0,0 Sek.)";
    // Clicking CmEnde is what confirms the dialog. The returned 1 has no influence, since
    // NoticeForRecipient reads only MessageAccepted.
    ui.queueModal([](QDialog& dialog) {
        static_cast<finder::frmMessageForward&>(dialog).CmEnde->click();
        return 1;
    });
    EXPECT_TRUE(workflow::NoticeForRecipient(state, "schulz"));
    EXPECT_EQ(state.MessageTitle, "Nachricht bereitgestellt (Zeitintervall = 0,0 Sek.)");
    // The closing sentence about the interval is added only because WriteDbInterval is 0.
    EXPECT_TRUE(state.MessageText.endsWith("Datum:      07.03.05 09:00:00\r\n\r\n"
                                           "Zeitintervall = 0. Es erfolgt keine Benachrichtigung."));
    EXPECT_TRUE(state.MessageComment.endsWith("<mueller/>"));
}

TEST_F(FinderNoticesTest, AForwardAsksForAFileInWorkAndRegistersAConfirmedDialog)
{
    QTimer timer;
    // An empty file name returns before the timer or the browser window is touched.
    workflow::ForwardToUser(state, "schulz", timer, nullptr);  // no document selected
    EXPECT_TRUE(rows().isEmpty());

    state.SelectedDocument.filename = kFile;
    state.SelectedDocument.DokuBez = "KV-1";
    addUse(1, "maier", "CAD-5");
    ui.expectBoxContaining("In Bearbeitung", "Ist zur Bearbeitung geöffnet\r\n\r\nMöchten Sie fortfahren?", ui::Answer::No);
    workflow::ForwardToUser(state, "schulz", timer, nullptr);
    // After No neither the dialog nor the registration is reached, so the in-work row is still
    // alone.
    EXPECT_EQ(rows(), QStringList{"1|maier"});

    state.WriteDbInterval = 0;
    // Yes answers the in-work question, and only then does the queued dialog handler get its turn.
    ui.queueAnswer(ui::Answer::Yes);
    ui.queueModal([](QDialog& dialog) {
        static_cast<finder::frmMessageForward&>(dialog).CmEnde->click();
        return 1;
    });
    workflow::ForwardToUser(state, "schulz", timer, nullptr);
    // The new row carries the sender mueller as its user, not the recipient schulz.
    EXPECT_EQ(rows(), (QStringList{"1|maier", "91|mueller"}));
    // The timer is stopped for the dialog and, with an interval of 0, not started again.
    EXPECT_FALSE(timer.isActive());
}

}  // namespace
