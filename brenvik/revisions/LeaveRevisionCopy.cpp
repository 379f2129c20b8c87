#include "brenvik/revisions/LeaveRevisionCopy.h"

#include "brenvik/records/DocumentDeletes.h"
#include "brenvik/startup/BrenvikState.h"
#include "brenvik/workbench/FormDozezazAZ.h"
#include "platform/ui/ToolBar.h"

#include <QLineEdit>

namespace revisions {

namespace leaverevisioncopy {

constexpr int kRevisionButton = 7;  // ToolbarBestandTop
constexpr int kCopyButton = 9;

}  // namespace leaverevisioncopy

void LeaveRevisionOrCopy(BrenvikState& state, FormDozezazAZ& workbench, bool revision)
{
    if (!revision && state.AssistantReserved) {
        if (!state.ReservedDokuBez.isEmpty())
            records::DeleteReservation(state, state.ReservedTable, state.ReservedDokuBez,
                                       state.ReservedRevBez.isEmpty() ? state.RevNullBez : state.ReservedRevBez);
        state.AssistantReserved = false;
    }
    state.EntriesChanged = false;
    for (records::DocumentRecord* record : {&state.CurrentDocument, &state.EditedDocument}) {
        record->DokuBez = workbench.TxtDokuBezVorh->text();
        record->RevBez = workbench.TxtRevBezVorh->text();
    }
    state.CurrentDocument.Dateiname = workbench.TxtDateiName->text();
    if (revision) {
        for (QLineEdit* box : {workbench.TxtDokuBezNewRev, workbench.TxtRevBezNewRev, workbench.TxtDateinameNewRev,
                               workbench.TxtAenderung})
            box->clear();
        state.EditedDocument.Aenderung.clear();
    } else {
        for (QLineEdit* box : {workbench.TxtDokuBezCopy, workbench.TxtRevBezCopy, workbench.TxtDateinameCopy,
                               workbench.TxtDokuBezCopyAssis, workbench.TxtRevBezCopyAssis,
                               workbench.TxtDateinameCopyAssis})
            box->clear();
    }
    state.TaskRunning = false;
    const int button = revision ? leaverevisioncopy::kRevisionButton : leaverevisioncopy::kCopyButton;
    workbench.ToolbarBestandTop->setStyle(button, ui::ButtonStyle::Default);
    workbench.ToolbarBestandTop->setValue(button, false);
    workbench.ShowTaskFrame(QStringLiteral("InfoBestand"));
}

}  // namespace revisions
