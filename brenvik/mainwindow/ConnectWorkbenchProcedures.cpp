/*
 * Wires the workbench page to the subsystems that do its work. Simple hooks become lambdas that
 * pass on the shared state and the page, while larger areas such as the toolbar, messages and mail
 * attach themselves through their own connect functions. The viewer and the report window are
 * created on demand and delete themselves when closed, so this code keeps at most a guarded
 * pointer to them.
 */
#include "brenvik/mainwindow/ConnectWorkbenchProcedures.h"

#include "brenvik/attributes/AttributeRegisters.h"
#include "brenvik/fileprops/CollectFormProperties.h"
#include "brenvik/fileprops/CustomRewrite.h"
#include "brenvik/fileprops/StampWriters.h"
#include "brenvik/loadsave/ActionToolbar.h"
#include "brenvik/loadsave/AddLastUsedDocument.h"
#include "brenvik/loadsave/LeaveExistingDocument.h"
#include "brenvik/loadsave/NameAreaHandlers.h"
#include "brenvik/loadsave/ReadActiveDocument.h"
#include "brenvik/loadsave/SaveBeforeChange.h"
#include "brenvik/loadsave/StatusChange.h"
#include "brenvik/mail/ConnectMailDispatch.h"
#include "brenvik/mainwindow/CompanionWindows.h"
#include "brenvik/ordermanager/ConnectOrderManager.h"
#include "brenvik/bom/frmReportBOM.h"
#include "brenvik/bomoutput/BomTaskMenus.h"
#include "brenvik/revisions/CreateBom.h"
#include "brenvik/revisions/DocumentDeletion.h"
#include "brenvik/revisions/PartReplacement.h"
#include "brenvik/revisions/RevisionCopyFrames.h"
#include "brenvik/startup/BrenvikState.h"
#include "brenvik/titleblock/ModelTakeOver.h"
#include "brenvik/workbench/ActiveDocumentGuard.h"
#include "brenvik/workbench/FormDozezazAZ.h"
#include "brenvik/workbench/frmSmartView.h"
#include "brenvik/workflow/CreatorWorkflow.h"
#include "brenvik/workflow/Favourites.h"
#include "brenvik/workflow/InUseNotices.h"
#include "brenvik/workflow/Messages.h"
#include "brenvik/workflow/WorkflowAnnouncements.h"
#include "common/workflow/CheckInOutRows.h"

#include <QCheckBox>
#include <QPointer>

#include <memory>

namespace mainwindow {

// The hooks store plain pointers to both arguments, so state and workbench must live as long as
// any hook can still be called.
void connectWorkbenchProcedures(BrenvikState& state, FormDozezazAZ& workbench)
{
    BrenvikState* s = &state;
    FormDozezazAZ* w = &workbench;
    workbench.hooks.ReadActiveDocument = [s, w] { loadsave::ReadActiveDocument(*s, *w); };
    workbench.hooks.ReadDocumentFile = [s, w] { loadsave::ReadDocumentFile(*s, *w); };
    workbench.hooks.AddLastUsedDocument = [s, w](const QString& path) { loadsave::AddLastUsedDocument(*s, *w, path); };
    workbench.hooks.CheckActiveDocumentMatches = [s, w] { return workbench::CheckActiveDocumentMatches(*s, *w); };
    // The form's values are collected before the custom properties are read into EditedDocument.
    // The result of the collection is dropped here, whereas the CollectFormProperties hook below
    // returns it to its caller.
    workbench.hooks.CollectEditedDocument = [s] {
        fileprops::CollectFormProperties(*s);
        fileprops::ReadCustomRecordset(*s, s->EditedDocument);
    };
    workbench.hooks.LeaveExistingDocument = [s, w] { loadsave::LeaveExistingDocument(*s, *w); };
    workbench.hooks.CloseCompanionWindows = [] { CloseCompanionWindows(); };
    workbench.hooks.CheckDocNameAndRevision = [s, w] { return loadsave::CheckDocNameAndRevision(*s, *w); };
    workbench.hooks.CollectFormProperties = [s] { return fileprops::CollectFormProperties(*s); };
    // The registers may be absent from the page; the last argument is then false. Otherwise it
    // follows the check box as it stands at the moment of the call.
    workbench.hooks.GetModelData = [s, w](int mode) {
        attributes::AttributeRegisters* registers = attributes::AttributeRegisters::of(*w);
        return titleblock::GetModelData(*s, *w, mode, registers && registers->ChBenutzDefWert->isChecked());
    };
    workbench.hooks.AddZusDokuToFile = [s](const QString& filePath, const QString& documentPath) {
        fileprops::AddZusDokuToFile(*s, filePath, documentPath);
    };
    // One viewer window at a time; open() brings a loaded one to the front.
    auto viewer = std::make_shared<QPointer<frmSmartView>>();
    // The QPointer turns null once the closed viewer is destroyed, so a later call builds a new
    // one instead of using a dead pointer. It sits in a shared_ptr because copying a std::function
    // copies its captures: all copies of the hook must see the same viewer.
    workbench.hooks.ShowSmartView = [s, viewer] {
        if (!*viewer) {
            frmSmartView::Services services;
            // The creator context is built from the state on each call, so the viewer's services
            // work with the values current at that time, not those from when the viewer was
            // created.
            services.RegisterInReview = [s](const QString& d, const QString& r, const QString& n, const QString& f) {
                workflow::RegisterInReview(workflow::creatorContext(*s), d, r, n, f);
            };
            services.DeleteInReviewEntry = [s](const QString& f) {
                return workflow::DeleteInReviewEntry(workflow::creatorContext(*s), f);
            };
            services.MessageUserWork = [s](const QString& f) {
                // A fresh local for each call, so every notice starts from Show and nothing
                // carries over from an earlier one.
                workflow::WorkNotice mode = workflow::WorkNotice::Show;
                return workflow::MessageUserWork(*s, mode, f);
            };
            *viewer = new frmSmartView(*s, services);
            (*viewer)->setAttribute(Qt::WA_DeleteOnClose);
        }
        (*viewer)->open();
    };
    loadsave::connectActionToolbar(state, workbench);
    loadsave::connectStatusOptions(state, workbench);
    loadsave::connectNameArea(state, workbench);
    workflow::connectFavourites(state, workbench);
    workflow::connectMessages(state, workbench);
    workflow::connectWorkflowTimer(state, workbench);
    revisions::connectPartReplacement(state, workbench);
    ordermanager::connectOrderManager(state, workbench);
    revisions::connectDocumentDeletion(state, workbench);
    // Handed over as a factory: a report window comes into being only when the callee invokes it,
    // and each call yields a separate window.
    revisions::connectCreateBom(state, workbench, [s] { return makeReportWindow(*s); });
    revisions::connectRevisionCopy(state, workbench);
    maildispatch::connectMailDispatch(state, workbench);
}

// The caller gets a plain pointer to a window that frees itself, so it must neither delete the
// report after closing it nor use the pointer from then on. The outputs are connected before the
// window is handed out.
frmReportBOM* makeReportWindow(BrenvikState& state)
{
    auto* report = new frmReportBOM(state);
    report->setAttribute(Qt::WA_DeleteOnClose);
    bomoutput::connectBomOutputs(state, *report);
    return report;
}

}  // namespace mainwindow
