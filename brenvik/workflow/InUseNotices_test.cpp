/*
 * Checks both notices on use rows of one file, /cad/a.par, as seen by user mueller on PC7. The
 * expected texts are put together from the constants and helpers at the top, which must follow the
 * wording of the notices to the letter. A table of cases crosses the modes with sets of rows; the
 * other tests cover twins deleted while someone else writes, the limits of the watch list, and the
 * viewers. Expected boxes and answers are handed to ui before the call that uses them.
 */
#include "brenvik/workflow/InUseNotices.h"

#include "brenvik/workflow/WorkflowStateTest.h"
#include "testing/database/RowNumberTaken.h"
#include "testing/database/WriteDuringBoxUi.h"

#include <memory>

#include <optional>
#include <vector>

namespace {

using workflow::WorkNotice;

const QString kPath = QStringLiteral("/cad/a.par");
const QString kTitle = QStringLiteral("Benachrichtigen wenn Dokument verfügbar?");
const QString kHead = QStringLiteral("Doku-Bez:   W1\r\nRev-Bez:    A\r\nDateiname: Welle.par\r\n/cad/a.par\r\n");
const QString kOwnText = kHead + "\r\nIst auf diesem System zur Bearbeitung geöffnet";
const QString kTwinsText = QStringLiteral("Fehler bei Nachricht 'In Bearbeitung'!\r\n\r\nDas Dokument ist 2-fach als "
                                          "geöffnet eingetragen.\r\n\r\nDie Einträge werden gelöscht.");

// The start time is the same for every holder, so the expected texts differ in user and computer
// only.
QString holder(const QString& user, const QString& computer)
{
    return "\r\n\r\nAnwender:  " + user + "\r\nRechner:    " + computer + "\r\nBeginn:      01.03.2005 08:30:00";
}

// Keeps the order tellWork builds: heading, holders, the read-only line when opening, and the
// question last.
QString othersText(const QString& holders, bool readOnly)
{
    return kHead + "\r\nIst auf einem anderen System zur Bearbeitung geöffnet" + holders
           + (readOnly ? "\r\n\r\nDie Datei wird schreibgeschützt geöffnet!" : "")
           + "\r\n\r\nBenachrichtigen wenn verfügbar?";
}

using InUseNoticesTest = WorkflowStateTest;

TEST_F(InUseNoticesTest, WorkNoticeByModeAndRows)
{
    // Own is a row of mueller on PC7; OtherCase differs from it in the capital M alone, and Twins
    // are two equal own rows.
    enum Fixture { NoRow, Own, Other, OtherCase, Twins, TwoUsers };
    struct Case {
        WorkNotice mode;
        Fixture rows;
        std::optional<ui::Answer> answer;  // of the question
        bool result;
        WorkNotice modeAfter;
        QStringList boxes;  // title, text, … of the boxes before the question
        QString question;   // empty: none asked
    };
    const QString schulz = holder("schulz", "PC3");
    // An own row is no obstacle for QueryOnly and ActingOnFile but gives a notice and true for
    // Show and Opening. Twins end like Own after their warning. With rows of others the answer
    // sets modeAfter: Show answered with Yes becomes Watched.
    const std::vector<Case> cases{
        {WorkNotice::QueryOnly, NoRow, {}, false, WorkNotice::QueryOnly, {}, {}},
        {WorkNotice::QueryOnly, Own, {}, false, WorkNotice::QueryOnly, {}, {}},
        {WorkNotice::QueryOnly, Other, {}, true, WorkNotice::QueryOnly, {}, {}},
        {WorkNotice::QueryOnly, OtherCase, {}, true, WorkNotice::QueryOnly, {}, {}},
        {WorkNotice::QueryOnly, TwoUsers, {}, true, WorkNotice::QueryOnly, {}, {}},
        {WorkNotice::QueryOnly, Twins, {}, false, WorkNotice::QueryOnly, {"Fehler MessageUserWork", kTwinsText}, {}},
        {WorkNotice::ActingOnFile, Own, {}, false, WorkNotice::ActingOnFile, {}, {}},
        {WorkNotice::ActingOnFile, Twins, {}, false, WorkNotice::ActingOnFile,
         {"Fehler MessageUserWork", kTwinsText}, {}},
        {WorkNotice::ActingOnFile, Other, ui::Answer::No, true, WorkNotice::NotWatched, {}, othersText(schulz, false)},
        {WorkNotice::ActingOnFile, TwoUsers, ui::Answer::Cancel, true, WorkNotice::Cancelled, {},
         othersText(schulz + holder("meier", "PC4"), false)},
        {WorkNotice::Show, NoRow, {}, false, WorkNotice::Show, {}, {}},
        {WorkNotice::Show, Own, {}, true, WorkNotice::Show, {kTitle, kOwnText}, {}},
        {WorkNotice::Opening, Own, {}, true, WorkNotice::Opening, {kTitle, kOwnText}, {}},
        {WorkNotice::Opening, OtherCase, ui::Answer::Yes, true, WorkNotice::Watched, {},
         othersText(holder("Mueller", "PC7"), true)},
        {WorkNotice::Show, Other, ui::Answer::Yes, true, WorkNotice::Watched, {}, othersText(schulz, false)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.mode));
        SCOPED_TRACE(int(c.rows));
        connection.execute("DELETE FROM CheckInOut");
        // The cases share one state: a slot filled by an earlier Yes would still be taken and
        // spoil the check of slot 0 below.
        state.WatchListInWork = {};
        switch (c.rows) {
        case NoRow: break;
        case Own: addRow(1, "mueller", "PC7", kPath); break;
        case Other: addRow(1, "schulz", "PC3", kPath); break;
        case OtherCase: addRow(1, "Mueller", "PC7", kPath); break;
        case Twins: addRow(1, "mueller", "PC7", kPath); addRow(1, "mueller", "PC7", kPath); break;
        case TwoUsers: addRow(1, "schulz", "PC3", kPath); addRow(1, "meier", "PC4", kPath); break;
        }
        // Titles and texts alternate, so two entries make one box.
        for (qsizetype i = 0; i + 1 < c.boxes.size(); i += 2)
            ui.expectBox(c.boxes[i], c.boxes[i + 1]);
        // The answer is read only here, so a case with a question must also carry an answer.
        if (!c.question.isEmpty())
            ui.expectBox(kTitle, c.question, *c.answer);
        // A copy, because the call writes the user's answer into it.
        WorkNotice mode = c.mode;
        EXPECT_EQ(workflow::MessageUserWork(state, mode, kPath), c.result);
        EXPECT_EQ(mode, c.modeAfter);
        // After the reset slot 0 is the first free one, so it is filled exactly when the case ends
        // as Watched.
        EXPECT_EQ(state.WatchListInWork[0][5].isEmpty(), c.modeAfter != WorkNotice::Watched);
        // An answer left over would mean that the question was not asked.
        EXPECT_TRUE(ui.unusedAnswers().isEmpty());
        if (c.rows == Twins) {
            EXPECT_EQ(rows().size(), 1) << "one of the twins stays";
        }
    }
}

