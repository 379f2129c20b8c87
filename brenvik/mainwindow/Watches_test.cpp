// The two watches of the main window: changes of the document tables and the end of the
// work on documents the user waits for.

#include "brenvik/mainwindow/MainWindowTest.h"
#include "common/settings/ChangeTimeSignal.h"
#include "platform/db/Connection.h"
#include "platform/runtime/Clock.h"
#include "platform/ui/PanelStatusBar.h"

#include <QTimer>

namespace {

class WatchesTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        withDatabase();
        state.WriteDbInterval = 5000;
        state.EventsActive = 0;
        state.CheckInOutOn = 1;
    }

    // Writes the interval and one change time for each key given; a test leaves a key out to have
    // its row missing. The stamps lie in 2004, before the clock time the first test sets.
    void addChangeTimeRows(const QStringList& keys)
    {
        addIniRow("!KV_Ini", "WriteDB", "Zeitinterval", "5000");
        for (const QString& key : keys)
            addIniRow("!KV_Ini", "WriteDB", key, "01.02.2004 10:00:00");
    }
};

// The timer's handler is called directly, so the test does not wait for the 5000 ms interval,
// which panel 1 shows as 5,0 seconds.
TEST_F(WatchesTest, ChangeWrittenByAnotherWorkstationShowsItsDayInTheTablesPanel)
{
    addChangeTimeRows({"PART", "DRAFT", "ASSEMB", "SHEETM", "WELD"});
    MDIBrenvik& main = open();
    EXPECT_EQ(main.StatusBarZustandDB->panelText(1), "Änderung DB (5,0 Sek-Takt):");
    // The first tick meets the stamps that were there before the window opened and must leave the
    // panel empty.
    main.TimerDBUpdate_Timer();
    EXPECT_TRUE(main.StatusBarZustandDB->panelText(3).isEmpty()) << "changes before the start never show";

    // Half a minute before midnight, the added minute moves the stamp to the next day: 23:59:30 on
    // 7 March becomes 00:00:30 on 8 March. The panel shows the day alone, so at noon the minute
    // would go unseen.
    runtime::Clock::set(QDateTime(QDate(2005, 3, 7), QTime(23, 59, 30)));
    // A second connection to the same database file plays the other workstation.
    const db::Connection other = db::Connection::open(databasePath());
    settings::writeChangeTime(other, "ASSEMB");

    main.TimerDBUpdate_Timer();
    EXPECT_EQ(main.StatusBarZustandDB->panelText(7), "08.03.05") << "the stamp is the write time plus a minute";
    // The panels of the four kinds that were not written stay empty.
    for (int panel : {3, 5, 9, 11})
        EXPECT_TRUE(main.StatusBarZustandDB->panelText(panel).isEmpty()) << panel;
    EXPECT_TRUE(main.TimerDBUpdate->isActive());
    EXPECT_TRUE(noFurtherBoxes());
}

// ASSEMB is the key left out, so the question names Baugruppen. With the answer No the timer runs
// on and the next tick asks the same again; Yes stops it.
TEST_F(WatchesTest, MissingChangeTimeRowAsksWhetherTheWatchStops)
{
    addChangeTimeRows({"PART", "DRAFT", "SHEETM", "WELD"});
    MDIBrenvik& main = open();
    const QString question = "Die im Intervall vorgenommene Überprüfung von:\r\n- Änderung Datenbank\r\n"
                             "verursachte einen Fehler bei Baugruppen!\r\n\r\nMögliche Ursache:\r\n"
                             "Falscher oder fehlender Eintrag in der Ini.\r\n\r\n"
                             "Soll die Überprüfung eingestellt werden?\r\n\r\n"
                             "(Die Überprüfung wird nach Neustart des Programms wieder aufgenommen.)\r\n";
    ui.expectBox("Prüfung im Intervall einstellen?", question, ui::Answer::No);
    main.TimerDBUpdate_Timer();
    EXPECT_TRUE(main.TimerDBUpdate->isActive());

    ui.expectBox("Prüfung im Intervall einstellen?", question, ui::Answer::Yes);
    main.TimerDBUpdate_Timer();
    EXPECT_FALSE(main.TimerDBUpdate->isActive());
}

// Just the state's flag is cleared. Each handler has to notice that by itself, stop its own timer
// and show no box.
TEST_F(WatchesTest, WithoutAnOpenDatabaseTheWatchesStopSilently)
{
    MDIBrenvik& main = open();
    state.DatabaseOpen = false;
    main.TimerDBUpdate_Timer();
    main.TimerCheckInOut_Timer();
    EXPECT_FALSE(main.TimerDBUpdate->isActive());
    EXPECT_FALSE(main.TimerCheckInOut->isActive());
    EXPECT_TRUE(noFurtherBoxes());
}

TEST_F(WatchesTest, DeletedCheckOutRowGivesOneNotice)
{
    connection.execute("INSERT INTO CheckInOut (DokuBezNutzer, RevBezNutzer, DateinameNutzer, ADNutzer, "
                       "AnwenderNutzer, RechnerNutzer, filenameNutzer) "
                       "VALUES ('W1', 'A', 'w1.par', 1, 'schulz', 'PC9', '/data/w1.par')");
    // Names the same document as the row above and is set before the window opens, so the
    // check-out timer is expected to run from the start. While the row exists, a tick stays
    // silent.
    state.WatchListInWork[0] = {"W1", "A", "w1.par", "schulz", "PC9", "/data/w1.par", ""};
    MDIBrenvik& main = open();
    ASSERT_TRUE(main.TimerCheckInOut->isActive());
    main.TimerCheckInOut_Timer();
    EXPECT_TRUE(noFurtherBoxes());

    connection.execute("DELETE FROM CheckInOut");
    ui.expectBoxContaining("Ende Bearbeitung", "Die Bearbeitung des Dokuments wurde beendet!");
    main.TimerCheckInOut_Timer();
    // The second tick after the deletion must not repeat the notice: one box in all, and the timer
    // still runs for further documents.
    main.TimerCheckInOut_Timer();
    EXPECT_EQ(ui.boxes().size(), 1);
    EXPECT_TRUE(main.TimerCheckInOut->isActive());
}

}  // namespace
