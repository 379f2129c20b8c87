/*
 * Runs the review-message functions against CheckInOut rows in a test database and compares what
 * is left, row by row, as text lines. The fixture's user is mueller, so a row whose second name is
 * mueller is addressed to the user under test. Comments pass through the fixture's messageComment
 * in both directions: written into rows by a request, filled from the row by a read.
 */
#include "common/workflow/ReviewRows.h"

#include "common/workflow/WorkflowTest.h"
#include "testing/database/RowNumberTaken.h"
#include "testing/database/WriteDuringBoxUi.h"

#include <memory>

namespace {

using workflow::Program;
using workflow::Row;

using ReviewRowsTest = WorkflowTest;

TEST_F(ReviewRowsTest, ARenewedRequestReplacesTheReworkAnswerAnyOtherMessageStopsIt)
{
    struct Case {
        int16_t firstKind;
        bool written;
        QString after;
    };
    const Case cases[] = {
        {11, true, "5 mueller hahn W1 A /cad/Welle.par 07.03.05 09:00:00 bitte"},
        {12, true, "5 mueller hahn W1 A /cad/Welle.par 07.03.05 09:00:00 bitte"},
        {32, false, "32 schulz mueller W1 A /cad/Welle.par 01.03.05 08:30:00 alt"},
    };
    for (const Case& c : cases) {
        connection.execute("DELETE FROM CheckInOut");
        addRow(message(c.firstKind, "schulz", "mueller", "alt"));
        messageComment = "bitte";
        // The call names W9 revision Z, yet the expected line keeps W1 A: renewing gives the row a
        // new kind, sender, addressee, time and comment but leaves its document. For kind 32 the
        // row stays as inserted and the call returns false.
        EXPECT_EQ(workflow::SetReviewEntry(context(Program::Creator), "W9", "Z", "x.par", "hahn", kPath), c.written);
        EXPECT_EQ(rows(), QStringList{c.after});
    }
}

TEST_F(ReviewRowsTest, TheOneRequestIsReadWithItsComment)
{
    addRow(message(7, "schulz", "mueller", "bitte prüfen"));
    QString reviewer, sender;
    EXPECT_EQ(workflow::ReadReviewKind(context(Program::Creator), kPath, reviewer, sender), 7);
    EXPECT_EQ(reviewer, "mueller");
    EXPECT_EQ(sender, "schulz");
    // The variable was empty before the call, so this text can only have come from the row.
    EXPECT_EQ(messageComment, "bitte prüfen");
    EXPECT_EQ(workflow::ReadReviewKind(context(Program::Creator), "/cad/andere.par", reviewer, sender), 0);
}

TEST_F(ReviewRowsTest, AnAnswerAfterTheOrderWarningLeavesTheRowThatTookTheRequestsNumber)
{
    const std::unique_ptr<WriteDuringBoxUi> neighbourUi = row_number_taken::neighbourUi(databasePath(), "Brenvik");
    workflow::Context reviewer = context(Program::Creator);
    reviewer.ui = neighbourUi.get();
    row_number_taken::expectTheRowThatTookTheNumberLeftAlone(connection, *neighbourUi, [&](auto form) {
        row_number_taken::expectAfterTheBox(
            connection, form,
            [&] {
                // The prepared request (5) beside the delivered one (6) is what brings up the
                // order warning during which the other user writes.
                addRow(message(5, "hahn", "mueller", "vorbereitet"));
                addRow(message(6, "schulz", "mueller", "bitte"));
            },
            [&] {
                QList<workflow::ChangedRequest> changed;
                neighbourUi->expectBoxContaining("Workflow wird abgebrochen", "Unstimmigkeiten in der Reihenfolge");
                EXPECT_FALSE(workflow::ChangeReviewKind(reviewer, 30, kPath, &changed));
                EXPECT_TRUE(changed.isEmpty());
            },
            {row_number_taken::kOtherUsersRow});
    });
}

TEST_F(ReviewRowsTest, ReleasingWithNothingPreparedChangesNothing)
{
    // Kind 91 is already the delivered form of 90, so neither row may move on to 92 or take the
    // new comment.
    addRow(message(91, "schulz", "mueller", "alt"));
    addRow(message(91, "schulz", "meier", "alt"));
    messageComment = "neu";
    workflow::ReleasePreparedMessages(context(Program::Creator), kPath);
    EXPECT_EQ(rows(), (QStringList{"91 schulz mueller W1 A /cad/Welle.par 01.03.05 08:30:00 alt",
                                   "91 schulz meier W1 A /cad/Welle.par 01.03.05 08:30:00 alt"}));
}

}  // namespace
