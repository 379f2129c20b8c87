/*
 * Switches the workbench's data controls between locked and editable in one pass. Text boxes
 * mostly become read-only, while lists, options, check boxes and buttons are disabled. Locking
 * needs no revision data; unlocking reads the revision recordset at the end.
 */
#include "brenvik/loadsave/WriteProtection.h"

#include "brenvik/startup/BrenvikState.h"
#include "brenvik/workbench/FormDozezazAZ.h"
#include "common/startup/Failure.h"
#include "platform/db/Recordset.h"
#include "platform/runtime/Error.h"
#include "platform/ui/Ui.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace loadsave {

namespace writeprotection {

const QString kWorkbenchErrorTitle = QStringLiteral("DA-Zada: Fehler");

}  // namespace writeprotection

void ApplyWriteProtection(BrenvikState& state, FormDozezazAZ& workbench, bool protect)
{
    try {
        for (QLineEdit* box : workbench.TxtEigenSE)
            box->setReadOnly(protect);
        workbench.TxtStich->setReadOnly(protect);
        workbench.TxtKomm->setReadOnly(protect);
        for (QLineEdit* box : workbench.TxtHW) {
            // Read-only text can still be selected and copied, and for these boxes the missing
            // frame marks the lock.
            box->setReadOnly(protect);
            box->setFrame(!protect);
        }
        for (QLineEdit* box : workbench.TxtDimName)
            box->setEnabled(!protect);
        for (QComboBox* list : workbench.DataComboEigen)
            list->setEnabled(!protect);
        // The casts give the list one element type; the pointers are of different classes and
        // could not be deduced together.
        for (QWidget* control : {static_cast<QWidget*>(workbench.CmRevisionenVomTeil),
                                 static_cast<QWidget*>(workbench.ChOnlyMaterial),
                                 static_cast<QWidget*>(workbench.ChAlleDaten)})
            control->setEnabled(!protect);
        for (QRadioButton* option : workbench.OpStatusBestand)
            option->setEnabled(!protect);
        // Returns before the recordset is looked at, so protecting works without one.
        if (protect) {
            workbench.CmEditChange->setEnabled(false);
            workbench.LabelDoku[68]->setEnabled(false);
            return;
        }
        // By this point the other controls are already unlocked, and they stay so when the error
        // is reported.
        if (!state.RevisionRecordset)
            throw runtime::Error(91, QStringLiteral("Brenvik"),
                                 QStringLiteral("Objektvariable oder With-Blockvariable nicht festgelegt"));
        const db::Recordset& revisions = *state.RevisionRecordset;
        // Both ends at once means an empty recordset. The button and label then keep the state
        // they had.
        if (!(revisions.bof() && revisions.eof())) {
            workbench.CmEditChange->setEnabled(true);
            workbench.LabelDoku[68]->setEnabled(true);
        }
    } catch (const std::exception& caught) {
        startup::reportFailure(*state.ui, state.MainWindow, writeprotection::kWorkbenchErrorTitle,
                               QStringLiteral("Fehler beim bearbeiten 'Schreibschutz'"), caught);
    }
}

}  // namespace loadsave
