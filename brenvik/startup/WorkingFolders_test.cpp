/*
 * Runs startup::ReadWorkingFolders against the Ini table of the test connection and checks two
 * results together: the folder put into state.WorkingFolder and the rows left in the table. The
 * fixture supplies the documents folder path and existing project folders, addRow stores settings
 * rows directly, and rows() reads them back as text. The tests cover a user without rows, stored
 * folders of differing validity, and an index beyond the array.
 */
#include "brenvik/startup/WorkingFolders.h"

#include "brenvik/startup/StartupTest.h"
#include "platform/db/Recordset.h"
#include "platform/db/RowKey.h"

#include <QDir>

namespace {

class WorkingFoldersTest : public StartupTest {
protected:
    void SetUp() override
    {
        StartupTest::SetUp();
        state.SEDocumentsFolder = rootPath("SolidEdge_Dokumente");
        // mkpath also creates the parent Projekte, which the two-row case below uses as a second
        // existing folder.
        QDir().mkpath(rootPath("Projekte/Welle"));
    }

    void addRow(const QString& typeWord, const QVariant& folder, const QString& owner = "mueller")
    {
        connection.execute("INSERT INTO Ini (Feld1, Feld2, Feld3, Feld4, Feld5) VALUES (?, 'Sicherung', 'SpeichernIn', ?, ?)",
                           {owner, typeWord, folder});
    }

    // The user's working-folder rows in insertion order, "Feld4|Feld5", Null as "-".
    QStringList rows()
    {
        QStringList result;
        // Sorting by the row key makes the result follow the order of the inserts, so the expected
        // lists can be compared as a whole.
        db::Recordset all(connection,
                          QStringLiteral("SELECT * FROM Ini WHERE Feld1 = 'mueller' ORDER BY ") + db::kRowKey, {},
                          db::LockType::ReadOnly);
        for (; !all.eof(); all.moveNext())
            result.append(all["Feld4"].textOrEmpty() + "|" + (all["Feld5"].isNull() ? "-" : all["Feld5"].text()));
        return result;
    }

    // The index order 1, 4, 3, 2, 6 decides the order in which missing rows are added, and the
    // new-user test expects the rows in just that order.
    void readAllAsTheLoaderDoes()
    {
        startup::ReadWorkingFolders(state, 1, "Part");
        startup::ReadWorkingFolders(state, 4, "SheetM");
        startup::ReadWorkingFolders(state, 3, "Assemb");
        startup::ReadWorkingFolders(state, 2, "Draft");
        startup::ReadWorkingFolders(state, 6, "Weld");
    }
};

TEST_F(WorkingFoldersTest, NewUserGetsFiveEmptyRowsAndTheDocumentsFolder)
{
    state.WorkingFolder.fill("vorher");
    readAllAsTheLoaderDoes();
    EXPECT_EQ(rows(), QStringList({"Part|", "SheetM|", "Assemb|", "Draft|", "Weld|"}));
    for (int index : {1, 2, 3, 4, 6})
        EXPECT_EQ(state.WorkingFolder[index], state.SEDocumentsFolder);
    // Indexes 0 and 5 are not among the calls, so their entries must keep the filler text.
    EXPECT_EQ(state.WorkingFolder[0], "vorher");
    EXPECT_EQ(state.WorkingFolder[5], "vorher");
}

TEST_F(WorkingFoldersTest, StoredFolderCountsWhenItExists)
{
    struct Case {
        QList<QVariant> stored;
        QString expected;
    };
    const Case cases[] = {
        {{rootPath("Projekte/Welle")}, rootPath("Projekte/Welle")},
        {{rootPath("Projekte/gelöscht")}, rootPath("SolidEdge_Dokumente")},
        {{QVariant()}, rootPath("SolidEdge_Dokumente")},
        {{""}, rootPath("SolidEdge_Dokumente")},
        {{rootPath("Projekte/Welle"), rootPath("Projekte")}, rootPath("Projekte/Welle")},
        {{rootPath("Projekte/fehlt"), rootPath("Projekte/Welle")}, rootPath("SolidEdge_Dokumente")},
    };
    for (const Case& c : cases) {
        connection.execute("DELETE FROM Ini");
        // The rows are stored as "draft" but read as "Draft": a match that minded letter case
        // would miss them and add a row, which the comparison with before would catch.
        for (const QVariant& folder : c.stored)
            addRow("draft", folder);
        const QStringList before = rows();
        startup::ReadWorkingFolders(state, 2, "Draft");
        EXPECT_EQ(state.WorkingFolder[2], c.expected);
        EXPECT_EQ(rows(), before);
    }
}

TEST_F(WorkingFoldersTest, IndexOutsideTheArrayWarnsAndKeepsTheFolders)
{
    state.WorkingFolder.fill("vorher");
    ui.queueAnswer(ui::Answer::Ok);
    ui.queueAnswer(ui::Answer::Ok);
    // 7 is one past the last valid index 6; the two queued answers close the warning and the error
    // box.
    startup::ReadWorkingFolders(state, 7, "Part");
    EXPECT_TRUE(boxShown("Lesen der Arbeitsverzeichnisse", "Fehler beim Lesen der Arbeitsverzeichnisse"));
    EXPECT_TRUE(boxShownContaining("Fehlermeldung", "Es wird empfohlen das Programm abzubrechen!"));
    EXPECT_EQ(ui.focusCalls(), QList<QWidget*>({&mainWindow}));
    for (const QString& folder : state.WorkingFolder)
        EXPECT_EQ(folder, "vorher");
}

}  // namespace
