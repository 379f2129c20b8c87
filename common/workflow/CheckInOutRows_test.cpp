#include "common/workflow/CheckInOutRows.h"

#include "common/workflow/ReviewRows.h"
#include "common/workflow/WorkflowTest.h"
#include "platform/db/Recordset.h"
#include "testing/database/RowNumberTaken.h"

#include <functional>

#include <vector>

namespace {

using workflow::Context;
using workflow::Program;
using workflow::Row;

Row ownRow(int16_t kind, const QString& path, const QString& user = QStringLiteral("mueller"),
           const QString& computer = QStringLiteral("PC7"))
{
    return Row{QStringLiteral("W1"), QStringLiteral("A"), QStringLiteral("Welle.par"), kind, user, computer,
               QDateTime(), path, QString()};
}

using CheckInOutRowsTest = WorkflowTest;

TEST_F(CheckInOutRowsTest, AWorkRowTakesItsNameFromTheTableOfThePathsEnding)
{
    connection.execute("INSERT INTO PartTabelle (DokuBez, RevBez, Dateiname, filename) VALUES "
                       "('P-1', 'B', 'Welle.PAR', '/cad/Welle.PAR')");
    connection.execute("INSERT INTO DraftTabelle (DokuBez, RevBez, Dateiname, filename) VALUES "
                       "('Z-1', 'C', 'plan.txt', '/cad/plan.txt')");
    QStringList tablesAsked;
    for (const Program program : {Program::Creator, Program::Finder}) {
        connection.execute("DELETE FROM CheckInOut");
        Context c = context(program);
        c.findDocumentByFileName = [&](const QString& table, const QString& path, QString& dokuBez,
                                       QString& revBez) -> std::optional<bool> {
            tablesAsked.append(table);
            db::Recordset found(connection, "SELECT DokuBez, RevBez FROM " + table + " WHERE filename = ?", {path},
                                db::LockType::ReadOnly);
            if (found.eof())
                return false;
            dokuBez = found["DokuBez"].text();
            revBez = found["RevBez"].text();
            return true;
        };
        QString name, revision = "X";
        workflow::RegisterInWork(c, name, revision, "Welle.PAR", "/cad/Welle.PAR");
        EXPECT_EQ(name, "P-1");
        EXPECT_EQ(revision, "B") << "a found row replaces the given revision too";
        QString planName, planRevision;
        workflow::RegisterInWork(c, planName, planRevision, "plan.txt", "/cad/plan.txt");
        QString noName, noRevision;
        workflow::RegisterInWork(c, noName, noRevision, "Neu.psm", "/cad/Neu.psm");
        EXPECT_EQ(noName, "leer");
        EXPECT_EQ(noRevision, "leer");
        QString emptyPathName;
        QString emptyPathRevision;
        workflow::RegisterInWork(c, emptyPathName, emptyPathRevision, "", "");
        EXPECT_EQ(rows(), (QStringList{"1 mueller PC7 P-1 B /cad/Welle.PAR 07.03.05 09:00:00 ",
                                       "1 mueller PC7 Z-1 C /cad/plan.txt 07.03.05 09:00:00 ",
                                       "1 mueller PC7 leer leer /cad/Neu.psm 07.03.05 09:00:00 "})
                              + (program == Program::Creator
                                     ? QStringList{"1 mueller PC7 leer leer  07.03.05 09:00:00 "}
                                     : QStringList{}));
        const qsizetype asked = tablesAsked.size();
        QString renewName, renewRevision;
        workflow::RegisterInWork(c, renewName, renewRevision, "Neu.psm", "/cad/Neu.psm");
        EXPECT_EQ(tablesAsked.size(), asked) << "a row standing with \"leer\" names is renewed without a look-up";
    }
    EXPECT_EQ(tablesAsked.mid(0, 4),
              (QStringList{"PartTabelle", "DraftTabelle", "SheetMTabelle", "DraftTabelle"}));
}

TEST_F(CheckInOutRowsTest, ReviewRowsOfEachProgramsViewer)
{
    for (const Program program : {Program::Creator, Program::Finder}) {
        connection.execute("DELETE FROM CheckInOut");
        Context c = context(program);
        workflow::RegisterInReview(c, "", "", "Welle.par", "/cad/Welle.par");
        workflow::RegisterInReview(c, "W1", "A", "Welle.par", "/cad/Welle.par");
        EXPECT_EQ(rows(), QStringList{program == Program::Creator
                                          ? "3 mueller PC7  leer /cad/Welle.par 07.03.05 09:00:00 "
                                          : "2 mueller PC7   /cad/Welle.par 07.03.05 09:00:00 "});
        EXPECT_TRUE(workflow::DeleteInReviewEntry(c, "/cad/Welle.par"));
        EXPECT_TRUE(rows().isEmpty());
    }
}

// A file's work row goes only for its user on this computer; the clean-up at start takes
// the review rows of the program's kind of every user on this computer.
TEST_F(CheckInOutRowsTest, AWorkRowGoesForItsUserAndTheStartTakesThisComputersReviewRows)
{
    addRow(ownRow(1, "/cad/a.par"));
    addRow(ownRow(1, "/cad/a.par"));
    addRow(ownRow(1, "/cad/a.par", "schulz"));
    addRow(ownRow(1, "/cad/a.par", "mueller", "PC9"));
    addRow(ownRow(3, "/cad/a.par", "schulz"));
    addRow(ownRow(3, "/cad/b.par"));
    addRow(ownRow(3, "/cad/c.par", "mueller", "PC9"));
    addRow(ownRow(2, "/cad/a.par"));
    addRow(ownRow(2, "/cad/d.par", "schulz"));
    addRow(ownRow(2, "/cad/d.par", "schulz", "PC9"));
    const Context creator = context(Program::Creator);
    EXPECT_TRUE(workflow::DeleteInWorkEntry(creator, "/cad/a.par"));
    EXPECT_TRUE(workflow::DeleteInWorkEntry(creator, ""));
    EXPECT_TRUE(workflow::DeleteInReviewEntriesOfMachine(creator));
    EXPECT_EQ(rows(), (QStringList{"1 mueller PC7 W1 A /cad/a.par 01.03.05 08:30:00 ",
                                   "1 schulz PC7 W1 A /cad/a.par 01.03.05 08:30:00 ",
                                   "1 mueller PC9 W1 A /cad/a.par 01.03.05 08:30:00 ",
                                   "3 mueller PC9 W1 A /cad/c.par 01.03.05 08:30:00 ",
                                   "2 mueller PC7 W1 A /cad/a.par 01.03.05 08:30:00 ",
                                   "2 schulz PC7 W1 A /cad/d.par 01.03.05 08:30:00 ",
                                   "2 schulz PC9 W1 A /cad/d.par 01.03.05 08:30:00 "}));
    EXPECT_TRUE(workflow::DeleteInReviewEntriesOfMachine(context(Program::Finder)));
    EXPECT_EQ(rows(), (QStringList{"1 mueller PC7 W1 A /cad/a.par 01.03.05 08:30:00 ",
                                   "1 schulz PC7 W1 A /cad/a.par 01.03.05 08:30:00 ",
                                   "1 mueller PC9 W1 A /cad/a.par 01.03.05 08:30:00 ",
                                   "3 mueller PC9 W1 A /cad/c.par 01.03.05 08:30:00 ",
                                   "2 schulz PC9 W1 A /cad/d.par 01.03.05 08:30:00 "}));
}

TEST_F(CheckInOutRowsTest, ARowLockedByAnotherConnectionStays)
{
    addRow(ownRow(1, "/cad/a.par"));
    addRow(ownRow(2, "/cad/a.par"));
    addRow(ownRow(3, "/cad/a.par"));
    const db::Connection holder = db::Connection::open(databasePath(), {.standsForAnotherWorkstation = true});
    holder.execute("BEGIN IMMEDIATE");
    for (const Program program : {Program::Creator, Program::Finder}) {
        Context c = context(program);
        c.connection = db::Connection::open(databasePath(), {.busyTimeoutMs = 50});
        if (program == Program::Creator) {
            ui.expectBox("", "/cad/a.par\r\n\r\nDatensatz konnte nicht gelöscht werden!\r\n"
                             "Wenden Sie sich an ihren Administrator.");
            ui.expectBox("", "/cad/a.par\r\n\r\nDatensatz konnte nicht gelöscht werden!\r\n"
                             "Wenden Sie sich an ihren Administrator.");
        } else {
            ui.expectBox("Löschen Datensatz", "/cad/a.par\r\n\r\nDatensatz konnte nicht gelöscht werden!");
            ui.expectBox("Löschen Eintrag 'In Durchsicht'",
                         "/cad/a.par\r\n\r\nDatensatz konnte nicht gelöscht werden!");
        }
        EXPECT_FALSE(workflow::DeleteInWorkEntry(c, "/cad/a.par"));
        EXPECT_FALSE(workflow::DeleteInReviewEntry(c, "/cad/a.par"));
        EXPECT_TRUE(workflow::DeleteInReviewEntriesOfMachine(c)) << "skipped without a box";
    }
    holder.execute("ROLLBACK");
    EXPECT_EQ(rows().size(), 3);
    EXPECT_EQ(ui.boxes().size(), 4);
}

TEST_F(CheckInOutRowsTest, AnOwnRowReplacedWhileWaitingForTheLockLeavesTheRowThatTookItsNumber)
{
    using row_number_taken::kOtherUsersRow;
    const Row reworkAnswer = message(11, "hahn", "mueller");
    struct Case {
        const char* operation;
        Row own;
        std::function<void(const Context& c)> run;
        QStringList expected;
    };
    const Case cases[] = {
        {"DeleteInWorkEntry", ownRow(1, "/cad/a.par"),
         [](const Context& c) { EXPECT_TRUE(workflow::DeleteInWorkEntry(c, "/cad/a.par")); },
         {kOtherUsersRow}},
        {"DeleteInReviewEntry", ownRow(3, "/cad/a.par"),
         [](const Context& c) { EXPECT_TRUE(workflow::DeleteInReviewEntry(c, "/cad/a.par")); },
         {kOtherUsersRow}},
        {"RegisterInWork", Row{"leer", "leer", "a.par", 1, "mueller", "PC7", QDateTime(), "/cad/a.par", QString()},
         [](const Context& c) {
             QString name = "W1", revision = "A";
             workflow::RegisterInWork(c, name, revision, "a.par", "/cad/a.par");
         },
         {kOtherUsersRow, "1 mueller PC7 /cad/a.par "}},
        {"SetReviewEntry", reworkAnswer,
         [](const Context& c) { EXPECT_TRUE(workflow::SetReviewEntry(c, "W1", "A", "Welle.par", "hahn", kPath)); },
         {kOtherUsersRow, "5 mueller hahn /cad/Welle.par "}},
    };
    for (const auto form : {row_number_taken::CheckInOutForm::KeptNumbers, row_number_taken::CheckInOutForm::ReusedNumbers}) {
        SCOPED_TRACE(row_number_taken::nameOf(form));
        row_number_taken::useForm(connection, form);
        for (const Case& c : cases) {
            SCOPED_TRACE(c.operation);
            row_number_taken::expectAfterTheBox(
                connection, form, [&] { addRow(c.own); },
                [&] {
                    row_number_taken::whileTheNumberIsTaken(databasePath(), [&](const db::Connection& own) {
                        Context mine = context(Program::Creator);
                        mine.connection = own;
                        c.run(mine);
                    });
                },
                c.expected);
        }
    }
}

TEST_F(CheckInOutRowsTest, OtherFailuresAreReportedAndAnswerFalse)
{
    connection.execute("ALTER TABLE CheckInOut RENAME TO CheckInOutAlt");
    const Context c = context(Program::Creator);
    struct Case {
        QString text;
        std::function<bool()> act;
    };
    const std::vector<Case> cases{
        {"Fehler beim Eintrag 'In Arbeit'!",
         [&] {
             QString name, revision;
             workflow::RegisterInWork(c, name, revision, "a.par", "/cad/a.par");
             return false;
         }},
        {"Fehler beim Löschen Eintrag 'In Arbeit'!", [&] { return workflow::DeleteInWorkEntry(c, "/cad/a.par"); }},
        {"Fehler beim Löschen Eintrag 'In Durchsicht'!", [&] { return workflow::DeleteInReviewEntriesOfMachine(c); }},
        {"Fehler beim Löschen Workflow!", [&] { return workflow::DeleteWorkflowEntries(c, "/cad/a.par"); }},
    };
    for (const Case& k : cases) {
        ui.expectBox("", k.text);
        ui.expectBoxContaining("Fehlermeldung", "Es wird empfohlen das Programm abzubrechen!");
        EXPECT_FALSE(k.act()) << k.text.toStdString();
    }
    EXPECT_TRUE(ui.unusedAnswers().isEmpty());
}

}  // namespace
