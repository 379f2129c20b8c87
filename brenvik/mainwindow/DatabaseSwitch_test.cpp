// The choice of another database on the start page and the switch by "Öffnen".

#include "brenvik/mainwindow/FormStart.h"
#include "brenvik/mainwindow/MainWindowHooksRecorder.h"
#include "brenvik/mainwindow/MainWindowTest.h"
#include "brenvik/mainwindow/PageSwitches.h"
#include "brenvik/startup/SettingsLoader.h"
#include "brenvik/workbench/FormDozezazAZ.h"
#include "common/startup/DatabasePathFile.h"
#include "common/startup/WindowTitle.h"
#include "platform/db/Recordset.h"
#include "platform/os/WindowRegistration.h"
#include "platform/ui/FileListBox.h"
#include "platform/ui/PanelStatusBar.h"
#include "platform/ui/ToolBar.h"
#include "schema/Schema.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

namespace {

// A loader step of the test: the interval and the check-in/out switch from the global rows.
void readWatchSettings(BrenvikState& state)
{
    // Read-only, since the loop just copies values into state. A row whose Feld3 matches neither
    // name is passed over, and a missing row leaves its field of state as it was.
    db::Recordset rows(state.DbConnection, "SELECT Feld2, Feld3, Feld4 FROM Ini WHERE Feld1 = '!KV_Ini'", {},
                       db::LockType::ReadOnly);
    for (; !rows.eof(); rows.moveNext()) {
        if (rows["Feld3"].text() == "Zeitinterval")
            state.WriteDbInterval = rows["Feld4"].text().toInt();
        // toInt gives 0 for text that is no number, so such a row leaves the switch off.
        if (rows["Feld3"].text() == "CheckInOut")
            state.CheckInOutOn = static_cast<int16_t>(rows["Feld4"].text().toInt());
    }
}

bool loadWatchSettings(BrenvikState& fresh)
{
    // The one step runs after the opening, on the connection that the opening put into fresh.
    return startup::OpenDatabaseAndLoadSettings(fresh, {{"Lesen Zeitintervall", &readWatchSettings}});
}

// How many of this process's open files are the file at path.
int openHandlesOf(const QString& path)
{
    // The links in /proc/self/fd name resolved paths, so path is resolved before the comparison.
    // canonicalFilePath is empty for a file that does not exist, so the file must still be there.
    const QString target = QFileInfo(path).canonicalFilePath();
    const QDir descriptors("/proc/self/fd");
    int handles = 0;
    // Each descriptor has its own link here, so a file opened twice counts as 2.
    for (const QString& name : descriptors.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot))
        handles += QFile::symLinkTarget(descriptors.filePath(name)) == target ? 1 : 0;
    return handles;
}

// Two databases lie in one folder: the fixture's own, open at the start, and "Zweite.kvdb". Their
// watch settings differ, so a test can tell from state which of the two was read last. Each test
// begins on the start page with no choice made.
class DatabaseSwitchTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        // Has to run first: DatabasePathFolder, used for the second path, comes from the base
        // fixture.
        MainWindowTest::SetUp();
        secondPath = QDir(state.DatabasePathFolder).filePath("Zweite.kvdb");
        db::Connection second = schema::createDatabase(secondPath);
        for (const char* status : {"0_Status", "1_Status", "2_Status", "3_Status", "4_Status", "5_Status"})
            second.execute("INSERT INTO Ini (Feld1, Feld2, Feld3, Feld4) VALUES ('mueller', 'Berechtigung', ?, '1')",
                           {QString::fromUtf8(status)});
        // 2000 here against the 5000 that state gets below: after a switch the interval shows
        // whether the settings were really reloaded.
        second.execute("INSERT INTO Ini (Feld1, Feld2, Feld3, Feld4) VALUES ('!KV_Ini', 'WriteDB', 'Zeitinterval', '2000')");
        second.execute("INSERT INTO Ini (Feld1, Feld2, Feld3, Feld4) VALUES ('!KV_Ini', 'OnOff', 'CheckInOut', '1')");
        withDatabase();
        // Set by hand to stand for the first database's settings. It has to survive a failed
        // opening and give way to 2000 after a good one.
        state.WriteDbInterval = 5000;
        state.EventsActive = 0;
        open();
        // Needs the window, so it comes after open(). From here on "Öffnen" loads through the
        // short list of steps above.
        window->settingsLoader = [](BrenvikState& fresh) { return loadWatchSettings(fresh); };
        mainwindow::ShowStartPage(*window);
    }

    FormStart& start() { return window->formStart(); }
    void chooseSecond()
    {
        // Queued before the click, because the question comes up while clickFile is still running.
        ui.queueAnswer(ui::Answer::Yes);
        start().FileDB->clickFile("Zweite.kvdb");
    }
    // The button is looked up by its caption, so the tests do not depend on its place in the bar.
    void clickOpen() { start().ToolbarDB_ButtonClick(start().ToolbarDB->indexOf("Öffnen")); }
    // Empty as long as no switch has succeeded, which the tests use as proof that the path file
    // was left alone.
    QString iniPath() { return startup::ReadIniDatabasePath(ui, state.DatabasePathFolder); }

    QString secondPath;
};

