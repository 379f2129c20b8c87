/*
 * Runs forwarding, deleting and comment look-up against a database of prepared CheckInOut rows and
 * compares what is left as text lines. Rows are added for senders and addressees with the
 * fixture's helpers, the function under test runs for a creator or finder context, and rows()
 * shows the outcome. The fixture's own user is mueller, so a test that forwards first changes the
 * context's user to schulz. Two tests change a row between reading and writing, to show that a
 * write depends on what was read.
 */
#include "common/workflow/MessageRows.h"

#include "common/workflow/MessageList.h"
#include "common/workflow/WorkflowTest.h"
#include "platform/db/Recordset.h"
#include "testing/database/RowNumberTaken.h"
#include "testing/database/WriteDuringBoxUi.h"

#include <memory>
#include <vector>

namespace {

using workflow::Program;
using workflow::Row;

using MessageRowsTest = WorkflowTest;

// Sender and addressee both narrow the deletion: the two rows differ only in the addressee, and
// the call made as mueller leaves meier's row alone.
TEST_F(MessageRowsTest, ForwardingToTwoRecipientsGivesTwoRowsAndEachRecipientDeletesOnlyHis)
{
    workflow::Context sender = context(Program::Creator);
    sender.userName = "schulz";
    workflow::RegisterForwarding(sender, 90, "W1", "A", "Welle.par", "mueller", kPath);
    workflow::RegisterForwarding(sender, 90, "W1", "A", "Welle.par", "meier", kPath);
    ASSERT_EQ(rows().size(), 2);
    workflow::DeleteMessage(context(Program::Creator), 90, "schulz", kPath);
    EXPECT_EQ(rows(), QStringList{"90 schulz meier W1 A /cad/Welle.par 07.03.05 09:00:00 "});
}

TEST_F(MessageRowsTest, AForwardingRenewedAfterTheFindersQuestionLeavesTheRowThatTookItsNumber)
{
    // This ui writes to the same database while its box is open, so the row found before the
    // question is no longer the one under that number when the answer comes.
    const std::unique_ptr<WriteDuringBoxUi> neighbourUi = row_number_taken::neighbourUi(databasePath(), "Tormida");
    workflow::Context sender = context(Program::Finder);
    sender.userName = "schulz";
    sender.ui = neighbourUi.get();
    row_number_taken::expectTheRowThatTookTheNumberLeftAlone(connection, *neighbourUi, [&](auto form) {
        // The first lambda prepares the delivered row, the second asks and renews. Afterwards only
        // the other user's row may be there: the Yes must not write onto it.
        row_number_taken::expectAfterTheBox(
            connection, form, [&] { addRow(message(91, "schulz", "mueller", "erste")); },
            [&] {
                neighbourUi->expectBoxContaining("Vorhandene Nachricht überschreiben?", "noch nicht abgerufen",
                                                 ui::Answer::Yes);
                workflow::RegisterForwarding(sender, 90, "W1", "A", "Welle.par", "mueller", kPath);
            },
            {row_number_taken::kOtherUsersRow});
    });
}

// The list's deletion takes only rows that still show what the list showed: a forwarding
// the sender renewed while the list stood, with its new comment, stays unseen by no one.
TEST_F(MessageRowsTest, TheListDeletesOnlyMessagesThatStillShowWhatItShowed)
{
    addRow(message(91, "schulz", "mueller", "erste"));
    addRow(message(31, "hahn", "mueller", "frei"));
    addRow(message(91, "schulz", "meier", "erste"));
    const std::shared_ptr<db::Recordset> list = workflow::newMessageList();
    workflow::appendMessages(connection, "mueller", *list);
    ASSERT_EQ(list->recordCount(), 2);
    // Changes comment and time after the list was filled, so the first key still carries the
    // comment "erste" while the row now says "neu".
    connection.execute("UPDATE CheckInOut SET KommentarNutzer = 'neu', DateTimeNutzer = ? WHERE AnwenderNutzer = "
                       "'schulz' AND RechnerNutzer = 'mueller'",
                       {now});
    // Both listed keys are passed, but only hahn's row goes. The renewed row no longer fits its
    // key, and meier's row was never in mueller's list.
    workflow::deleteMessages(connection, "mueller",
                             {workflow::messageKeyAt(*list, 0), workflow::messageKeyAt(*list, 1)});
    EXPECT_EQ(rows(), (QStringList{"91 schulz mueller W1 A /cad/Welle.par 07.03.05 09:00:00 neu",
                                   "91 schulz meier W1 A /cad/Welle.par 01.03.05 08:30:00 erste"}));
}

TEST_F(MessageRowsTest, CommentsOfEarlierForwardings)
{
    struct Case {
        Program program;
        std::vector<Row> fixture;
        QString comment;
    };
    // The look-up asks for kinds above 90, so a row of exactly 90 gives no comment. With 91 to
    // mueller and 92 to meier, the creator takes the last row, "zweite", while the finder skips
    // meier's and gets "erste".
    const std::vector<Case> cases{
        {Program::Creator, {message(90, "schulz", "mueller", "vorbereitet")}, ""},
        {Program::Creator, {message(91, "schulz", "mueller", "erste"), message(92, "hahn", "meier", "zweite")},
         "zweite"},
        {Program::Finder, {message(91, "schulz", "mueller", "erste"), message(92, "hahn", "meier", "zweite")},
         "erste"},
        {Program::Finder, {}, ""},
    };
    for (const Case& c : cases) {
        // The cases share one table; rows of an earlier case would otherwise answer for the next.
        connection.execute("DELETE FROM CheckInOut");
        for (const Row& row : c.fixture)
            addRow(row);
        EXPECT_EQ(workflow::ReadComments(context(c.program), 90, kPath), c.comment);
    }
}

}  // namespace
