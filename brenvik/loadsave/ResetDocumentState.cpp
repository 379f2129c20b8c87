/*
 * Puts the document flags back to false in one pass, leaves the marks of the value lists to
 * resetListFlags and makes ChDokuEqualDatei available again, which ShowNewDocument disables.
 */
#include "brenvik/loadsave/ResetDocumentState.h"

#include "brenvik/attributes/AttributeRegisters.h"
#include "brenvik/startup/BrenvikState.h"
#include "brenvik/workbench/FormDozezazAZ.h"

#include <QCheckBox>

namespace loadsave {

void ResetDocumentState(BrenvikState& state, FormDozezazAZ& workbench)
{
    // The list holds addresses, so the assignment reaches the members themselves.
    // AssistantReserved is merely cleared here; ReleaseReservation returns at once afterwards, so
    // reserved rows have to be given back before this call.
    for (bool* flag : {&state.SmartViewOpen, &state.NewDocTaskPending, &state.WorkbenchTaskPending,
                       &state.AssistantAllowed, &state.TaskRunning, &state.AssistantHandOver,
                       &state.AssistantReserved, &state.DocumentInDatabase,
                       &state.CurrentReadOnly, &state.HeldByOtherUser, &state.CustomPropsChanged,
                       &state.StatusWriteInProgress, &state.SavingRevisionOrCopy, &state.StatusOptionLoading,
                       &state.BenutzDefReading, &state.BenutzDefDeleting, &state.CustomPropsBusy,
                       &state.ZusDokuListBusy, &state.TemplatePreviewOpen})
        *flag = false;
    attributes::resetListFlags(state);
    workbench.ChDokuEqualDatei->setChecked(false);
    workbench.ChDokuEqualDatei->setEnabled(true);
}

}  // namespace loadsave
