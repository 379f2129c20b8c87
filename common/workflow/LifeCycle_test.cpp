// The life of check-in/out rows through the procedures of both programs, one case each.

#include "common/workflow/CheckInOutRows.h"
#include "common/workflow/MessageRows.h"
#include "common/workflow/ReviewRows.h"
#include "common/workflow/WorkflowTest.h"

#include <functional>
#include <vector>

namespace {

using workflow::Context;
using workflow::Program;
using workflow::Row;

// The time expected of rows that were there before the act and were not stamped anew; kNow is
// expected where the act inserts a row or fills in a "leer" one.
const QString kEarlier = QStringLiteral("01.03.05 08:30:00");
const QString kNow = QStringLiteral("07.03.05 09:00:00");

Row row(int16_t kind, const QString& from, const QString& to, const QString& name = QStringLiteral("W1"),
        const QString& revision = QStringLiteral("A"), const QString& comment = QString())
{
    // The time is left null here, so a case does not choose it; the expected lines name kEarlier
    // for such rows.
    return Row{name, revision, QStringLiteral("Welle.par"), kind, from, to, QDateTime(), kPath, comment};
}

QString line(int kind, const QString& from, const QString& to, const QString& name, const QString& revision,
             const QString& time, const QString& comment = QString())
{
    // An empty value still takes its place between the blanks: without a comment the line ends in
    // a blank, and an empty name leaves two blanks in a row. Expected lines should therefore be
    // built here and not typed by hand.
    return QStringList{QString::number(kind), from, to, name, revision, kPath, time, comment}.join(QLatin1Char(' '));
}

using LifeCycleTest = WorkflowTest;

TEST_F(LifeCycleTest, RowsMoveThroughTheirKinds)
{
    // 45 and 255 characters make 300, so a text cut to its last 255 consists of "y" alone and one
    // "x" left over would show a wrong cut.
    const QString longComment = QString(45, QLatin1Char('x')) + QString(255, QLatin1Char('y'));
    // The table holds the rows of before, act runs on a context of the given program, and after
    // lists the rows expected then, in the order rows() returns them.
    struct Case {
        const char* what;
        Program program;
        std::vector<Row> before;
        std::function<void(Context&)> act;
        QStringList after;
    };
    const std::vector<Case> cases{
        {"a leer work row is renewed", Program::Creator, {row(1, "mueller", "PC7", "leer", "leer")},
         [this](Context& c) {
             // The row counts as unnamed because it holds "leer", so it takes the name W1, the
             // revision B and the present time instead of a second row being added.
             QString name = "W1", revision = "B";
             workflow::RegisterInWork(c, name, revision, "Welle.par", kPath);
         },
         {line(1, "mueller", "PC7", "W1", "B", kNow)}},
        {"a named work row is left, its time too", Program::Finder, {row(1, "mueller", "PC7")},
         [this](Context& c) {
             // The row already names W1 and A, so W2 and C are not written and the time stays
             // kEarlier.
             QString name = "W2", revision = "C";
             workflow::RegisterInWork(c, name, revision, "Welle.par", kPath);
         },
         {line(1, "mueller", "PC7", "W1", "A", kEarlier)}},
        {"a request is delivered only at the release", Program::Creator, {},
         [this](Context& c) {
             // The request is first stored as kind 5, seen in the line's first two characters, and
             // the release raises it to 6. The empty revision is stored as "leer".
             EXPECT_TRUE(workflow::SetReviewEntry(c, "W1", "", "Welle.par", "schulz", kPath));
             EXPECT_EQ(rows().first().left(2), "5 ");
             workflow::ReleasePreparedMessages(c, kPath);
         },
         {line(6, "mueller", "schulz", "W1", "leer", kNow)}},
        {"a delivered request becomes the answer, sender and recipient swapped", Program::Creator,
         {row(6, "schulz", "mueller"), row(7, "meier", "mueller")},
         [this](Context& c) {
             *c.messageComment = "ok";
             // Kinds 6 and 7 are both answered by the one call: schulz to mueller turns into
             // mueller to schulz. Both rows get the comment "ok" and keep their time.
             EXPECT_TRUE(workflow::ChangeReviewKind(c, 30, kPath));
         },
         {line(30, "mueller", "schulz", "W1", "A", kEarlier, "ok"),
          line(30, "mueller", "meier", "W1", "A", kEarlier, "ok")}},
        {"rework, fixed and invalid answers", Program::Creator, {row(7, "schulz", "mueller")},
         [this](Context& c) {
             // The answer is prepared as kind 10 and the release makes it 11, just as a request
             // goes from 5 to 6.
             EXPECT_TRUE(workflow::ChangeReviewKind(c, 10, kPath));
             workflow::ReleasePreparedMessages(c, kPath);
         },
         {line(11, "mueller", "schulz", "W1", "A", kEarlier)}},
        {"an answer to an undelivered request stops the workflow", Program::Creator,
         {row(5, "schulz", "mueller"), row(5, "meier", "hahn")},
         [this](Context& c) {
             // The box must be announced before the call that shows it. Both rows are gone
             // afterwards, even the one between two other users, because the workflow of the file
             // ends as a whole.
             ui.expectBox("Workflow wird abgebrochen",
                            "WORKFLOW   Unstimmigkeiten in der Reihenfolge\r\n\r\n"
                            "Eine Benachrichtigung innerhalb des Workflows\r\nkann nicht erfolgen.");
             EXPECT_FALSE(workflow::ChangeReviewKind(c, 40, kPath));
         },
         {}},
        {"two requests end the workflow with 9", Program::Creator,
         {row(6, "schulz", "mueller"), row(5, "schulz", "meier"), row(91, "hahn", "mueller")},
         [this](Context& c) {
             // Kinds 6 and 5 both count as requests, which makes the two reviewers named in the
             // box. The forwarding of kind 91 does not count and survives.
             bool reselected = false;
             c.reselectLoadedStatus = [&] { reselected = true; };
             ui.expectBox("Workflow wird abgebrochen",
                            "WORKFLOW   Unstimmigkeiten beim Prüfer\r\n\r\nFür das Dokument sind 2 Prüfer "
                            "eingetragen.\r\n\r\nEine Benachrichtigung innerhalb des Workflows\r\nkann nicht "
                            "erfolgen.");
             // The preset text shows that the call leaves the reviewer alone when it returns 9.
             QString reviewer = "unverändert", sender;
             EXPECT_EQ(workflow::ReadReviewKind(c, kPath, reviewer, sender), 9);
             EXPECT_EQ(reviewer, "unverändert");
             EXPECT_TRUE(reselected);
         },
         {line(91, "hahn", "mueller", "W1", "A", kEarlier)}},
        {"a forwarding is delivered at the release", Program::Creator, {},
         [this](Context& c) {
             // Empty name and revision are stored as "leer", and the release raises the prepared
             // 90 to 91.
             workflow::RegisterForwarding(c, 90, "", "", "Welle.par", "schulz", kPath);
             workflow::ReleasePreparedMessages(c, kPath);
         },
         {line(91, "mueller", "schulz", "leer", "leer", kNow)}},
        {"a read forwarding turns back to prepared", Program::Creator,
         {row(92, "mueller", "schulz", "W1", "A", "alt")},
         [this](Context& c) {
             *c.messageComment = "neu";
             // The existing row is updated rather than joined by a second one: kind, revision and
             // comment change, while the time stays kEarlier.
             workflow::RegisterForwarding(c, 90, "W1", "B", "Welle.par", "schulz", kPath);
         },
         {line(90, "mueller", "schulz", "W1", "B", kEarlier, "neu")}},
        {"the finder turns a read forwarding back to delivered without asking", Program::Finder,
         {row(92, "mueller", "schulz", "W1", "A", "alt")},
         [this](Context& c) {
             *c.messageComment = "neu";
             // No box is announced here, since a row of kind 92 has been read and is overwritten
             // without a question.
             workflow::RegisterForwarding(c, 91, "W1", "A", "Welle.par", "schulz", kPath);
         },
         {line(91, "mueller", "schulz", "W1", "A", kEarlier, "neu")}},
        {"the finder overwrites a delivered forwarding only after Yes", Program::Finder,
         {row(91, "mueller", "schulz", "W1", "A", "alt"), row(91, "mueller", "schulz", "W1", "A", "alt2")},
         [this](Context& c) {
             *c.messageComment = "neu";
             // One question comes for each delivered row. Yes renews the first; No leaves the
             // second with its comment "alt2".
             const QString question = kPath
                                      + "\r\n\r\nEs wurde bereits eine Nachricht zu diesem Dokument für \r\n"
                                        "schulz bereitgestellt!\r\n\r\nDiese Nachricht wurde vom Empfänger noch "
                                        "nicht abgerufen.\r\n\r\nSoll diese Nachricht überschrieben werden?";
             ui.expectBox("Vorhandene Nachricht überschreiben?", question, ui::Answer::Yes);
             ui.expectBox("Vorhandene Nachricht überschreiben?", question, ui::Answer::No);
             workflow::RegisterForwarding(c, 91, "W1", "A", "Welle.par", "schulz", kPath);
         },
         {line(91, "mueller", "schulz", "W1", "A", kEarlier, "neu"),
          line(91, "mueller", "schulz", "W1", "A", kEarlier, "alt2")}},
        {"a comment of 300 characters keeps its last 255", Program::Creator, {},
         [&](Context& c) {
             *c.messageComment = longComment;
             // The cut text is also written back to the shared comment, not only to the row. The
             // revision becomes "leer" here, but the empty name stays empty.
             workflow::RegisterInReview(c, "", "", "Welle.par", kPath);
             EXPECT_EQ(messageComment, QString(255, QLatin1Char('y')));
         },
         {line(3, "mueller", "PC7", "", "leer", kNow, QString(255, QLatin1Char('y')))}},
        {"with the switch off work and review rows stay, message rows go", Program::Creator,
         {row(1, "mueller", "PC7"), row(3, "mueller", "PC7"), row(91, "hahn", "mueller")},
         [this](Context& c) {
             // The two registrations use a path without rows, so an insert would show up as an
             // extra line. The deletions return true although the rows of kinds 1 and 3 stay; only
             // the row of kind 91 is removed.
             c.checkInOutOn = 0;
             QString name, revision;
             workflow::RegisterInWork(c, name, revision, "Welle.par", "/cad/Neu.par");
             workflow::RegisterInReview(c, "", "", "Neu.par", "/cad/Neu.par");
             EXPECT_TRUE(workflow::DeleteInWorkEntry(c, kPath));
             EXPECT_TRUE(workflow::DeleteInReviewEntry(c, kPath));
             EXPECT_TRUE(workflow::DeleteInReviewEntriesOfMachine(c));
             EXPECT_TRUE(workflow::DeleteWorkflowEntries(c, kPath));
         },
         {line(1, "mueller", "PC7", "W1", "A", kEarlier), line(3, "mueller", "PC7", "W1", "A", kEarlier)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // All cases run in one test on one connection and one comment, so what a case leaves
        // behind must be cleared before the next.
        connection.execute("DELETE FROM CheckInOut");
        messageComment.clear();
        for (const Row& r : c.before)
            addRow(r);
        Context ctx = context(c.program);
        c.act(ctx);
        EXPECT_EQ(rows(), c.after);
        // An announced box that was never shown leaves its answer here, so a missing question
        // fails the case too.
        EXPECT_TRUE(ui.unusedAnswers().isEmpty());
    }
}

}  // namespace
