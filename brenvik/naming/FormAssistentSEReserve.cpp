// The assistant's toolbar: reserving the offered name and handing it to the page that
// asked, or leaving without a reservation.

#include "brenvik/naming/FormAssistentSE.h"

#include "brenvik/newdocument/FormNeuSE.h"
#include "brenvik/records/ReserveDocumentRecord.h"
#include "brenvik/startup/BrenvikState.h"
#include "brenvik/startup/WriteChangeTime.h"
#include "brenvik/workbench/FormDozezazAZ.h"
#include "common/records/PathParts.h"
#include "common/startup/Failure.h"
#include "common/startup/WarningTitles.h"
#include "platform/cad/Application.h"
#include "platform/ui/PanelStatusBar.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/Ui.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>

#include <exception>
#include <iterator>
#include <utility>

namespace formassistentsereserve {

constexpr int kCheckPicture = 6;

}  // namespace formassistentsereserve

void FormAssistentSE::ToolbarAssistentTop_ButtonClick(int index)
{
    state_.AssistantReserved = false;
    const QString caption = ToolbarAssistentTop->caption(index);
    if (caption == u"Reservieren") {
        try {
            reserve();
        } catch (const std::exception& caught) {
            startup::reportFailure(*state_.ui, this, QStringLiteral("Assistent: Fehler"),
                                   QStringLiteral("Fehler beim Erstellen Dateiname!"), caught);
        }
    } else if (caption == u"Verlassen") {
        if (copyOrRevisionTask()) {
            if (ShowWorkbench)
                ShowWorkbench();
        } else if (ShowNewDocumentPage) {
            ShowNewDocumentPage();
        }
        hide();
    }
}

bool FormAssistentSE::offeredNamePresent()
{
    // A name is offered only with its document name and path.
    if (state_.ReservedDokuBez.isEmpty() || state_.ReservedFileName.isEmpty() || state_.ReservedFullPath.isEmpty()) {
        warn(QStringLiteral("Assistent: Reservierung Dateiname"),
             QStringLiteral("Es wurde kein Dateiname zur Reservierung bereitgestellt!\r\n\r\nMögliche Ursache:\r\n"
                            "Der über Texteingabe erstellte Dateiname\r\nwurde nicht geprüft."));
        SSTabAssistent->setCurrentIndex(0);
        return false;
    }
    return true;
}

