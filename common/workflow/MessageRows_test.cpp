#include "common/workflow/MessageRows.h"

#include "common/workflow/WorkflowTest.h"
#include "testing/database/RowNumberTaken.h"
#include "testing/database/WriteDuringBoxUi.h"

#include <memory>
#include <vector>

namespace {

using workflow::Program;
using workflow::Row;

using MessageRowsTest = WorkflowTest;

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
    using row_number_taken::CheckInOutForm;
    const std::unique_ptr<WriteDuringBoxUi> neighbourUi = row_number_taken::neighbourUi(databasePath(), "Tormida");
    qint64 taken = 0;
    neighbourUi->write = [&taken](const db::Connection& other) { taken = row_number_taken::replaceLastRow(other); };
    workflow::Context sender = context(Program::Finder);
    sender.userName = "schulz";
    sender.ui = neighbourUi.get();
    for (const CheckInOutForm form : {CheckInOutForm::KeptNumbers, CheckInOutForm::ReusedNumbers}) {
        SCOPED_TRACE(row_number_taken::nameOf(form));
        row_number_taken::useForm(connection, form);
        connection.execute("DELETE FROM CheckInOut");
        addRow(message(91, "schulz", "mueller", "erste"));
        const qint64 shown = connection.firstRow("SELECT max(rowid) FROM CheckInOut")->at(0).toLongLong();
        neighbourUi->expectBoxContaining("Vorhandene Nachricht überschreiben?", "noch nicht abgerufen", ui::Answer::Yes);
        workflow::RegisterForwarding(sender, 90, "W1", "A", "Welle.par", "mueller", kPath);
        EXPECT_EQ(row_number_taken::checkInOutLines(connection), QStringList{row_number_taken::kOtherUsersRow});
        EXPECT_EQ(taken == shown, form == CheckInOutForm::ReusedNumbers);
    }
    EXPECT_EQ(neighbourUi->writes, QList<bool>(2, true));
}

TEST_F(MessageRowsTest, CommentsOfEarlierForwardings)
{
    struct Case {
        Program program;
        std::vector<Row> fixture;
        QString comment;
    };
    const std::vector<Case> cases{
        {Program::Creator, {message(90, "schulz", "mueller", "vorbereitet")}, ""},
        {Program::Creator, {message(91, "schulz", "mueller", "erste"), message(92, "hahn", "meier", "zweite")},
         "zweite"},
        {Program::Finder, {message(91, "schulz", "mueller", "erste"), message(92, "hahn", "meier", "zweite")},
         "erste"},
        {Program::Finder, {}, ""},
    };
    for (const Case& c : cases) {
        connection.execute("DELETE FROM CheckInOut");
        for (const Row& row : c.fixture)
            addRow(row);
        EXPECT_EQ(workflow::ReadComments(context(c.program), 90, kPath), c.comment);
    }
}

}  // namespace
