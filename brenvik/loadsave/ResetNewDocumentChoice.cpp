/*
 * Returns the new-document page to a state without a choice: the checked type option is released
 * and the three text boxes are emptied.
 */
#include "brenvik/loadsave/ResetNewDocumentChoice.h"

#include "brenvik/newdocument/FormNeuSE.h"

#include <QLineEdit>
#include <QRadioButton>

namespace loadsave {

void ResetNewDocumentChoice(FormNeuSE& page)
{
    for (QRadioButton* option : {page.OptSEPart, page.OptSESheetM, page.OptSEAssemb, page.OptSEDraft, page.OptSEWeld}) {
        if (!option->isChecked())
            continue;
        // An exclusive option cannot be unchecked by itself.
        option->setAutoExclusive(false);
        option->setChecked(false);
        // Restored at once, so that the next choice again unchecks its neighbours.
        option->setAutoExclusive(true);
    }
    for (QLineEdit* box : {page.TxtDateiNameNeu, page.TxtDateiNameNeuKIZ, page.TxtDokuBez})
        box->clear();
}

}  // namespace loadsave
