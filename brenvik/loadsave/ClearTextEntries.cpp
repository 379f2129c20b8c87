/*
 * Empties the workbench's entry boxes group by group and sets the status choice back to its first
 * option. Only the widgets are cleared here; the document records keep their values.
 */
#include "brenvik/loadsave/ClearTextEntries.h"

#include "brenvik/attributes/AttributeRegisters.h"
#include "brenvik/startup/BrenvikState.h"
#include "brenvik/workbench/FormDozezazAZ.h"

#include <QLineEdit>
#include <QRadioButton>

namespace loadsave {

void ClearTextEntries(BrenvikState& state, FormDozezazAZ& workbench)
{
    for (QLineEdit* box : {workbench.TxtDokuBezNeu, workbench.TxtRevBezNeu, workbench.TxtDokuBezVorh,
                           workbench.TxtRevBezVorh})
        box->clear();
    // The flag is up only while the option is set, so that the handler can tell this from a user's
    // choice.
    state.StatusOptionLoading = true;
    workbench.OpStatusBestand[0]->setChecked(true);
    state.StatusOptionLoading = false;
    for (QLineEdit* box : workbench.TxtEigenSE)
        box->clear();
    workbench.TxtStich->clear();
    workbench.TxtKomm->clear();
    for (const auto& boxes : {workbench.TxtMerkA_G5, workbench.TxtHW, workbench.TxtDimName})
        for (QLineEdit* box : boxes)
            box->clear();
    // Without registers for this workbench there are no name lists to clear, and the step is
    // skipped.
    if (attributes::AttributeRegisters* registers = attributes::AttributeRegisters::of(workbench))
        registers->clearNameListTexts();
}

}  // namespace loadsave
