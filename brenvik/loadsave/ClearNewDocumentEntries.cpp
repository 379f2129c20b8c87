/*
 * Resets the new-document page and the state flags that go with it in one pass. The reservation is
 * released first, then names, template, folder choice and hand-over flags are cleared, and the
 * type options are deselected and enabled. The focus then goes to the file name box of whichever
 * page frame is visible, and the pending mark of the task falls last.
 */
#include "brenvik/loadsave/ClearNewDocumentEntries.h"

#include "brenvik/loadsave/ReleaseReservation.h"
#include "brenvik/newdocument/FormNeuSE.h"
#include "brenvik/startup/BrenvikState.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>

namespace loadsave {

namespace clearnewdocumententries {

constexpr int kCreatePicture = 8;

}  // namespace clearnewdocumententries

void ClearNewDocumentEntries(BrenvikState& state, FormNeuSE& page)
{
    ReleaseReservation(state);
    state.AssistantHandOver = false;
    for (QGroupBox* frame : page.FrameSENew)
        frame->setTitle(QString());
    state.NewDocType = 0;
    state.NewFilePath.clear();
    for (QLineEdit* box : {page.TxtDokuBez, page.TxtRevBez, page.TxtDateiNameNeu, page.TxtDateiNameNeuKIZ,
                           page.TxtDokuBezAssis, page.TxtRevBezAssis, page.TxtDateinameAssis, page.TxtDateinameAssisKIZ})
        box->clear();
    page.FrmZeichnRevNeu->hide();
    // The entry boxes lie over the assistant's read-only fields at the same places.
    for (QLineEdit* box : {page.TxtDokuBez, page.TxtRevBez, page.TxtDateiNameNeu, page.TxtDateiNameNeuKIZ})
        box->raise();
    // What the type options and the templates set.
    page.SelectedTemplate.clear();
    page.TxtRevBez00->clear();
    page.FrmTemplate->hide();
    page.FrameSpeicherortDraw->setEnabled(false);
    // The options are disabled one by one besides the frame, because in Qt a widget disabled by
    // its own call stays disabled when its parent is enabled again.
    for (QRadioButton* option : page.OpFolderDraw)
        option->setEnabled(false);
    page.LblSpeicherort->setText(QStringLiteral("Speicherort (Unterstützung durch Assistent)"));
    page.FrameTemplate->hide();
    page.FrameInfoNew->show();
    page.resetPageToolbar();
    state.NameFromModel = false;
    state.AssistantDrawingName = false;
    page.TxtPfad->clear();
    page.TxtPfadKIZ->clear();
    state.AssistantAllowed = true;
    // A part announced for creation inside an assembly is given up with the entries.
    state.InPlacePartAnnounced = false;
    state.InPlacePartMode = false;
    page.LabelDAZadaNeu[0]->setText(QStringLiteral(" Neues Solid Edge-Dokument:"));
    page.CmErstellenNeu->setIcon(page.ImageListCm.icon(clearnewdocumententries::kCreatePicture));
    for (QRadioButton* option : {page.OptSEPart, page.OptSESheetM, page.OptSEAssemb, page.OptSEDraft, page.OptSEWeld}) {
        // Qt does not let the checked button of an exclusive group be unchecked directly.
        // Exclusivity is lifted for that moment and restored at once, otherwise the old type would
        // stay selected.
        if (option->isChecked()) {
            option->setAutoExclusive(false);
            option->setChecked(false);
            option->setAutoExclusive(true);
        }
        option->setEnabled(true);
    }
    // With the page hidden, or neither frame visible, the focus stays where it is.
    if (page.isVisible() && page.FrameSENew[0]->isVisible())
        page.TxtDateiNameNeu->setFocus();
    else if (page.isVisible() && page.FrameSENew[1]->isVisible())
        page.TxtDateiNameNeuKIZ->setFocus();
    // Handlers that react to the changes above still find this flag as it stood before.
    state.NewDocTaskPending = false;
}

}  // namespace loadsave
