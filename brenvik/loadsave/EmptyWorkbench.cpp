/*
 * Detaches the workbench from its document by clearing both records, the flags and the fields that
 * name it. The state is reset first and does not depend on a window; the widgets follow only when
 * one is given. Nothing is saved here, so callers that still need the path must copy it
 * beforehand.
 */
#include "brenvik/loadsave/EmptyWorkbench.h"

#include "brenvik/loadsave/ResetRevisionGrid.h"
#include "brenvik/startup/BrenvikState.h"
#include "brenvik/workbench/FormDozezazAZ.h"
#include "platform/ui/PanelStatusBar.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

namespace loadsave {

void EmptyWorkbench(BrenvikState& state, FormDozezazAZ* workbench)
{
    for (records::DocumentRecord* record : {&state.CurrentDocument, &state.EditedDocument}) {
        record->DocumentSource = 0;
        record->Dateiname.clear();
        record->Folder.clear();
        record->filename.clear();
        records::ClearDocumentRecord(*record);
    }
    // From here on the state says that no document is bound, even when the call comes without a
    // workbench.
    state.NoDocumentBound = true;
    state.WorkbenchTaskPending = false;
    // A null workbench is allowed and ends the work after the state.
    if (!workbench)
        return;
    for (QLineEdit* box : {workbench->TxtDokuBezVorh, workbench->TxtRevBezVorh, workbench->TxtDokuBezNeu,
                           workbench->TxtRevBezNeu, workbench->TxtDateiName, workbench->Txtfilename})
        box->clear();
    workbench->FrmSaveImg[8]->hide();
    // The footer names no file any more.
    workbench->StatusBarDozezazAZ->setPanelText(2, QString());
    workbench->StatusBarDozezazAZ->setPanelText(4, QString());
    workbench->LblKopfStatus[0]->clear();
    workbench->LblKopfStatus[0]->setFrameShape(QFrame::NoFrame);
    ResetRevisionGrid(state, *workbench);
}

}  // namespace loadsave