void FormAssistentSE::reserve()
{
    using namespace formassistentsereserve;
    if (!offeredNamePresent())
        return;
    FormNeuSE* page = LoadedNewDocumentPage ? LoadedNewDocumentPage() : nullptr;
    // The name's origin, not the tab shown now, decides: a name offered on one tab may be
    // reserved from "Speichern unter....".
    const bool drawingOfFirstPart = OfferedProposal == records::NameProposal::FirstPart;
    if (drawingOfFirstPart) {
        state_.ReservedTable = QStringLiteral("DraftTabelle");
        state_.NewDocType = 2;
        state_.NewDokuBez = state_.ReservedDokuBez;
        state_.NewRevBez = state_.ReservedRevBez;
        state_.NewDateiname = state_.ReservedFileName;
        state_.NewFilePath = state_.ReservedFullPath;
        state_.NameFromModel = true;
        if (page) {
            page->FrmZeichnRevNeu->show();
            if (state_.ShowRevNull)
                page->TxtRevBez00->hide();
        }
    } else {
        state_.ReservedRevBez = state_.RevNullBez;
        if (page) {
            page->FrmZeichnRevNeu->hide();
            if (state_.ShowRevNull)
                page->TxtRevBez00->show();
        }
    }
    const auto refused = [this] {
        CmCheckDateiname->setIcon(ImageListCm.icon(kCheckPicture));
        CmCheckDateiname->setText(QStringLiteral("Prüfen"));
    };
    // Another user may have taken the name since it was offered: the reservation checks it
    // inside its write, and its report is told once the transaction has ended.
    const records::ReservationReport report = records::ReserveDocumentName(
        state_, {state_.ReservedTable, state_.ReservedDokuBez, state_.ReservedRevBez, state_.ReservedFileName,
                 OfferedProposal, QString()},
        state_.ReservedFullPath);
    if (report.refusal == records::ReservationReport::Refusal::CheckFailed) {
        startup::reportFailure(*state_.ui, this, QStringLiteral("Assistent: Fehler"),
                               QStringLiteral("Fehler beim Erstellen Dateiname!"), *report.check.failure);
        return refused();
    }
    if (report.refusal == records::ReservationReport::Refusal::Taken) {
        state_.ui->focus(this);
        state_.ui->inform(startup::kModuleErrorTitle, records::kNameAlreadyEntered,
                          ui::Icon::Warning);
        return refused();
    }
    records::TellReservationReport(state_, report);
    if (!report.added()) {
        refused();
        TxtDateiName->setFocus();
        TxtDateiName->end(false);
        return;
    }
    startup::WriteChangeTime(state_, state_.AssistantDocType);
    state_.AssistantReserved = true;
    state_.AssistantHandOver = true;
    if (page)
        page->hideStoragePicker();
    state_.AssistantAllowed = false;
    followWithCadDefaultFolder();
    FormDozezazAZ* workbench = state_.Workbench;
    if (copyOrRevisionTask() && workbench) {
        // The reserved name lies read-only over the copy's entry boxes.
        const std::pair<QLineEdit*, QLineEdit*> boxes[] = {
            {workbench->TxtDokuBezCopy, workbench->TxtDokuBezCopyAssis},
            {workbench->TxtRevBezCopy, workbench->TxtRevBezCopyAssis},
            {workbench->TxtDateinameCopy, workbench->TxtDateinameCopyAssis}};
        const QString values[] = {state_.ReservedDokuBez, state_.RevNullBez, state_.ReservedFileName};
        for (size_t i = 0; i < std::size(boxes); ++i) {
            boxes[i].first->setText(values[i]);
            boxes[i].second->setText(values[i]);
            boxes[i].second->raise();
        }
        if (ShowWorkbench)
            ShowWorkbench();
    } else if (page) {
        PassNameToNewDoc(*page);
    }
    hide();
}

void FormAssistentSE::followWithCadDefaultFolder()
{
    const QString folder = state_.WorkingFolder.at(static_cast<size_t>(state_.AssistantDocType));
    if (folder.isEmpty() || !ChSEDefault->isChecked() || !state_.SERunning || !state_.SEApplication)
        return;
    try {
        // Folders compare by their bytes: one whose name differs only in letter case is another.
        if (state_.SEApplication->defaultFilePath() != folder)
            state_.SEApplication->setDefaultFilePath(folder);
    } catch (const std::exception&) {
        // The CAD system keeps its default folder; the reservation stands.
    }
}

void FormAssistentSE::PassNameToNewDoc(FormNeuSE& page)
{
    // The page's frames tell of the reservation only once it stands and is the page's own
    // (a refused one, or one for a copy or revision, leaves them as they were).
    for (QGroupBox* frame : page.FrameSENew)
        frame->setTitle(QStringLiteral("Reservierung"));
    page.TxtDokuBez->setText(state_.ReservedDokuBez);
    page.TxtDokuBezAssis->setText(state_.ReservedDokuBez);
    page.TxtRevBezAssis->setText(state_.ReservedRevBez);
    for (QLineEdit* box : {page.TxtDateiNameNeu, page.TxtDateiNameNeuKIZ, page.TxtDateinameAssis, page.TxtDateinameAssisKIZ})
        box->setText(state_.ReservedFileName);
    // The read-only boxes lie over the entry boxes: the reserved name cannot be edited.
    for (QLineEdit* box : {page.TxtDokuBezAssis, page.TxtRevBezAssis, page.TxtDateinameAssis, page.TxtDateinameAssisKIZ})
        box->raise();
    for (QRadioButton* option : {page.OptSEPart, page.OptSESheetM, page.OptSEAssemb, page.OptSEDraft, page.OptSEWeld})
        option->setEnabled(false);
    page.StatusBarNeuSE->setPanelText(2, state_.ReservedFileName);
    page.StatusBarNeuSE->setPanelText(4, records::PathOfFile(state_.ReservedFullPath));
    if (ShowNewDocumentPage)
        ShowNewDocumentPage();
}
