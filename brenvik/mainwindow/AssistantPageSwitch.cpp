// "Assistent": the naming assistant for the type of the document on the workbench or on
// the new-document page.

#include "brenvik/mainwindow/PageSwitchParts.h"

#include "brenvik/mainwindow/MDIBrenvik.h"
#include "brenvik/naming/FormAssistentSE.h"
#include "brenvik/newdocument/FormNeuSE.h"
#include "brenvik/startup/BrenvikState.h"
#include "brenvik/workbench/FormDozezazAZ.h"
#include "common/records/CutExtension.h"
#include "platform/ui/PanelStatusBar.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/Ui.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>

namespace mainwindow::pages {

namespace {

// Positions in ToolbarBestandTop; they must follow the order of the buttons there.
constexpr int kRevisionButton = 7;
constexpr int kCopyButton = 9;

// Hides the assistant before the box appears and gives the focus to the main window, so the user
// is back on the page where a type can be chosen.
void typeWarning(MDIBrenvik& window)
{
    window.formAssistentSE().hide();
    window.state().ui->focus(&window);
    window.state().ui->inform(QStringLiteral("Kein Dateityp ausgewählt"),
                              QStringLiteral("Es ist kein Dateityp ausgewählt!\r\nOder\r\n"
                                             "Die Vorlage ist nicht das aktive Dokument."),
                              ui::Icon::Warning);
}

// Keeps the folder boxes and panel 4 of the status bar on the same folder.
void setAssistantFolder(FormAssistentSE& assistant, const QString& folder)
{
    for (QLineEdit* box : assistant.TxtWorkingFolderAssi)
        box->setText(folder);
    assistant.StatusBarAssistent->setPanelText(4, folder);
}

}  // namespace

// Opens the assistant, prefilled from the page it was called from. The early returns come before
// the other pages are hidden, so a refused call leaves the user's page in place.
void assistantPageSteps(MDIBrenvik& window)
{
    BrenvikState& state = window.state();
    // A repeated call drops the earlier name reservation and puts the check button back to
    // "Prüfen". If the assistant is already visible that is all, and the entries in it stay.
    if (state.AssistantPageLoaded) {
        state.ReservedDokuBez.clear();
        state.ReservedRevBez.clear();
        state.ReservedFileName.clear();
        state.ReservedFullPath.clear();
        FormAssistentSE& assistant = window.formAssistentSE();
        assistant.CmCheckDateiname->setIcon(assistant.ImageListCm.icon(6));
        assistant.CmCheckDateiname->setText(QStringLiteral("Prüfen"));
        if (window.assistantShown())
            return;
    }
    FormAssistentSE& assistant = window.formAssistentSE();
    assistant.show();
    // Checked only after show(), so a refusal has to hide the assistant again.
    if (!state.AssistantAllowed) {
        assistant.hide();
        return;
    }
    if (state.ExistingDocPageLoaded && window.workbenchShown()) {
        FormDozezazAZ& workbench = window.formDozezazAZ();
        const bool revision = workbench.ToolbarBestandTop->value(kRevisionButton);
        const bool copy = workbench.ToolbarBestandTop->value(kCopyButton);
        // From the workbench the assistant is prefilled only for a new revision or a copy. With
        // neither button down, the fields and the reserved table stay as they are.
        if (!revision && !copy)
            return;
        state.AssistantDocType = static_cast<int16_t>(state.CurrentDocument.DocType);
        if (state.AssistantDocType == 0) {
            typeWarning(window);
            return;
        }
        QString revisionText;
        // The workbench's file name, cut by CutExtension under the revision settings of the state,
        // becomes the proposal in the name box.
        assistant.TxtDateiName->setText(records::CutExtension(state.CurrentDocument.Dateiname, revisionText,
                                                              {state.RevSeparator, state.RevTwoDigit}, *state.ui,
                                                              &window));
        assistant.TxtDateiName->end(false);
        assistant.OpWorkingFolder->setChecked(true);
        assistant.StatusBarAssistent->setPanelText(2, assistant.TxtDateiName->text());
        assistant.OpLfdSprech->setChecked(false);
        // If both buttons are down, the copy folder wins.
        setAssistantFolder(assistant, copy ? workbench.TxtPfadCopy->text() : workbench.TxtPfadDateiNewRev->text());
    } else if (state.NewDocPageLoaded && window.newDocPageShown()) {
        FormNeuSE& page = window.formNeuSE();
        // The five type options are released before the type is checked, so the user can choose
        // one after the warning.
        for (QRadioButton* option : {page.OptSEPart, page.OptSESheetM, page.OptSEAssemb, page.OptSEDraft,
                                     page.OptSEWeld})
            option->setEnabled(true);
        state.AssistantHandOver = false;
        assistant.TxtDateiName->clear();
        assistant.OpWorkingFolder->setChecked(true);
        assistant.StatusBarAssistent->setPanelText(2, QString());
        state.AssistantDocType = state.NewDocType;
        if (state.AssistantDocType == 0) {
            typeWarning(window);
            return;
        }
        setAssistantFolder(assistant, page.TxtPfad->text());
    }
    // Chooses the table for the reserved name from the document type. Other numbers, 5 among them,
    // leave ReservedTable unchanged. If neither branch above ran, the type is still the one from
    // an earlier call.
    switch (state.AssistantDocType) {
    case 1:
        state.ReservedTable = QStringLiteral("PartTabelle");
        break;
    case 2:
        state.ReservedTable = QStringLiteral("DraftTabelle");
        break;
    case 3:
        state.ReservedTable = QStringLiteral("AssembTabelle");
        break;
    case 4:
        state.ReservedTable = QStringLiteral("SheetMTabelle");
        break;
    case 6:
        state.ReservedTable = QStringLiteral("WeldTabelle");
        break;
    default:
        break;
    }
    // With a draft active (type 2, as in the switch above), the model's document name replaces the
    // proposal made in the branches. It has to come after them, because they set or clear the same
    // box.
    if (state.SERunning && state.SEActiveDocType == 2 && !state.ModelDokuBez.isEmpty()) {
        state.ReservedFileName = state.ModelDokuBez;
        assistant.TxtDateiName->setText(state.ModelDokuBez);
        assistant.TxtDateiName->end(false);
    }
    // The pages are hidden only now because the conditions above ask which of them is shown.
    hidePage(window, Page::Start);
    hidePage(window, Page::NewDocument);
    hidePage(window, Page::Workbench);
    assistant.show();
    assistant.SSTabAssistent->setCurrentIndex(0);
    assistant.TxtDateiName->setFocus();
}

}  // namespace mainwindow::pages