// Checks two stages. The click on the file alone takes the old database out of title and band and
// changes nothing else checked here; "Öffnen" then moves state, path file, title, timers and pages
// to the second one.
TEST_F(DatabaseSwitchTest, SwitchToASecondDatabaseReloadsTheSettingsAndRearmsTheTimers)
{
    // Recording starts before the first click, so the calls made during the switch are all caught.
    recordHookCalls(window->hooks);
    ASSERT_EQ(state.ReturnPage, 1);
    ui.expectBox("Wechsel der Datenbank?",
                 "Nach Drücken der Schaltfläche <Öffnen> wechselt die Datenbank\r\n\r\n"
                 "von:    " + databasePath() + "\r\nnach:  " + secondPath + "\r\n\r\nMöchten Sie fortfahren?",
                 ui::Answer::Yes);
    start().FileDB->clickFile("Zweite.kvdb");
    // An empty path gives the title without a database: between choice and "Öffnen" none is shown
    // as open, and only the status bar names the chosen file.
    EXPECT_EQ(window->windowTitle(), startup::mainWindowTitle("", "Brenvik"));
    EXPECT_EQ(start().LabelDB[0]->text(), " Datenbank: ");
    EXPECT_EQ(start().StatusBarDB->panelText(2), "Zweite.kvdb");

    clickOpen();
    const FormDozezazAZ& workbench = window->formDozezazAZ();
    EXPECT_EQ(state.DbPath, secondPath);
    EXPECT_EQ(state.DbConnection.path(), secondPath);
    EXPECT_TRUE(state.DatabaseOpen);
    // Read from the second database's 'Zeitinterval' row in place of the 5000 set in SetUp.
    EXPECT_EQ(state.WriteDbInterval, 2000);
    EXPECT_EQ(iniPath(), secondPath);
    EXPECT_EQ(window->windowTitle(), startup::mainWindowTitle(secondPath, "Brenvik"));
    EXPECT_EQ(start().LabelDB[0]->text(), " Datenbank: Zweite.kvdb");
    EXPECT_TRUE(window->TimerDBUpdate->isActive());
    // A timer left running from before the switch would still have the old interval; 2000 proves
    // that it was armed anew. The same holds for TimerCheckInOut below.
    EXPECT_EQ(window->TimerDBUpdate->interval(), 2000);
    EXPECT_TRUE(window->TimerCheckInOut->isActive());
    EXPECT_EQ(window->TimerCheckInOut->interval(), 2000);
    EXPECT_TRUE(window->hooks.calls.contains("ResetDocumentState"));
    EXPECT_TRUE(window->hooks.calls.contains("ReconcileCheckOuts(IN)"));
    EXPECT_FALSE(state.NewDocPageLoaded);
    EXPECT_FALSE(window->startPageShown());
    EXPECT_TRUE(window->newDocPageShown());
    EXPECT_FALSE(window->workbenchShown());
    EXPECT_FALSE(workbench.ToolbarBestandA->buttonVisible(12)) << "no forwarding in the second database";
    EXPECT_TRUE(workbench.ToolbarBestandTop->buttonVisible(15));
    EXPECT_FALSE(workbench.CheckWorkflow->isEnabled());
    EXPECT_EQ(workbench.TxtRevTrenn[1]->text(), state.RevSeparator);
}

TEST_F(DatabaseSwitchTest, AWatchTickDuringTheLoadKeepsItsEffect)
{
    // A slot of a document whose check-out row is gone: the tick announces it and frees it.
    state.WatchListInWork[0] = {"W1", "A", "w1.par", "schulz", "PC9", "/data/w1.par", ""};
    // The tick is fired by hand inside the loader, when fresh is already filled but the window has
    // not yet taken it over. Whatever the tick changes in that gap must still hold after the
    // switch.
    window->settingsLoader = [this](BrenvikState& fresh) {
        EXPECT_TRUE(iniPath().isEmpty()) << "the path file changes only after a successful load";
        const bool loaded = loadWatchSettings(fresh);
        ui.expectBoxContaining("Ende Bearbeitung", "Die Bearbeitung des Dokuments wurde beendet!");
        window->TimerCheckInOut_Timer();
        return loaded;
    };
    chooseSecond();
    clickOpen();

    EXPECT_EQ(state.DbConnection.path(), secondPath);
    EXPECT_EQ(iniPath(), secondPath);
    // Field 5 is the path, "/data/w1.par" before the tick; an empty one marks a free slot.
    EXPECT_TRUE(state.WatchListInWork[0][5].isEmpty());
    window->TimerCheckInOut_Timer();
    // The two boxes are the question on choosing the file and the announcement from the tick
    // inside the loader. A third would mean that the switch brought the old slot back.
    EXPECT_EQ(ui.boxes().size(), 2) << "the freed slot is announced once";
}

