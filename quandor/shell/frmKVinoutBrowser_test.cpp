/*
 * Drives the file browser of the window through its real lists and checks what a click, a key or
 * the up button leaves behind in the state, the label, the caption and the path file. The database
 * tests share a fixture that builds a second database and puts the window into choice mode, where
 * a chosen file means a switch. Successful switches are set against a file that is no database and
 * another running program, which must leave the old path in place. The remaining tests cover order
 * files in work mode and moving between folders, including one that may not be read. Expected
 * message boxes need their answers queued before the action that raises them.
 */
#include "quandor/shell/frmKVinout.h"
#include "quandor/shell/QuandorTestHooks.h"

#include "platform/db/Recordset.h"
#include "platform/ui/DirListBox.h"
#include "platform/ui/FileListBox.h"
#include "quandor/shell/frmKVinoutFixture.h"
#include "quandor/worklist/WorkListTable.h"
#include "schema/Schema.h"
#include "testing/core/FocusRoads.h"
#include "testing/core/OtherUser.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include <unistd.h>

namespace {

class BrowserTest : public FrmKVinoutTest {
protected:
    // A second database beside the first, made as the first, with settings of its own.
    void prepareSecondDatabase()
    {
        // The helpers below take no connection argument, so the fixture's connection member is
        // pointed at the second database while they run and put back at the end.
        const db::Connection first = connection;
        tools::createOfficeDatabase(second);
        connection = db::Connection::open(second);
        addFullRights("mueller");
        // These values differ from the first database's, so that a test can see whose settings the
        // window shows; "4" and "%" are looked up again after the switch.
        editOfficeValue("Allgemein", "AbStatus", "4");
        editOfficeValue("Allgemein", "ZusDokuTrenn", "%");
        editOfficeValue("Bezeichnung", "Projekt", "Vorhaben");
        editOfficeValue("Tabelle", "Sondertabelle1", "Norm");
        // Closed before the first connection is put back, so the second file is not held open when
        // the window switches to it.
        connection.close();
        connection = first;
    }
    // Starts on the first database and puts the file list into database-choice mode.
    void startInChoiceMode()
    {
        prepareDatabase();
        start();
        // One row marks the work list: a completed switch empties it to 0, a failed one must leave
        // it at 1.
        worklist::appendWorkListRow(*state.IntermediateTable, "a.par", "/x/a.par");
        window->OpDateiTyp[1]->setChecked(true);
        window->DirCurrent->setPath(root());
    }

