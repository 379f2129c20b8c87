/*
 * Runs the opening of a document table against a test database and checks mode, count, row order
 * and the boxes of a failure. The tests insert rows into PartTabelle where they need some, call
 * the function with the fixture's mode and count, and read the recordset at the row it was left
 * on. One test also compares the SELECT text itself.
 */
#include "tormida/mainwindow/OpenTypeRecordset.h"

#include "platform/db/Recordset.h"
#include "testing/database/DatabaseTest.h"

#include <QWidget>

namespace {

class OpenTypeRecordsetTest : public DatabaseTest {
protected:
    void addPart(const QString& name, const QString& revision, int status)
    {
        connection.execute("INSERT INTO PartTabelle (DokuBez, RevBez, Status) VALUES (?, ?, ?)",
                           {name, revision, status});
    }

    QWidget mainWindow;
    // Neither start value is a result of a successful opening: 0 and -1 show that a test's 1, 2 or
    // row count was really written.
    int16_t mode = 0;
    int32_t count = -1;
};

TEST_F(OpenTypeRecordsetTest, AnEmptyTableGivesModeOneAndCountZero)
{
    db::Recordset rows;
    mainwindow::OpenTypeRecordset(connection, ui, &mainWindow, mode, "PartTabelle", rows, count, {});
    EXPECT_EQ(mode, 1);
    EXPECT_EQ(count, 0);
    EXPECT_TRUE(rows.isOpen());
    // Busy goes on once and off once; a second report of either would fail here.
    EXPECT_EQ(ui.busyCalls(), QList<bool>({true, false}));
}

TEST_F(OpenTypeRecordsetTest, RowsGiveModeTwoAndTheHighestRevisionFirst)
{
    addPart("B-1", "01", 3);
    addPart("A-1", "01", 3);
    // Inserted last but expected first: A-1 sorts before B-1, and within A-1 revision 03 comes
    // before 01.
    addPart("A-1", "03", 1);
    db::Recordset rows;
    mainwindow::OpenTypeRecordset(connection, ui, &mainWindow, mode, "PartTabelle", rows, count, {});
    EXPECT_EQ(mode, 2);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(rows["DokuBez"].text(), "A-1");
    EXPECT_EQ(rows["RevBez"].text(), "03");
}

TEST_F(OpenTypeRecordsetTest, TheClauseStandsBeforeTheOrder)
{
    // This form has a blank after the parenthesis, the call further down has none; both must pass
    // the check of the clause.
    EXPECT_EQ(mainwindow::typeRecordsetSql("DraftTabelle", " WHERE ( Status = 3)"),
              "Select * From DraftTabelle WHERE ( Status = 3) ORDER BY DokuBez, RevBez DESC");
    addPart("A-1", "01", 3);
    addPart("A-2", "01", 1);
    db::Recordset rows;
    mainwindow::OpenTypeRecordset(connection, ui, &mainWindow, mode, "PartTabelle", rows, count,
                                  " WHERE (Status = 0 OR Status = 3)");
    // A-2 has status 1, which the clause does not name, so only A-1 with status 3 remains.
    EXPECT_EQ(count, 1);
    EXPECT_EQ(rows["DokuBez"].text(), "A-1");
}

TEST_F(OpenTypeRecordsetTest, UnknownTablesAndForeignClausesAreRefusedWithTheBoxes)
{
    struct Case {
        QString table;
        QString clause;
    };
    // Ini exists in the database but is no document table; the second case has a valid table and a
    // clause of the wrong form.
    for (const Case& c : {Case{"Ini", ""}, Case{"PartTabelle", " WHERE 1=1; DROP TABLE Ini"}}) {
        mode = 0;
        // One answer for each of the two boxes, the warning and the error box.
        ui.queueAnswer(ui::Answer::Ok);
        ui.queueAnswer(ui::Answer::Ok);
        db::Recordset rows;
        mainwindow::OpenTypeRecordset(connection, ui, &mainWindow, mode, c.table, rows, count, c.clause);
        EXPECT_EQ(mode, 0) << c.table.toStdString();
        EXPECT_TRUE(boxShown("Erstellen Recordset für Tabellen eines Dateityps",
                             "Fehler beim Erstellen Recordset für Tabellen eines Dateityps!"));
        EXPECT_TRUE(boxShownContaining("Fehlermeldung", "Fehler Nr. "));
    }
    // The refused clause named this table, so its presence shows that the text never ran.
    EXPECT_TRUE(connection.tableExists("Ini"));
}

TEST_F(OpenTypeRecordsetTest, AMissingTableLeavesModeZero)
{
    // The name still passes the check of known tables, so here the failure comes from opening the
    // recordset, before mode is set to 1.
    connection.execute("DROP TABLE WeldTabelle");
    ui.queueAnswer(ui::Answer::Ok);
    ui.queueAnswer(ui::Answer::Ok);
    db::Recordset rows;
    mainwindow::OpenTypeRecordset(connection, ui, &mainWindow, mode, "WeldTabelle", rows, count, {});
    EXPECT_EQ(mode, 0);
    EXPECT_EQ(ui.focusCalls(), QList<QWidget*>({&mainWindow}));
    EXPECT_EQ(ui.busyCalls().constLast(), false);
}

}  // namespace
