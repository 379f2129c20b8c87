// The workbench's deletion of its document's row: a deleted document stays on the
// workbench as a new entry under its key.

#include "brenvik/workbench/FormDozezazAZ.h"

#include "brenvik/records/DeleteDocumentRecord.h"
#include "brenvik/startup/BrenvikState.h"

#include <QCheckBox>
#include <QLineEdit>

void FormDozezazAZ::DeleteDocumentRecord()
{
    if (records::DeleteDocumentRecord(state_) != records::DeleteOutcome::Deleted)
        return;
    TxtDokuBezNeu->setText(state_.CurrentDocument.DokuBez);
    TxtRevBezNeu->setText(state_.CurrentDocument.RevBez);
    TxtDokuBezNeu->raise();
    TxtRevBezNeu->raise();
    state_.DocumentInDatabase = false;
    ChDokuEqualDatei->setChecked(false);
    ChDokuEqualDatei->setEnabled(true);
}
