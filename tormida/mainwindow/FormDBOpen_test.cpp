/*
 * Drives the start page's database switch on real database files: one database is in use, and a
 * second, with rights to statuses 3 and 4 only, waits in the path folder. A test clicks a file in
 * the list, which raises a question, and then presses a toolbar button found by its caption.
 * Answers to boxes are queued or expected before the step that raises them. The outcome is read
 * from the shared state, the path file, the page's labels and panels, the window title, the update
 * timer and the recorded hook calls.
 */
#include "tormida/mainwindow/FormDB.h"
#include "tormida/mainwindow/MainWindowTestHooks.h"

#include "common/secrets/ZipPasswordSeal.h"
#include "common/startup/DatabasePathFile.h"
#include "platform/os/WindowRegistration.h"
#include "platform/ui/DirListBox.h"
#include "platform/ui/FileListBox.h"
#include "platform/ui/PanelStatusBar.h"
#include "platform/ui/ToolBar.h"
#include "schema/Schema.h"
#include "tormida/mainwindow/MDIForm1.h"
#include "tormida/mainwindow/MainWindowTest.h"
#include "tormida/startup/TormidaState.h"

#include <QDir>
#include <QLabel>
#include <QTimer>

#include <memory>

namespace {

class DatabaseSwitchTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        // The second database is filled before the window exists, and openDatabase() runs before
        // the window loads, so the page starts with the first database in use.
        MainWindowTest::SetUp();
        state.DatabasePathFolder = rootPath("Datenbank_Pfad");
        QDir().mkpath(state.DatabasePathFolder);
        secondPath = QDir(state.DatabasePathFolder).filePath("Zweite.kvdb");
        db::Connection second = schema::createDatabase(secondPath);
        // Statuses 0 to 2 get '0' and statuses 3 and 4 get '1'. FormDB counts a user as seeing
        // work only when 0, 1 and 2 are all visible, so opening this database must switch the
        // events and forwarding off.
        for (int status = 0; status <= 5; ++status)
            second.execute("INSERT INTO Ini (Feld1, Feld2, Feld3, Feld4, Feld5) VALUES ('mueller', 'Berechtigung', ?, ?, '0')",
                           {QVariant(QString::number(status) + "_Status"), QVariant(status == 3 || status == 4 ? "1" : "0")});
        secrets::installZipDefaults(second);
        for (const char* key : {"CheckInOut", "Forward"})
            second.execute("INSERT INTO Ini (Feld1, Feld2, Feld3, Feld4) VALUES ('!KV_Ini', 'OnOff', ?, '0')", {key});
        // The interval differs from the 5000 put into the state below, so a timer at 12000 shows
        // that the second database's setting was taken.
        second.execute("INSERT INTO Ini (Feld1, Feld2, Feld3, Feld4) VALUES ('!KV_Ini', 'WriteDB', 'Zeitinterval', '12000')");
        openDatabase();
        state.WriteDbInterval = 5000;
        // A leftover watch entry, there so that a successful switch can be seen to empty the list.
        state.WatchListInWork[0][5] = "/cad/alt.par";
        window = std::make_unique<MDIForm1>(state);
        // The recorder is in place before load(), so hook calls made while loading are caught too.
        recordHookCalls(window->hooks);
        window->load();
        // With the timer stopped here, a running timer later in a test can only come from a new
        // start of the watches.
        window->TimerDBUpdate->stop();
        // Called by hand so that each test begins with no chosen file and with the folder shown in
        // panel 4.
        page().DirDB_Change();
    }
    void TearDown() override
    {
        // The window was built on the fixture's state, so it goes before the base class takes its
        // own setup down.
        window.reset();
        MainWindowTest::TearDown();
    }
    FormDB& page()
    {
        // Both lists are set to the path folder on every call. Naming the folder they already show
        // must keep the chosen file, since tests call this again between the click and "Öffnen".
        FormDB& start = window->formDB();
        start.DirDB->setPath(state.DatabasePathFolder);
        start.FileDB->setPath(state.DatabasePathFolder);
        return start;
    }
    // The loader's boxes on the second database's empty groups 'Bezeichnung', 'Tabelle', 'Pfadname'.
    void answerEmptyGroups()
    {
        for (int box = 0; box < 3; ++box)
            ui.queueAnswer(ui::Answer::Ok);
    }
    // The button is looked up by caption because ToolbarDB_ButtonClick also decides by caption; a
    // renamed button would break both.
    void press(const QString& caption) { page().ToolbarDB_ButtonClick(page().ToolbarDB->indexOf(caption)); }

    QString secondPath;
    std::unique_ptr<MDIForm1> window;
};