TEST_F(DatabaseSwitchTest, AfterTheSwitchNothingHoldsTheOldDatabase)
{
    // The old database watched its check-in/out table; the second one loads no recordset.
    state.CheckInOutRecordset = std::make_shared<db::Recordset>(state.DbConnection, "SELECT * FROM CheckInOut");
    state.ZipPassword = "alt";
    chooseSecond();
    clickOpen();
    // Stops here if the switch failed, since the checks below would then look at the old
    // database's state.
    ASSERT_EQ(state.DbConnection.path(), secondPath);

    EXPECT_EQ(state.CheckInOutRecordset, nullptr);
    EXPECT_TRUE(state.ZipPassword.isEmpty()) << "settings start from their defaults";
    // The fixture has its own connection to the old file. It is closed first, so that a handle
    // still counted below could only belong to the program, for instance through a recordset kept
    // alive.
    connection.close();
    EXPECT_EQ(openHandlesOf(databasePath()), 0);
}

TEST_F(DatabaseSwitchTest, FailedOpenKeepsThePreviousDatabaseAndPathFile)
{
    const QString broken = QDir(state.DatabasePathFolder).filePath("Kaputt.kvdb");
    QFile file(broken);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // 4096 bytes of 'x' are no database, yet the file exists and fits the pattern. It can
    // therefore be chosen like a good one, and the failure comes with "Öffnen".
    file.write(QByteArray(4096, 'x'));
    file.close();
    // The list was filled before this file existed, so the folder is set again to make it
    // clickable.
    start().FileDB->setPath(state.DatabasePathFolder);

    ui.queueAnswer(ui::Answer::Yes);
    start().FileDB->clickFile("Kaputt.kvdb");
    // The boxes are expected in this order: first the failed opening with the path, then the
    // advice to stop the program.
    ui.expectBoxContaining("Fehler beim Öffnen der Datenbank", broken);
    ui.expectBoxContaining("Fehlermeldung", "Es wird empfohlen das Programm abzubrechen!");
    clickOpen();

    EXPECT_EQ(state.DbPath, databasePath());
    EXPECT_EQ(state.DbConnection.path(), databasePath());
    EXPECT_TRUE(state.DatabaseOpen);
    // Still the first database's interval: nothing of the failed attempt has reached state.
    EXPECT_EQ(state.WriteDbInterval, 5000);
    EXPECT_TRUE(iniPath().isEmpty());
    EXPECT_EQ(window->windowTitle(), startup::mainWindowTitle(databasePath(), "Brenvik"));
    EXPECT_TRUE(window->startPageShown());
}

TEST_F(DatabaseSwitchTest, NoToTheQuestionDropsTheChoice)
{
    ui.queueAnswer(ui::Answer::No);
    start().FileDB->clickFile("Zweite.kvdb");
    EXPECT_EQ(window->windowTitle(), startup::mainWindowTitle(databasePath(), "Brenvik"));

    // After No the click on "Öffnen" finds no chosen path, so it reports that instead of opening
    // the file clicked before.
    ui.expectBox("Start: Name der Datenbank", "Es wurde keine Datenbank ausgewählt");
    clickOpen();
    EXPECT_EQ(state.DbPath, databasePath());
}

TEST_F(DatabaseSwitchTest, ChoiceIsRefusedWhileTheFinderRuns)
{
    // Registers a window title as a running Tormida on the same database would. The object lives
    // to the end of the test, so the finder counts as running during the click.
    os::WindowRegistration finder("Tormida", startup::mainWindowTitle(databasePath(), "Tormida"));
    ui.expectBox("'Tormida' ist gestartet",
                 "'Tormida' ist gestartet!\r\n\r\nVor dem Wechsel der Datenbank muss 'Tormida' beendet werden.");
    start().FileDB->clickFile("Zweite.kvdb");
    // The refusal comes before the question about the switch: the one box expected is the notice,
    // and no path is kept.
    EXPECT_TRUE(start().ChosenDbPath.isEmpty());
    EXPECT_EQ(window->windowTitle(), startup::mainWindowTitle(databasePath(), "Brenvik"));
}

}  // namespace
