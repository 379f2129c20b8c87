#include "brenvik/workflow/WorkflowAnnouncements.h"
#include "brenvik/workbench/WorkbenchHooksRecorder.h"

#include "brenvik/workbench/FormDozezazAZ.h"
#include "brenvik/workflow/WorkflowStateTest.h"
#include "testing/database/RowNumberTaken.h"
#include "testing/database/WriteDuringBoxUi.h"

#include <QTimer>
#include <QToolButton>

#include <functional>
#include <iterator>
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

    // A ui beside which another workstation runs write during each box.
    std::unique_ptr<WriteDuringBoxUi> neighbourWriting(std::function<void(const db::Connection&)> write)
    {
        auto neighbourUi = std::make_unique<WriteDuringBoxUi>(databasePath());
        neighbourUi->setProgramName(QStringLiteral("Brenvik"));
        neighbourUi->setFailureHandler([](const QString& problem) { ADD_FAILURE() << problem.toStdString(); });
        neighbourUi->write = std::move(write);
        state.ui = neighbourUi.get();
        return neighbourUi;
    }
    void switchBothOn()
    {
        for (QToolButton* toggle : workbench->TggBtForward)
            toggle->setChecked(true);
    }

    std::unique_ptr<FormDozezazAZ> workbench;
};

// Every answer that writes after its box (forwardings announced by the workbench's
// messages), and Yes, which writes nothing.
struct AnswerCase {
    int kind;
    ui::Answer answer;
};
const AnswerCase kEveryAnswer[] = {{6, ui::Answer::Ok},  {31, ui::Answer::Yes}, {31, ui::Answer::No},
                                   {31, ui::Answer::Cancel}, {91, ui::Answer::Yes}, {91, ui::Answer::No},
                                   {91, ui::Answer::Cancel}};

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
    // The sender forwards the file again: the row is renewed in place, prepared, with a new comment.
    auto neighbourUi = neighbourWriting([](const db::Connection& other) {
        other.execute("UPDATE CheckInOut SET ADNutzer = 90, KommentarNutzer = 'neu'");
    });
    for (const ui::Answer answer : {ui::Answer::Yes, ui::Answer::No, ui::Answer::Cancel}) {
        SCOPED_TRACE(int(answer));
        connection.execute("DELETE FROM CheckInOut");
        switchBothOn();
        addRow(91, "schulz", "mueller", "/cad/a.par", "alt");
        neighbourUi->queueAnswer(answer);
        tick();
        EXPECT_EQ(rows(), QStringList{"90 schulz mueller /cad/a.par neu"});
    }
    EXPECT_EQ(neighbourUi->writes, QList<bool>(3, true));
}

TEST_F(WorkflowAnnouncementsTest, AWriteAfterABoxLeavesTheRowThatTookTheShownRowsNumber)
{
    using row_number_taken::CheckInOutForm;
    qint64 shown = 0;
    qint64 taken = 0;
    auto neighbourUi = neighbourWriting([&taken](const db::Connection& other) {
        taken = row_number_taken::replaceLastRow(other);
    });
    for (const CheckInOutForm form : {CheckInOutForm::KeptNumbers, CheckInOutForm::ReusedNumbers}) {
        row_number_taken::useForm(connection, form);
        for (const AnswerCase& c : kEveryAnswer) {
            SCOPED_TRACE(std::string(row_number_taken::nameOf(form)) + " kind " + std::to_string(c.kind) + " answer "
                         + std::to_string(int(c.answer)));
            connection.execute("DELETE FROM CheckInOut");
            switchBothOn();
            addRow(c.kind, "schulz", "mueller", "/cad/a.par");
            shown = connection.firstRow("SELECT max(rowid) FROM CheckInOut")->at(0).toLongLong();
            neighbourUi->queueAnswer(c.answer);
            tick();
            EXPECT_EQ(rows(), QStringList{row_number_taken::kOtherUsersRow});
            EXPECT_EQ(taken == shown, form == CheckInOutForm::ReusedNumbers);
        }
    }
    EXPECT_EQ(neighbourUi->writes, QList<bool>(2 * std::size(kEveryAnswer), true));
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
