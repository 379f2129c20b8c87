/*
 * Connects Brenvik's state to the shared workflow procedures. creatorContext packs the state into
 * a Context, and the two procedures below build a fresh one per call and hand it on.
 */
#include "brenvik/workflow/CreatorWorkflow.h"

#include "brenvik/records/DocumentLookups.h"
#include "brenvik/startup/BrenvikState.h"
#include "brenvik/workbench/FormDozezazAZ.h"
#include "common/workflow/CheckInOutRows.h"
#include "common/workflow/ReconcileCheckOuts.h"

#include <QRadioButton>

namespace workflow {

Context creatorContext(BrenvikState& state)
{
    Context context;
    context.program = Program::Creator;
    context.ui = state.ui;
    context.mainWindow = state.MainWindow;
    context.connection = state.DbConnection;
    context.userName = state.UserName;
    context.computerName = state.ComputerName;
    context.checkInOutOn = state.CheckInOutOn;
    // A pointer and not a copy: comments changed through the context land in the state itself.
    context.messageComment = &state.MessageComment;
    context.mounts = state.mounts;
    // The two functions below keep this pointer, so the context must not outlive the state.
    BrenvikState* s = &state;
    context.findDocumentByFileName = [s](const QString& table, const QString& path, QString& dokuBez,
                                         QString& revBez) {
        QString dateiname;
        return records::FindDocumentByFileName(*s, table, path, dokuBez, revBez, dateiname);
    };
    context.reselectLoadedStatus = [s] {
        const int status = s->CurrentDocument.Status;
        // There are options for 0 to 5; with any other status, such as -1, the options stay as
        // they are.
        if (!s->Workbench || status < 0 || status > 5)
            return;
        // setChecked() signals the change at once, so the guard has to be up before it and down
        // after it.
        s->StatusOptionGuard = true;
        s->Workbench->OpStatusBestand[static_cast<size_t>(status)]->setChecked(true);
        s->StatusOptionGuard = false;
    };
    return context;
}

void ReconcileCheckOuts(BrenvikState& state, const QString& mode)
{
    // The Context argument selects the shared overload, so this is no call to itself.
    ReconcileCheckOuts(creatorContext(state), state.SEApplication.get(), mode);
}

void DeleteInReviewEntriesOfMachine(BrenvikState& state)
{
    DeleteInReviewEntriesOfMachine(creatorContext(state));
}

}  // namespace workflow