// The setup left ChosenDatabasePath empty, so openChosenDatabase stops at its box before the
// loader is asked.
TEST_F(DatabaseSwitchTest, OpeningWithoutAChosenFileIsRefused)
{
    ui.expectBox("Start: Name der Datenbank", "Es wurde keine Datenbank ausgewählt");
    press("Öffnen");
    EXPECT_EQ(state.DbPath, databasePath());
}

TEST_F(DatabaseSwitchTest, AClickWhileBrenvikRunsChangesNothing)
{
    // The registration must live through the click: the check for other programs looks for it and
    // ends FileDB_Click before a path is stored or the database counts as closed.
    const os::WindowRegistration brenvik("Brenvik", "    Brenvik Version 2.6.0");
    ui.expectBoxContaining("'Brenvik' ist gestartet", "Vor dem Wechsel der Datenbank muss 'Brenvik' beendet werden.");
    page().FileDB->clickFile("Zweite.kvdb");
    EXPECT_TRUE(state.DatabaseOpen);
}

// FileDB_Click stores the path before it asks. "Nein" therefore leaves the database open but the
// chosen path set, and "Öffnen" afterwards opens that file without asking again.
TEST_F(DatabaseSwitchTest, NoKeepsTheDatabaseButOpenStillTakesTheChosenFile)
{
    ui.expectBoxContaining("Wechsel der Datenbank", "nach:  " + secondPath, ui::Answer::No);
    page().FileDB->clickFile("Zweite.kvdb");
    EXPECT_TRUE(state.DatabaseOpen);
    EXPECT_EQ(page().ChosenDatabasePath, secondPath);

    answerEmptyGroups();
    press("Öffnen");
    EXPECT_EQ(state.DbPath, secondPath);
}

TEST_F(DatabaseSwitchTest, ASecondDatabaseIsTakenAndTheFinderFollows)
{
    ui.queueAnswer(ui::Answer::Yes);
    page().FileDB->clickFile("Zweite.kvdb");
    // After "Ja" the switch is only pending: the open flag is down and title and label name no
    // database, while DbPath still holds the old one until the loader succeeds.
    EXPECT_FALSE(state.DatabaseOpen);
    EXPECT_EQ(window->windowTitle(), "    Tormida Version 2.7.0");
    EXPECT_EQ(page().LabelDB[0]->text(), "  Datenbank:  ");

    // Queued only now, because these boxes belong to the loader and not to the click on the file.
    answerEmptyGroups();
    press("Öffnen");
    EXPECT_TRUE(state.DatabaseOpen);
    EXPECT_EQ(state.DbPath, secondPath);
    // The path file is read back from disk, which shows that the switch would also hold at the
    // next start.
    EXPECT_EQ(startup::ReadIniDatabasePath(ui, state.DatabasePathFolder), secondPath);
    EXPECT_EQ(window->windowTitle(), secondPath + "    Tormida Version 2.7.0");
    EXPECT_EQ(state.AccessCaption, "Berechtigung: 3=Freigegeben; 4=Festgeschr.;");
    EXPECT_TRUE(window->hooks.calls.contains("ShowAccessLegend(Berechtigung: 3=Freigegeben; 4=Festgeschr.;)"));
    EXPECT_TRUE(window->hooks.calls.contains("CmStartPartVonDB"));
    EXPECT_TRUE(state.WatchListInWork[0][5].isEmpty());
    // Statuses 3 and 4 only: the viewer and "Beenden", no events, no forwarding.
    EXPECT_FALSE(window->ToolbarMidiFrm->buttonVisible(2));
    EXPECT_TRUE(window->ToolbarMidiFrm->buttonVisible(8));
    EXPECT_EQ(state.ActiveFinderFlag, 0);
    EXPECT_FALSE(page().FrmActiveSE->isEnabled());
    EXPECT_TRUE(page().isHidden());
    EXPECT_TRUE(window->TimerDBUpdate->isActive());
    EXPECT_EQ(window->TimerDBUpdate->interval(), 12000);
}

