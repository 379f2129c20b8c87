// "SE-Neu": the new-document page, emptied for a new entry, or filled from an unsaved
// active CAD document; the active saved document is handed over first.

#include "brenvik/mainwindow/PageSwitchParts.h"

#include "brenvik/mainwindow/MDIBrenvik.h"
#include "brenvik/newdocument/FormNeuSE.h"
#include "brenvik/startup/BrenvikState.h"
#include "brenvik/workbench/ActiveDocumentGuard.h"
#include "brenvik/workbench/FormDozezazAZ.h"
#include "common/records/DocumentRecord.h"
#include "common/records/UncToDrive.h"
#include "platform/cad/Application.h"
#include "platform/cad/Document.h"
#include "platform/db/Recordset.h"
#include "platform/ui/PanelStatusBar.h"
#include "platform/ui/Ui.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include <exception>
#include <optional>

namespace mainwindow::pages {

namespace {

// The active CAD document's type, or nothing when the application cannot tell it.
std::optional<int16_t> activeDocumentType(const BrenvikState& state)
{
    if (!state.SEApplication)
        return std::nullopt;
    try {
        return static_cast<int16_t>(state.SEApplication->activeDocumentType());
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

QString activeDocumentFolder(MDIBrenvik& window)
{
    BrenvikState& state = window.state();
    const std::shared_ptr<cad::Document> document = state.SEApplication->activeDocument();
    return document ? records::UncToDrive(document->path(), *state.ui, &window, state.mounts()) : QString();
}

void handOverActiveDocument(MDIBrenvik& window)
{
    BrenvikState& state = window.state();
    FormDozezazAZ& workbench = window.formDozezazAZ();
    state.ActiveDocFolder = activeDocumentFolder(window);
    if (state.ActiveDocFolder.isEmpty())
        return;
    state.EditedDocument.DokuBez =
        state.DocumentInDatabase ? workbench.TxtDokuBezVorh->text() : workbench.TxtDokuBezNeu->text();
    state.EditedDocument.RevBez =
        state.DocumentInDatabase ? workbench.TxtRevBezVorh->text() : workbench.TxtRevBezNeu->text();
    if (state.EditedDocument.DokuBez.isEmpty() && !state.EditedDocument.RevBez.isEmpty())
        return;
    const std::shared_ptr<cad::Document> document = state.SEApplication->activeDocument();
    if (document && !document->readOnly())
        document->save();
}

// True when the workbench shows the CAD application's active document as its events loaded
// it, still bound: a change of the active document saves it, and its save stores the
// workbench's values.
bool storedByDocumentChange(MDIBrenvik& window)
{
    BrenvikState& state = window.state();
    if (!state.ActiveDocLoaded || state.NoDocumentBound)
        return false;
    try {
        return workbench::JudgeActiveDocument(state, window.formDozezazAZ()).shown == workbench::ShownDocument::Active;
    } catch (const std::exception&) {
        return false;
    }
}

void prepareNewDocumentPage(MDIBrenvik& window)
{
    BrenvikState& state = window.state();
    hidePage(window, Page::Start);
    hidePage(window, Page::Workbench);
    hidePage(window, Page::Assistant);
    FormNeuSE& page = window.formNeuSE();
    page.TxtDokuBez->raise();
    page.TxtDateiNameNeu->raise();
    page.TxtDateiNameNeuKIZ->raise();
    state.AssistantAllowed = true;
    page.TxtPfad->clear();
    page.TxtPfadKIZ->clear();
    page.LabelDAZadaNeu[0]->setText(QStringLiteral(" Neues Solid Edge-Dokument"));
    page.CmErstellenNeu->setIcon(page.ImageListCm.icon(8));
    window.hooks.ClearTextEntries();
    state.CurrentDocument.DocumentSource = 0;
    state.CurrentDocument.Dateiname.clear();
    state.CurrentDocument.Folder.clear();
    state.CurrentDocument.filename.clear();
    if (state.ExistingDocPageLoaded) {
        FormDozezazAZ& workbench = window.formDozezazAZ();
        for (QLineEdit* box : {workbench.TxtDokuBezVorh, workbench.TxtRevBezVorh, workbench.TxtDokuBezNeu,
                               workbench.TxtRevBezNewRev, workbench.TxtDateiName, workbench.Txtfilename})
            box->clear();
    }
    records::ClearDocumentRecord(state.CurrentDocument);
    records::ClearDocumentRecord(state.EditedDocument);
    state.RevisionRecordset = emptyTextList({"Nr", "Datum", "Name", "Text"});
    state.ZusDokuRecordset = emptyTextList({"Nr", "Datum", "Dateiname", "SendWithOrder", "filename"});
    state.CustomPropsRecordset = emptyTextList({"Name", "Wert", "Type"});
    if (state.ExistingDocPageLoaded) {
        FormDozezazAZ& workbench = window.formDozezazAZ();
        showInGrid(workbench.DataGridRevision, state.RevisionRecordset.get());
        showInGrid(workbench.DataGridZusDoku, state.ZusDokuRecordset.get());
        showInGrid(workbench.DataGridBenutzDef, state.CustomPropsRecordset.get());
        workbench.LabelDoku[68]->setEnabled(false);
        workbench.CmEditChange->setEnabled(false);
    }
}

void resetNewDocumentEntry(MDIBrenvik& window)
{
    BrenvikState& state = window.state();
    FormNeuSE& page = window.formNeuSE();
    for (QRadioButton* option : {page.OptSEPart, page.OptSESheetM, page.OptSEAssemb, page.OptSEDraft, page.OptSEWeld}) {
        if (option->isChecked()) {
            option->setAutoExclusive(false);
            option->setChecked(false);
            option->setAutoExclusive(true);
        }
    }
    page.TxtDateiNameNeu->clear();
    page.TxtDateiNameNeuKIZ->clear();
    page.TxtDokuBez->clear();
    state.NewDocType = 0;
    page.StatusBarNeuSE->setPanelText(2, QString());
    page.StatusBarNeuSE->setPanelText(4, QString());
    page.startEntry();
    page.show();
    page.focusNameEntry();
}

// Steps 17 and 18 of "SE-Neu": an unsaved active document fills the page, else the page is reset.
void fillOrResetNewDocumentPage(MDIBrenvik& window)
{
    BrenvikState& state = window.state();
    try {
        const std::optional<int16_t> type = activeDocumentType(state);
        if (type && *type > 0) {
            state.ActiveDocFolder = activeDocumentFolder(window);
            if (state.ActiveDocFolder.isEmpty()) {
                state.CurrentDocument.DocumentSource = 2;
                state.EditedDocument.DocumentSource = 2;
                window.DocSolidEdgeActiveDocNew();
                window.formNeuSE().show();
                return;
            }
        }
    } catch (const std::exception&) {
        // The second question for the active document ignores its failure.
    }
    resetNewDocumentEntry(window);
}

}  // namespace

void newDocPageSteps(MDIBrenvik& window, NewDocCause cause)
{
    BrenvikState& state = window.state();
    const bool newFile = cause == NewDocCause::CadNewFile;
    state.NewFileDeclined = false;
    if (state.DbPath.isEmpty()) {
        state.ui->inform(QString(), kNoDatabaseText, ui::Icon::Warning);
        return;
    }
    if (state.NewDocPageLoaded && window.newDocPageShown()) {
        hideOthers(window, Page::NewDocument);
        return;
    }
    if (!state.NewDocPageLoaded) {
        hidePage(window, Page::Workbench);
        window.formNeuSE();
        state.NewDocPageLoaded = true;
        window.formNeuSE().show();
    }
    if (!assistantGuard(window, false)) {
        state.NewFileDeclined = newFile;
        return;
    }
    bool handedOver = false;
    if (!state.InPlacePartAnnounced) {
        // Only the CAD program's in-place command makes a part in place.
        state.InPlacePartMode = false;
        if (newFile && workbenchHoldsWork(window) && storedByDocumentChange(window)) {
            // The change to the new file would store the workbench's document: it is stored
            // now, as any change of document stores it, and left without a question.
            handOverActiveDocument(window);
            handedOver = true;
            window.hooks.LeaveExistingDocument();
        } else {
            switch (workbenchGuard(window)) {
            case WorkbenchAnswer::Kept:
                state.NewFileDeclined = newFile;
                return;
            case WorkbenchAnswer::Left:
                return;
            case WorkbenchAnswer::NoWork:
                window.hooks.LeaveExistingDocument();
                break;
            }
        }
    }
    state.AssistantAllowed = true;
    const std::optional<int16_t> type = activeDocumentType(state);
    if (type) {
        state.SEActiveDocType = *type;
        // Without an active document there is nothing to hand over.
        if (*type > 0 && !handedOver)
            handOverActiveDocument(window);
        prepareNewDocumentPage(window);
    } else {
        try {
            prepareNewDocumentPage(window);
        } catch (const std::exception&) {
            // Without an answer of the CAD application the page is prepared as far as it goes.
        }
    }
    fillOrResetNewDocumentPage(window);
}

}  // namespace mainwindow::pages