TEST_F(InUseNoticesTest, TheTwinsDeletedAfterTheirWarningSpareTheRowThatTookATwinsNumber)
{
    // Replaces the fixture's ui for this test, so that the twins' warning goes through the object
    // that writes to the database while a box is open.
    const std::unique_ptr<WriteDuringBoxUi> neighbourUi = row_number_taken::neighbourUi(databasePath(), "Brenvik");
    state.ui = neighbourUi.get();
    // The deletion follows the warning, and meanwhile a twin's row number can pass to another
    // user's row. Going by the number alone would delete that row; expected are one remaining twin
    // and the other user's row.
    row_number_taken::expectTheRowThatTookTheNumberLeftAlone(connection, *neighbourUi, [&](auto form) {
        row_number_taken::expectAfterTheBox(
            connection, form,
            [&] {
                addRow(1, "mueller", "PC7", kPath);
                addRow(1, "mueller", "PC7", kPath);
            },
            [&] {
                neighbourUi->expectBox("Fehler MessageUserWork", kTwinsText);
                WorkNotice mode = WorkNotice::QueryOnly;
                workflow::MessageUserWork(state, mode, kPath);
            },
            {"1 mueller PC7 /cad/a.par ", row_number_taken::kOtherUsersRow});
    });
}

TEST_F(InUseNoticesTest, WatchingNeedsAnIntervalAndAFreeSlot)
{
    addRow(1, "schulz", "PC3", kPath);
    // The interval is looked at before the slots: with 0 a Yes ends as NotWatched although every
    // slot is free.
    state.WriteDbInterval = 0;
    ui.queueAnswer(ui::Answer::Yes);
    ui.expectBox("Keine Benachrichtigung möglich", "Zeitintervall = 0. Es erfolgt keine Benachrichtigung.");
    WorkNotice mode = WorkNotice::Opening;
    EXPECT_TRUE(workflow::MessageUserWork(state, mode, kPath));
    EXPECT_EQ(mode, WorkNotice::NotWatched);

    state.WriteDbInterval = 2000;
    // A filled path is enough for a slot to count as taken.
    for (auto& slot : state.WatchListInWork)
        slot[5] = "/cad/x.par";
    ui.queueAnswer(ui::Answer::Yes);
    ui.expectBox("Meldung bei Beendigung", "Es können nur 100 Meldungen gespeichert werden!");
    mode = WorkNotice::Opening;
    EXPECT_TRUE(workflow::MessageUserWork(state, mode, kPath));
    // With the list full the mode stays as it came in, unlike the interval of 0, which sets
    // NotWatched.
    EXPECT_EQ(mode, WorkNotice::Opening);

    // Only slot 7 is freed, so the entry has to land there in the middle of the list.
    state.WatchListInWork[7][5].clear();
    ui.queueAnswer(ui::Answer::Yes);
    EXPECT_TRUE(workflow::MessageUserWork(state, mode, kPath));
    // Entry 5 holds the path and so marks the slot as taken; the last entry starts empty.
    EXPECT_EQ(state.WatchListInWork[7],
              (std::array<QString, 7>{"W1", "A", "Welle.par", "schulz", "PC3", kPath, ""}));
}

