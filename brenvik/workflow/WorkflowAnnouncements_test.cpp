#include "brenvik/workflow/WorkflowAnnouncements.h"
#include "brenvik/workbench/WorkbenchHooksRecorder.h"

#include "brenvik/workbench/FormDozezazAZ.h"
#include "brenvik/workflow/WorkflowStateTest.h"
#include "testing/database/RowNumberTaken.h"
#include "testing/database/WriteDuringBoxUi.h"

#include <QTimer>
#include <QToolButton>

#include <memory>

namespace {

class WorkflowAnnouncementsTest : public WorkflowStateTest {
protected:
    void SetUp() override
    {
        WorkflowStateTest::SetUp();
        workbench = std::make_unique<FormDozezazAZ>(state);
        recordWorkbenchHookCalls(workbench->hooks);
        state.Workbench = workbench.get();
        workbench->TggBtForward[0]->setChecked(false);
        workbench->TggBtForward[1]->setChecked(true);
    }
    void TearDown() override
    {
        workbench.reset();
        WorkflowStateTest::TearDown();
    }
    void tick() { workflow::TimerWorkflow_Timer(state, *workbench); }
    // The kinds of the rows, in table order.
    QStringList kinds() const
    {
        QStringList result;
        for (const QString& row : rows())
            result << row.section(u' ', 0, 0);
        return result;
    }

    // The ui of the tick, beside which another workstation writes during each box.
    std::unique_ptr<WriteDuringBoxUi> neighbourWriting()
    {
        auto neighbourUi = row_number_taken::neighbourUi(databasePath(), QStringLiteral("Brenvik"));
        state.ui = neighbourUi.get();
        return neighbourUi;
    }
    // A tick over one message of kind to this user (the forwarded ones announced by the
    // workbench's messages).
    row_number_taken::WatchPass pass()
    {
        return {[this](int kind) {
                    connection.execute("DELETE FROM CheckInOut");
                    for (QToolButton* toggle : workbench->TggBtForward)
                        toggle->setChecked(true);
                    addRow(kind, "schulz", "mueller", "/cad/a.par", "alt");
                },
                [this] { tick(); }};
    }

    std::unique_ptr<FormDozezazAZ> workbench;
};

TEST_F(WorkflowAnnouncementsTest, TheTickAnnouncesRequestsAndAnswersToTheirAddressee)
{
    addRow(6, "schulz", "mueller", "/cad/a.par");
    addRow(31, "schulz", "mueller", "/cad/b.par");
    addRow(6, "schulz", "hahn", "/cad/c.par");
    ui.expectBoxContaining(QStringLiteral("Statusänderung auf '2 = Wird geprüft'?"),
                           QStringLiteral("WORKFLOW:   Dokument zur Prüfung"), ui::Answer::Ok);
    ui.expectBoxContaining(QStringLiteral("Statusänderung von '2 = Wird geprüft' auf '3 = Freigeben'?"),
                           QStringLiteral("WORKFLOW:   Dokument freigegeben"), ui::Answer::Yes);
    tick();
    EXPECT_EQ(kinds(), (QStringList{"7", "32", "6"}));
    EXPECT_TRUE(workbench->TimerWorkflow->isActive());
}

TEST_F(WorkflowAnnouncementsTest, CancelAndNoOfTheAnnouncements)
{
    struct Case {
        int kind;
        ui::Answer answer;
        QStringList kindsAfter;
        bool toggleDown;
    };
    const Case cases[] = {{6, ui::Answer::Cancel, {"6"}, false},
                          {11, ui::Answer::Cancel, {"11"}, false},
                          {41, ui::Answer::No, {}, true},
                          {51, ui::Answer::Yes, {"52"}, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        connection.execute(QStringLiteral("DELETE FROM CheckInOut"));
        workbench->TggBtForward[1]->setChecked(true);
        addRow(c.kind, "schulz", "mueller", "/cad/a.par");
        ui.queueAnswer(c.answer);
        tick();
        EXPECT_EQ(kinds(), c.kindsAfter);
        EXPECT_EQ(workbench->TggBtForward[1]->isChecked(), c.toggleDown);
    }
}

TEST_F(WorkflowAnnouncementsTest, AForwardingRenewedWhileItsAnnouncementShowsIsLeftAlone)
{
    auto neighbourUi = neighbourWriting();
    row_number_taken::expectARenewedForwardingLeftAlone(connection, *neighbourUi, pass(),
                                                        QStringLiteral("90 schulz mueller /cad/a.par neu"));
}

TEST_F(WorkflowAnnouncementsTest, AWriteAfterABoxLeavesTheRowThatTookTheShownRowsNumber)
{
    auto neighbourUi = neighbourWriting();
    row_number_taken::expectEveryAnswerLeavesTheRowThatTookTheNumber(connection, *neighbourUi, pass());
}

TEST_F(WorkflowAnnouncementsTest, TheTickRestartsTheTimerOnlyWithAnIntervalAndForwarding)
{
    struct Case {
        int32_t interval;
        int16_t forwardOn;
        bool running;
    };
    const Case cases[] = {{0, 1, false}, {2000, 0, false}, {2000, 1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.interval);
        state.WriteDbInterval = c.interval;
        state.ForwardOn = c.forwardOn;
        tick();
        EXPECT_EQ(workbench->TimerWorkflow->isActive(), c.running);
        EXPECT_EQ(workbench->TimerWorkflow->interval(), c.running ? 2000 : 0);
        workbench->TimerWorkflow->stop();
    }
}

}  // namespace
