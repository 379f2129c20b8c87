#include "tormida/workflow/WorkflowWatch.h"

#include "platform/db/Recordset.h"
#include "platform/db/RowKey.h"
#include "platform/ui/ScriptedUi.h"
#include "testing/database/IniTest.h"
#include "testing/database/RowNumberTaken.h"
#include "testing/database/WriteDuringBoxUi.h"
#include "tormida/startup/TormidaState.h"

#include <QCoreApplication>
#include <QTimer>
#include <QToolButton>

#include <functional>
#include <memory>

namespace {

// A scripted ui that runs a step while each box is shown, as another user's program would.
class BusyNeighbourUi : public ui::ScriptedUi {
public:
    ui::Answer message(const ui::Box& box) override
    {
        if (whileShown)
            whileShown();
        return ScriptedUi::message(box);
    }
    std::function<void()> whileShown;
};

class WorkflowWatchTest : public IniTest {
protected:
    void SetUp() override
    {
        IniTest::SetUp();
        ui.setProgramName(QStringLiteral("Tormida"));
        state.ui = &ui;
        state.UserName = QStringLiteral("mueller");
        state.DbConnection = connection;
        state.DatabaseOpen = true;
        state.WriteDbInterval = 5000;
        for (size_t i = 0; i < 2; ++i) {
            toggles[i].setCheckable(true);
            toggles[i].setChecked(true);
            controls.TggBtForward[i] = &toggles[i];
            controls.LblMsgForward[i] = &lamps[i];
            QObject::connect(&toggles[i], &QToolButton::toggled,
                             [this, i] { workflow::TggBtForward_Click(state, controls, int(i)); });
        }
        controls.TimerWorkflow = &timer;
        controls.loading = [this] { return loading; };
        addRow("mueller", "Nachricht", "Workflow", "Tormida", "1");
        addRow("mueller", "Nachricht", "Weiterleiten", "Tormida", "1");
    }
    void addMessage(int kind, const QString& name)
    {
        connection.execute("INSERT INTO CheckInOut (DokuBezNutzer, RevBezNutzer, DateinameNutzer, ADNutzer, AnwenderNutzer, "
                           "RechnerNutzer, filenameNutzer) VALUES (?, 'A', 'x.par', ?, 'schulz', 'mueller', '/cad/x.par')",
                           {name, kind});
    }
    QStringList kinds()
    {
        db::Recordset rows(connection, "SELECT DokuBezNutzer, ADNutzer FROM CheckInOut ORDER BY " + db::kRowKey, {},
                           db::LockType::ReadOnly);
        QStringList result;
        for (; !rows.eof(); rows.moveNext())
            result << rows["DokuBezNutzer"].text() + '=' + rows["ADNutzer"].text();
        return result;
    }
    QString stored(const QString& word) { return groupRows("Nachricht").filter(word).join(u';'); }
    // The ui of the pass, beside which another workstation writes during each box.
    std::unique_ptr<WriteDuringBoxUi> neighbourWriting()
    {
        auto neighbourUi = row_number_taken::neighbourUi(databasePath(), QStringLiteral("Tormida"));
        state.ui = neighbourUi.get();
        return neighbourUi;
    }
    // A pass of the watch over one message of kind to this user.
    row_number_taken::WatchPass pass()
    {
        return {[this](int kind) {
                    connection.execute("DELETE FROM CheckInOut");
                    for (QToolButton& toggle : toggles)
                        toggle.setChecked(true);
                    addMessage(kind, "A");
                },
                [this] { workflow::TimerWorkflow_Timer(state, controls); }};
    }

