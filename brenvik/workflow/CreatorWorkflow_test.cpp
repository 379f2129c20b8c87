/*
 * Checks the creator's context by running the shared row procedures through it. One test
 * reconciles stored rows with documents open in a simulated CAD session, the other follows a
 * changed status option back to the loaded document's status.
 */
#include "brenvik/workflow/CreatorWorkflow.h"
#include "brenvik/workbench/WorkbenchHooksRecorder.h"

#include "brenvik/workbench/FormDozezazAZ.h"
#include "brenvik/workflow/WorkflowStateTest.h"
#include "common/workflow/RenamingSessionTest.h"
#include "common/workflow/ReviewRows.h"
#include "platform/cad/Document.h"
#include "platform/cad/SampleDocuments.h"
#include "platform/cad/Session.h"
#include "platform/cad/SessionConnector.h"

#include <QRadioButton>

#include <memory>

namespace {

using CreatorWorkflowTest = WorkflowStateTest;

TEST_F(CreatorWorkflowTest, TheStartMatchesADocumentOpenUnderItsNetworkNameWithItsLocalRow)
{
    const cad::SampleSet samples = cad::writeSampleDocuments(rootPath("Muster"), 0);
    const QString share = "//kelvana/cad";
    // The mount line ties the share to the samples folder, so a path on the share and its local
    // path can be matched as the same file.
    state.mounts = [&] { return os::MountTable::fromText(share + " " + samples.folder + " cifs rw 0 0\n"); };
    // The session reports Passfeder.par under its network name and the other document under its
    // local one.
    auto session = std::make_shared<workflow_test::RenamingSession>([&](const QString& fullName) {
        return fullName.endsWith("Passfeder.par") ? share + "/Passfeder.par" : fullName;
    });
    cad::SessionConnector connector;
    connector.setRunning(session);
    session->open(samples.folder + "/Passfeder.par");
    session->open(samples.folder + "/Sicherungsring.par");
    state.SEApplication = connector.attachRunning();
    // Passfeder.par is open and has a row already, zu.par has a row but is not open, and
    // Sicherungsring.par is open without one. The expected result keeps the first, drops the
    // second and adds the third.
    addRow(1, "mueller", "PC7", samples.folder + "/Passfeder.par");
    addRow(1, "mueller", "PC7", "/cad/zu.par");
    addRow(3, "mueller", "PC7", "/cad/gesehen.par");
    addRow(3, "schulz", "PC7", "/cad/gesehen.par");

    workflow::ReconcileCheckOuts(state, "IN");
    workflow::DeleteInReviewEntriesOfMachine(state);
    EXPECT_EQ(rows(), (QStringList{"1 mueller PC7 " + samples.folder + "/Passfeder.par ",
                                   "1 mueller PC7 " + samples.folder + "/Sicherungsring.par "}));

    // One of the two open documents is closed, so one row remains on leaving.
    session->document(2)->close();
    workflow::ReconcileCheckOuts(state, "OUT");
    EXPECT_EQ(rows().size(), 1);
}

TEST_F(CreatorWorkflowTest, TwoRequestsPutTheStatusOptionsBackUnderTheGuard)
{
    FormDozezazAZ workbench(state);
    recordWorkbenchHookCalls(workbench.hooks);
    state.Workbench = &workbench;
    state.CurrentDocument.Status = 1;
    // The choice must differ from the loaded status 1; otherwise option 1 would already be checked
    // and give no signal.
    workbench.OpStatusBestand[2]->setChecked(true);
    bool guarded = false;
    // The guard is down again when the call returns, so its state is caught in the signal, while
    // the option is being set.
    QObject::connect(workbench.OpStatusBestand[1], &QRadioButton::toggled,
                     [&](bool on) { guarded = on && state.StatusOptionGuard; });
    // Two requests for the same file from different senders: one box tells of them, the result is
    // 9 and both rows are gone.
    addRow(6, "schulz", "mueller", "/cad/a.par");
    addRow(6, "schulz", "meier", "/cad/a.par");
    ui.queueAnswer(ui::Answer::Ok);
    QString reviewer, sender;
    EXPECT_EQ(workflow::ReadReviewKind(workflow::creatorContext(state), "/cad/a.par", reviewer, sender), 9);
    EXPECT_TRUE(workbench.OpStatusBestand[1]->isChecked());
    EXPECT_TRUE(guarded);
    EXPECT_FALSE(state.StatusOptionGuard);
    EXPECT_TRUE(rows().isEmpty());
    state.Workbench = nullptr;
}

}  // namespace