    // A test that wants the database elsewhere assigns a new path before it calls
    // prepareSecondDatabase().
    QString second = rootPath("Zweite.kvdb");
};

TEST_F(BrowserTest, ASwitchShowsTheNewSettingsEmptiesTheWorkListAndRewritesThePathFile)
{
    prepareSecondDatabase();
    startInChoiceMode();
    window->FileCurrent->clickFile("Zweite.kvdb");
    EXPECT_TRUE(noFurtherBoxes());
    EXPECT_TRUE(state.DatabaseOpen);
    // In choice mode this was false, which is what sent the click into switchDatabase; the switch
    // ends with a connection again.
    EXPECT_TRUE(state.DbConnected);
    EXPECT_EQ(state.DbPath, second);
    EXPECT_EQ(pathFileText(), second);
    EXPECT_EQ(window->TxtBearbStatus->text(), "4");
    EXPECT_EQ(window->TxtDocTrenn0->text(), "%");
    EXPECT_EQ(state.IntermediateTable->recordCount(), 0);
    // The window has left choice mode by itself: the first file type is checked and the pattern
    // lists work files instead of "*.kvdb".
    EXPECT_TRUE(window->OpDateiTyp[0]->isChecked());
    EXPECT_EQ(window->FileCurrent->pattern(), "*.par;*.dft;*.asm;*.psm;*.pwd");
    EXPECT_TRUE(window->windowTitle().startsWith(second + "    Quandor Version "));
    EXPECT_EQ(window->Label[83]->text(), second);
}

// A keyboard user takes the same road: Tab into the folder list, Down to a folder and Enter
// open it; Tab into the file list, Down to the database and Enter switch to it.
TEST_F(BrowserTest, KeysAloneOpenAFolderAndSwitchTheDatabase)
{
    ASSERT_TRUE(QDir().mkpath(rootPath("Andere")));
    // Must come before prepareSecondDatabase(), which creates the file at whatever path second
    // holds.
    second = rootPath("Andere/Zweite.kvdb");
    prepareSecondDatabase();
    startInChoiceMode();
    // The keyboard focus that the Tab steps rely on needs a shown window.
    window->show();
    // Down from the list's first entry to the entry of name; false when the list holds none.
    const auto downTo = [](QListWidget& list, const QString& name) {
        // Looks once more than the list has entries: with 2 entries it checks 3 times, which
        // leaves room for a first key press that merely makes an entry current.
        for (int step = 0; step <= list.count(); ++step) {
            if (list.currentItem() && list.currentItem()->text() == name)
                return true;
            QTest::keyClick(&list, Qt::Key_Down);
        }
        return false;
    };

    ASSERT_TRUE(testing_focus::tabInto(*window->DirCurrent));
    ASSERT_TRUE(downTo(*window->DirCurrent, "Andere"));
    QTest::keyClick(window->DirCurrent, Qt::Key_Return);
    EXPECT_EQ(window->DirCurrent->path(), rootPath("Andere"));
    // The first database lies in the root folder, so this list proves that Enter also moved the
    // file list.
    ASSERT_EQ(window->FileCurrent->fileNames(), QStringList({"Zweite.kvdb"}));

    ASSERT_TRUE(testing_focus::tabInto(*window->FileCurrent));
    ASSERT_TRUE(downTo(*window->FileCurrent, "Zweite.kvdb"));
    EXPECT_EQ(state.DbPath, databasePath()) << "moving to a file chooses nothing";
    QTest::keyClick(window->FileCurrent, Qt::Key_Return);
    EXPECT_TRUE(noFurtherBoxes());
    EXPECT_EQ(state.DbPath, second);
    EXPECT_TRUE(state.DbConnected);
    EXPECT_EQ(pathFileText(), second);
}

// Checks each thing that switchDatabase puts back or must not have reached yet: path, connection,
// caption, label and path file.
TEST_F(BrowserTest, AFailedSwitchLeavesTheDatabaseInUseOpenAndNamed)
{
    startInChoiceMode();
    QFile junk(rootPath("Kaputt.kvdb"));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("keine Datenbank");
    junk.close();
    // The junk file was written after the list had been filled, so the folder is set again to make
    // it appear.
    window->FileCurrent->setPath(root());
    // Two answers, because the failed load raises two boxes.
    ui.queueAnswer(ui::Answer::Ok);
    ui.queueAnswer(ui::Answer::Ok);
    const QString caption = window->windowTitle();
    window->FileCurrent->clickFile("Kaputt.kvdb");
    EXPECT_TRUE(state.DatabaseOpen);
    // Still false because the window stays in choice mode, so the user can click another database
    // at once.
    EXPECT_FALSE(state.DbConnected);
    EXPECT_EQ(state.DbPath, databasePath());
    EXPECT_EQ(state.DbConnection.path(), databasePath());
    EXPECT_EQ(window->windowTitle(), caption);
    EXPECT_EQ(window->Label[83]->text(), databasePath());
    EXPECT_EQ(pathFileText(), databasePath());
    EXPECT_EQ(window->FileCurrent->pattern(), "*.kvdb");
    EXPECT_EQ(state.IntermediateTable->recordCount(), 1);
}

// FileCurrent_Click enables the tabs when DatabaseOpen is true; here no database has been opened,
// and the failed switch must not change that.
TEST_F(BrowserTest, WithoutAnOpenDatabaseAClickLeavesTheTabsDisabled)
{
    ui.queueAnswer(ui::Answer::Ok);  // no path file
    start();
    ASSERT_FALSE(window->TabMain->isEnabled());
    // Created before the folder is set below, so that the file list already holds it when it is
    // clicked.
    QFile junk(rootPath("Kaputt.kvdb"));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.close();
    window->DirCurrent->setPath(root());
    ui.queueAnswer(ui::Answer::Ok);
    window->FileCurrent->clickFile("Kaputt.kvdb");
    EXPECT_FALSE(window->TabMain->isEnabled());
    EXPECT_FALSE(state.DatabaseOpen);
}

// The second database is a valid one, so the running program is the sole reason for the refusal.
TEST_F(BrowserTest, NoSwitchWhileBrenvikRuns)
{
    prepareSecondDatabase();
    startInChoiceMode();
    otherProgramRuns("Brenvik");
    // The window is registered under the process id of the other program, so it counts as a
    // foreign instance and not as one of this process.
    registrations.push_back(std::make_unique<os::WindowRegistration>("Brenvik", "Brenvik Version 2.6.0",
                                                                     other.processId()));
    ui.queueAnswer(ui::Answer::Ok);
    window->FileCurrent->clickFile("Zweite.kvdb");
    EXPECT_TRUE(boxShown("'Brenvik' ist gestartet",
                         "'Brenvik' ist gestartet!\r\n\r\nVor dem Wechsel der Datenbank muss 'Brenvik' beendet werden."));
    EXPECT_EQ(state.DbPath, databasePath());
    EXPECT_EQ(pathFileText(), databasePath());
    EXPECT_FALSE(state.DbConnected);
}

TEST_F(BrowserTest, InWorkModeOnlyOrderFilesReachTheOrderOverview)
{
    prepareDatabase();
    start();
    for (const char* name : {"VersandS1.txt", "kopies2.TXT", "notiz.txt", "VERSAND.doc"}) {
        QFile file(rootPath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    window->OpDateiTyp[4]->setChecked(true);
    window->DirCurrent->setPath(root());
    recordHookCalls(window->hooks);
    // Cleared right before the clicks, so calls made while the test was being set up do not count.
    window->hooks.calls.clear();
    for (const char* name : {"VersandS1.txt", "kopies2.TXT", "notiz.txt", "VERSAND.doc"})
        window->FileCurrent->clickFile(QString::fromLatin1(name));
    // Two of four names pass: "VersandS1.txt" and "kopies2.TXT" match in spite of their case,
    // "notiz.txt" lacks the prefix and "VERSAND.doc" the extension.
    EXPECT_EQ(window->hooks.calls, QStringList({"SelectOrderFromFileList", "SelectOrderFromFileList"}));
}

TEST_F(BrowserTest, OneFolderUpStopsAtTheDriveRoot)
{
    prepareDatabase();
    start();
    ASSERT_TRUE(QDir().mkpath(rootPath("a/b")));
    window->DirCurrent->setPath(rootPath("a/b"));
    // The file list followed without a call of its own, which shows that setting the folder list's
    // path runs DirCurrent_Change.
    EXPECT_EQ(window->FileCurrent->path(), rootPath("a/b"));
    window->TbUpDB_ButtonClick();
    EXPECT_EQ(window->DirCurrent->path(), rootPath("a"));
    EXPECT_EQ(window->FileCurrent->path(), rootPath("a"));
    EXPECT_EQ(window->Label[83]->text(), rootPath("a"));
    // The root has no parent, so the button must leave path and label at "/" and raise no error.
    window->DirCurrent->setPath("/");
    window->TbUpDB_ButtonClick();
    EXPECT_EQ(window->DirCurrent->path(), "/");
    EXPECT_EQ(window->Label[83]->text(), "/");
}

// An ordinary user meets a folder only its owner may read: a double click into it is told by
// the window's error box, the up button into it by its warning and the error box; the folder
// list stays in its folder and the file list shows that folder's files.
TEST_F(BrowserTest, AFolderTheUserMayNotReadIsToldAndTheListsStay)
{
    // Changing a folder's owner and acting as another user both need root rights, so the test is
    // skipped without them.
    if (::geteuid() != 0)
        GTEST_SKIP() << "the folder needs an owner other than the test's user";
    prepareDatabase();
    start();
    const QString privat = rootPath("Ablage/Privat");
    ASSERT_TRUE(QDir().mkpath(privat + "/Innen/Tief"));
    // Gives the inner folder a file, so that the comparison of the file list before and after does
    // not merely compare two empty lists.
    writeRootFile("Ablage/Privat/Innen/a.par", "x");
    // Comes after the contents are made, so that the folders and the file inside exist before
    // access is closed.
    ASSERT_TRUE(makeOwnersOnlyFolder(privat, {root(), rootPath("Ablage")}));
    struct Road {
        const char* name;
        QString from;
        bool warned;  // "Fehler beim Wechsel Verzeichnis" before the error box
    };
    // Both roads lead into the locked folder: the double click down from "Ablage", the up button
    // from "Innen", whose parent it is.
    for (const Road& road : {Road{"double click", rootPath("Ablage"), false}, Road{"up", privat + "/Innen", true}}) {
        SCOPED_TRACE(road.name);
        window->DirCurrent->setPath(road.from);
        const QStringList files = window->FileCurrent->fileNames();
        // The up button shows its own warning before the error box and needs 2 answers, the double
        // click 1.
        for (int box = 0; box < (road.warned ? 2 : 1); ++box)
            ui.queueAnswer(ui::Answer::Ok);
        {
            // Lives just for this block, so the other user's rights apply to the action itself and
            // not to the checks after it.
            const FilesAsOtherUser otherUser;
            ASSERT_TRUE(otherUser.acting());
            if (road.warned)
                window->TbUpDB_ButtonClick();
            else
                Q_EMIT window->DirCurrent->itemDoubleClicked(
                    window->DirCurrent->findItems("Privat", Qt::MatchExactly).value(0));
        }
        if (road.warned) {
            EXPECT_TRUE(boxShown("Wechsel Verzeichnis", "Fehler beim Wechsel Verzeichnis"));
        }
        EXPECT_TRUE(boxShownContaining("Fehlermeldung", "Fehler Nr.  70 wurde erzeugt durch "));
        EXPECT_TRUE(ui.boxes().constLast().text.contains("Zugriff verweigert: " + privat));
        EXPECT_EQ(window->DirCurrent->path(), road.from);
        // On the up road the folder list throws before the file list is set, so both remain in the
        // starting folder.
        EXPECT_EQ(window->FileCurrent->path(), road.from);
        EXPECT_EQ(window->FileCurrent->fileNames(), files);
    }
    EXPECT_TRUE(noFurtherBoxes());
}

}  // namespace
