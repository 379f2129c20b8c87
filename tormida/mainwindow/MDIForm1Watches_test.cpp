#include "tormida/mainwindow/MDIForm1.h"
#include "tormida/mainwindow/MainWindowTestHooks.h"

#include "platform/runtime/Clock.h"
#include "platform/runtime/DateText.h"
#include "platform/ui/PanelStatusBar.h"
#include "tormida/mainwindow/MainWindowTest.h"

#include <QTimer>

namespace {

const QString kQuestionTitle = QStringLiteral("Prüfung im Intervall");

class WatchesTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        runtime::Clock::set(QDateTime(QDate(2026, 3, 2), QTime(9, 15, 30)));
        openDatabase();
        state.WriteDbInterval = 5000;
        addRow("!KV_Ini", "WriteDB", "Zeitinterval", "5000");
        for (const char* word : {"PART", "DRAFT", "ASSEMB", "SHEETM", "WELD"})
            addRow("!KV_Ini", "WriteDB", word, runtime::generalDateText(loaded()));
        for (QDateTime& time : state.NextCheckTimes)
            time = loaded().addSecs(60);
    }
    void TearDown() override
    {
        runtime::Clock::reset();
        MainWindowTest::TearDown();
    }

    static QDateTime loaded() { return QDateTime(QDate(2026, 3, 2), QTime(9, 0, 0)); }

    void setChangeTime(const QString& word, const QDateTime& time)
    {
        connection.execute("UPDATE Ini SET Feld4 = ? WHERE Feld2 = 'WriteDB' AND Feld3 = ?",
                           {runtime::generalDateText(time), word});
    }
};

TEST_F(WatchesTest, ALaterChangeTimeMarksTheTableAndShowsTheDate)
{
    MDIForm1 window(state);
    recordHookCalls(window.hooks);
    window.load();
    state.TypeMode = {2, 2, 2, 3, 0, 0, 0, 0};
    setChangeTime("PART", loaded().addSecs(61));
    setChangeTime("DRAFT", loaded().addSecs(60));
    window.TimerDBUpdate_Timer();
    EXPECT_EQ(state.TypeMode[0], 4);
    EXPECT_EQ(window.StatusBarUpdate->panelText(3), runtime::generalDateText(loaded().addSecs(61)));
    EXPECT_EQ(state.TypeMode[3], 3) << "a change in the same second is no change";
    EXPECT_EQ(window.StatusBarUpdate->panelText(9), "");
    EXPECT_TRUE(window.TimerDBUpdate->isActive());
    EXPECT_TRUE(noFurtherBoxes());
}

TEST_F(WatchesTest, ATableNotLoadedIsSkippedAndFewerThanFiveRowsAsk)
{
    MDIForm1 window(state);
    recordHookCalls(window.hooks);
    window.load();
    connection.execute("DELETE FROM Ini WHERE Feld3 IN ('WELD', 'DRAFT')");
    state.TypeMode = {0, 0, 0, 0, 0, 0, 0, 0};
    window.TimerDBUpdate_Timer();
    EXPECT_TRUE(noFurtherBoxes()) << "no table is loaded, none is read";
    EXPECT_TRUE(window.TimerDBUpdate->isActive());

    state.TypeMode[1] = 2;  // Blechteile
    ui.queueAnswer(ui::Answer::Yes);
    window.TimerDBUpdate_Timer();
    EXPECT_TRUE(boxShownContaining(kQuestionTitle, "verursachte einen Fehler bei Blechteile!\r\n"));
    EXPECT_TRUE(ui.boxes().constLast().text.endsWith(
        "(Die Überprüfung wird nach Neustart des Programms wieder aufgenommen.)\r\n"));
    EXPECT_FALSE(window.TimerDBUpdate->isActive()) << "Yes leaves the watch off";

    ui.queueAnswer(ui::Answer::No);
    window.TimerDBUpdate_Timer();
    EXPECT_TRUE(boxShownContaining(kQuestionTitle, "Blechteile"));
    EXPECT_TRUE(window.TimerDBUpdate->isActive()) << "No goes on";
}

TEST_F(WatchesTest, WithoutDatabaseATickLeavesItsTimerOff)
{
    MDIForm1 window(state);
    recordHookCalls(window.hooks);
    window.load();
    state.DatabaseOpen = false;
    window.TimerDBUpdate_Timer();
    window.TimerCheckInOut_Timer();
    EXPECT_FALSE(window.TimerDBUpdate->isActive());
    EXPECT_FALSE(window.TimerCheckInOut->isActive());
}

TEST_F(WatchesTest, TheCheckInOutWatchTellsTheEndOfWorkWithTheFindersLabels)
{
    state.CheckInOutOn = 1;
    MDIForm1 window(state);
    recordHookCalls(window.hooks);
    window.load();
    state.WatchListInWork[0] = {"Welle", "A", "welle.par", "schulz", "KONSTRUKTION-02", "/daten/welle.par", ""};
    ui.queueAnswer(ui::Answer::Ok);
    window.TimerCheckInOut_Timer();
    EXPECT_TRUE(boxShownContaining("Ende Bearbeitung", "Dokumentname:   Welle\r\nRevision:              A\r\n"));
    EXPECT_TRUE(state.WatchListInWork[0][5].isEmpty());
    EXPECT_TRUE(window.TimerCheckInOut->isActive());

    connection.execute("DROP TABLE CheckInOut");
    state.WatchListInWork[0][5] = "/daten/welle.par";
    ui.queueAnswer(ui::Answer::Yes);
    window.TimerCheckInOut_Timer();
    EXPECT_TRUE(boxShownContaining(kQuestionTitle, "- Beendigung 'In Arbeit'"));
    EXPECT_FALSE(window.TimerCheckInOut->isActive());
}

}  // namespace