TEST_F(InUseNoticesTest, ReviewNoticeNamesTheOtherViewersOfTheFinder)
{
    addRow(2, "mueller", "PC7", kPath);
    EXPECT_FALSE(workflow::MessageUserReview(state, kPath)) << "only the user's own viewer";
    addRow(2, "schulz", "PC3", kPath);
    // Neither a work row nor a viewer row, so hahn must be missing from the text.
    addRow(3, "hahn", "PC5", kPath);
    addRow(2, "meier", "PC4", kPath);
    EXPECT_TRUE(workflow::MessageUserReview(state, kPath));
    // One heading, then the holders in the order of their rows: schulz, then meier. The user's own
    // viewer row is left out.
    EXPECT_EQ(state.DocumentUsersText,
              kHead + "\r\nIst zur Durchsicht geöffnet.\r\n\r\nBenachrichtigen wenn Durchsicht beendet?\r\n"
                      "\r\nAnwender:  schulz\r\nRechner:    PC3\r\nBeginn:      01.03.2005 08:30:00\r\n"
                      "\r\nAnwender:  meier\r\nRechner:    PC4\r\nBeginn:      01.03.2005 08:30:00\r\n");
    addRow(1, "schulz", "PC3", kPath);
    EXPECT_FALSE(workflow::MessageUserReview(state, kPath)) << "a work row is MessageUserWork's business";
    // The names collected by the call before must be gone too, not only the result false.
    EXPECT_TRUE(state.DocumentUsersText.isEmpty());
    // Switched off, the notice returns before it reads a row.
    state.CheckInOutOn = 0;
    EXPECT_FALSE(workflow::MessageUserReview(state, kPath));
}

}  // namespace