    TormidaState state;
    std::array<QToolButton, 2> toggles;
    std::array<QToolButton, 2> lamps;
    QTimer timer;
    bool loading = true;
    workflow::WorkflowControls controls;
};

TEST_F(WorkflowWatchTest, ReviewRequestsOneByOneAndCancelStopsThePass)
{
    for (const char* name : {"A", "B", "C"})
        addMessage(6, name);
    addMessage(11, "D");
    for (int box = 0; box < 3; ++box)
        ui.expectBoxContaining("Statusänderung '2 = Wird geprüft'.", "WORKFLOW:   Dokument zur Prüfung");
    ui.expectBoxContaining("Statusänderung '2 = Wird geprüft' auf '0 = Verfügbar'", "Prüfer:    schulz", ui::Answer::Yes);
    workflow::TimerWorkflow_Timer(state, controls);
    EXPECT_EQ(kinds(), (QStringList{"A=7", "B=7", "C=7", "D=12"}));
    EXPECT_TRUE(timer.isActive());
    workflow::TimerWorkflow_Timer(state, controls);  // nothing left to announce

    connection.execute("DELETE FROM CheckInOut");
    for (const char* name : {"A", "B", "C"})
        addMessage(6, name);
    addMessage(31, "D");
    ui.queueAnswer(ui::Answer::Ok);
    ui.queueAnswer(ui::Answer::Cancel);
    workflow::TimerWorkflow_Timer(state, controls);
    EXPECT_EQ(kinds(), (QStringList{"A=7", "B=6", "C=6", "D=31"}));
    EXPECT_FALSE(toggles[1].isChecked());
    EXPECT_TRUE(stored("Workflow").endsWith("|0"));
}

TEST_F(WorkflowWatchTest, OneAnswerAPassAndItsCancelGivesTheCodeBack)
{
    addMessage(41, "A");
    addMessage(51, "B");
    ui.queueAnswer(ui::Answer::No);
    workflow::TimerWorkflow_Timer(state, controls);
    EXPECT_EQ(kinds(), QStringList{"B=51"});
    ui.expectBoxContaining("Statusänderung '2 = Wird geprüft' auf '5 = Ungültig'", " auf '5 = Ungültig' gesetzt.",
                           ui::Answer::Cancel);
    workflow::TimerWorkflow_Timer(state, controls);
    EXPECT_EQ(kinds(), QStringList{"B=51"});
    EXPECT_FALSE(toggles[1].isChecked());

    addMessage(91, "C");
    ui.expectBoxContaining("Weitergeleitetes Dokument", "Absender:    schulz", ui::Answer::Cancel);
    workflow::TimerWorkflow_Timer(state, controls);
    EXPECT_EQ(kinds(), (QStringList{"B=51", "C=91"}));
    EXPECT_FALSE(toggles[0].isChecked());
    EXPECT_TRUE(stored("Weiterleiten").endsWith("|0"));
}

TEST_F(WorkflowWatchTest, ASwitchRefusesWhileBrenvikGivesTheNotices)
{
    toggles[1].setChecked(false);
    addRow("mueller", "Nachricht", "Workflow", "Brenvik", "1");
    ui.expectBox("Sofort benachrichtigen", "Die sofortige Nachricht zum Workflow wird bereits über Brenvik ausgegeben!");
    toggles[1].setChecked(true);
    EXPECT_FALSE(toggles[1].isChecked());
    EXPECT_TRUE(stored("Workflow").contains("Tormida|0"));

    // After the load a switch waits before it looks.
    loading = false;
    controls.switchWaitMs = 0;
    toggles[0].setChecked(false);
    toggles[0].setChecked(true);
    EXPECT_TRUE(stored("Weiterleiten").endsWith("|0"));
    QCoreApplication::processEvents();
    EXPECT_TRUE(stored("Weiterleiten").endsWith("|1"));
}

TEST_F(WorkflowWatchTest, AnAnswerIsMarkedShownAndItsRowStaysFreeWhileTheBoxWaits)
{
    BusyNeighbourUi neighbourUi;
    neighbourUi.setProgramName(QStringLiteral("Tormida"));
    neighbourUi.setFailureHandler([](const QString& problem) { ADD_FAILURE() << problem.toStdString(); });
    state.ui = &neighbourUi;
    const db::Connection neighbour = db::Connection::open(databasePath(), {.busyTimeoutMs = 50});
    neighbourUi.whileShown = [&neighbour] {
        EXPECT_NO_THROW(neighbour.execute("UPDATE CheckInOut SET RechnerNutzer = 'CAD-9'"));
    };
    const std::pair<int, const char*> cases[] = {{31, "A=32"}, {41, "A=42"}, {51, "A=52"}, {91, "A=92"}};
    for (const auto& [kind, after] : cases) {
        SCOPED_TRACE(kind);
        connection.execute("DELETE FROM CheckInOut");
        addMessage(kind, "A");
        neighbourUi.queueAnswer(ui::Answer::Yes);
        workflow::TimerWorkflow_Timer(state, controls);
        EXPECT_EQ(kinds(), QStringList{after});
    }
    EXPECT_TRUE(neighbourUi.unusedAnswers().isEmpty());
}

TEST_F(WorkflowWatchTest, AForwardingRenewedWhileItsAnnouncementShowsIsLeftAlone)
{
    auto neighbourUi = neighbourWriting();
    row_number_taken::expectARenewedForwardingLeftAlone(connection, *neighbourUi, pass(),
                                                        QStringLiteral("90 schulz mueller /cad/x.par neu"));
}

TEST_F(WorkflowWatchTest, AWriteAfterABoxLeavesTheRowThatTookTheShownRowsNumber)
{
    auto neighbourUi = neighbourWriting();
    row_number_taken::expectEveryAnswerLeavesTheRowThatTookTheNumber(connection, *neighbourUi, pass());
}

TEST_F(WorkflowWatchTest, ASwitchWaitingForTheLockLeavesTheRowThatTookItsNumber)
{
    row_number_taken::expectTheIniRowThatTookTheNumberLeftAlone(connection, [this](const db::Connection& own) {
        state.DbConnection = own;
        toggles[0].setChecked(false);
    });
    state.DbConnection = connection;
    EXPECT_EQ(stored("Weiterleiten"), "");
    EXPECT_EQ(stored("Workflow"), "mueller|Workflow|Tormida|1");
}

}  // namespace