TEST_F(DatabaseSwitchTest, AFileWithoutSettingsLeavesTheFinderAsBeforeTheClick)
{
    const QString broken = QDir(state.DatabasePathFolder).filePath("Leer.kvdb");
    db::Connection empty = schema::createDatabase(broken);
    empty.execute("DROP TABLE Ini");
    // The path file is written first so that the check after the failed opening has a known
    // content to compare with.
    startup::WriteIniDatabasePath(ui, state.DatabasePathFolder, databasePath());
    const QString caption = window->windowTitle();
    const QString panels = page().StatusBarDB->panelText(2) + '|' + page().StatusBarDB->panelText(4);
    ui.queueAnswer(ui::Answer::Yes);
    page().FileDB->clickFile("Leer.kvdb");
    // The tick finds DatabaseOpen false. Without it the timer would still be running and the last
    // check could not tell whether keepDatabaseInUse restarted the watches.
    window->TimerDBUpdate_Timer();  // a watch tick while the switch waits stops the watch
    ASSERT_FALSE(window->TimerDBUpdate->isActive());
    ui.queueAnswer(ui::Answer::Ok);  // the loader's box on the missing table
    press("Öffnen");
    EXPECT_EQ(state.DbPath, databasePath());
    EXPECT_EQ(startup::ReadIniDatabasePath(ui, state.DatabasePathFolder), databasePath());
    // This hook runs only after the loader succeeded, so its absence shows that openChosenDatabase
    // returned early.
    EXPECT_FALSE(window->hooks.calls.contains("CmStartPartVonDB"));
    // The database in use stays open, named and watched.
    EXPECT_TRUE(state.DatabaseOpen);
    EXPECT_EQ(window->windowTitle(), caption);
    EXPECT_EQ(page().StatusBarDB->panelText(2) + '|' + page().StatusBarDB->panelText(4), panels);
    EXPECT_EQ(page().LabelDB[0]->text(), "  Datenbank:  " + databasePath().section('/', -1));
    EXPECT_TRUE(window->TimerDBUpdate->isActive());

    // "Verlassen" goes back to the browser of the database in use.
    window->hooks.calls.clear();
    // The failed opening has already restored everything, so leaving makes a single hook call.
    // Comparing the whole list also rules out a second start of the browser.
    press("Verlassen");
    EXPECT_EQ(window->hooks.calls, QStringList{"ShowFormDAZada"});
}

TEST_F(DatabaseSwitchTest, LeavingAfterYesKeepsTheDatabaseInUseAsBeforeTheClick)
{
    const QString caption = window->windowTitle();
    const QString panels = page().StatusBarDB->panelText(2) + '|' + page().StatusBarDB->panelText(4);
    ui.queueAnswer(ui::Answer::Yes);
    page().FileDB->clickFile("Zweite.kvdb");
    window->TimerDBUpdate_Timer();  // a watch tick while the switch waits stops the watch
    ASSERT_FALSE(window->TimerDBUpdate->isActive());
    // No loader runs on this road: leavePage itself calls keepDatabaseInUse, which puts back the
    // flag, panels and title saved at "Ja" and restarts the watches.
    press("Verlassen");
    EXPECT_TRUE(state.DatabaseOpen);
    EXPECT_EQ(state.DbPath, databasePath());
    EXPECT_EQ(window->windowTitle(), caption);
    EXPECT_EQ(page().StatusBarDB->panelText(2) + '|' + page().StatusBarDB->panelText(4), panels);
    EXPECT_EQ(page().LabelDB[0]->text(), "  Datenbank:  " + databasePath().section('/', -1));
    EXPECT_TRUE(window->TimerDBUpdate->isActive());
    EXPECT_TRUE(page().isHidden());
}

}  // namespace
