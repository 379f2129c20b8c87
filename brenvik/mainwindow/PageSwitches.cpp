#include "brenvik/mainwindow/PageSwitches.h"

#include "brenvik/loadsave/EmptyWorkbench.h"
#include "brenvik/loadsave/SwitchTaskFrame.h"

#include "brenvik/mainwindow/FormStart.h"
#include "brenvik/mainwindow/MDIBrenvik.h"
#include "brenvik/mainwindow/PageSwitchParts.h"
#include "brenvik/startup/BrenvikState.h"
#include "brenvik/workbench/FormDozezazAZ.h"
#include "common/startup/Failure.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/Ui.h"

#include <QTabWidget>

#include <exception>
#include <functional>

namespace mainwindow {

namespace {

using namespace pages;

const QString kMainWindowErrorTitle = QStringLiteral("Hauptform: Fehler");
const QString kNewDocPageErrorText = QStringLiteral("Fehler beim Wechsel zu 'SE-Neu'!");

constexpr int kSelectionButton = 5;

// Runs a switch and reports its failure with the switch's text and title.
void guarded(MDIBrenvik& window, const QString& errorText, const QString& errorTitle,
             const std::function<void()>& steps)
{
    try {
        steps();
    } catch (const std::exception& caught) {
        startup::reportFailure(*window.state().ui, &window, errorTitle, errorText, caught);
    }
}
void startPageSteps(MDIBrenvik& window)
{
    BrenvikState& state = window.state();
    if (revisionCopyGuard(window, QStringLiteral("Revision / Kopie SE verlassen?")))
        return;
    if (state.StartPageLoaded && window.startPageShown()) {
        hideOthers(window, Page::Start);
        return;
    }
    FormStart& start = window.formStart();
    if (!assistantGuard(window, false))
        return;
    if (newDocumentGuard(window, true))
        return;
    if (state.ExistingDocPageLoaded && workbenchGuard(window) != WorkbenchAnswer::NoWork)
        return;
    state.ReturnPage = 0;
    if (state.NewDocPageLoaded && window.newDocPageShown())
        state.ReturnPage = 1;
    if (state.ExistingDocPageLoaded && window.workbenchShown())
        state.ReturnPage = 2;
    start.closeOptionPanels();
    state.AssistantAllowed = false;
    start.show();
    hideOthers(window, Page::Start);
}

void existingDocPageSteps(MDIBrenvik& window)
{
    BrenvikState& state = window.state();
    if (state.DbPath.isEmpty()) {
        state.ui->inform(QString(), kNoDatabaseText, ui::Icon::Warning);
        return;
    }
    if (state.ExistingDocPageLoaded && window.workbenchShown()) {
        hideOthers(window, Page::Workbench);
        return;
    }
    if (!state.ExistingDocPageLoaded) {
        state.ExistingDocPageLoaded = true;
        window.formDozezazAZ().show();
    }
    if (state.AssistantPageLoaded && window.assistantShown()) {
        if (assistantGuard(window, true))
            state.AssistantAllowed = true;
        return;
    }
    if (newDocumentGuard(window, false))
        return;
    state.AssistantAllowed = false;
    hideOthers(window, Page::Workbench);

    FormDozezazAZ& workbench = window.formDozezazAZ();
    loadsave::EmptyWorkbench(state, &workbench);
    workbench.ToolbarBestandA->move(0, 360 / 15);
    workbench.ToolbarBestandA->raise();
    workbench.ToolbarBestandA->show();
    workbench.ToolbarBestandB->hide();
    loadsave::SwitchTaskFrame(workbench, QStringLiteral("InfoBestand"));
    workbench.ToolbarBestandTop->setStyle(kSelectionButton, ui::ButtonStyle::DropDown);
    workbench.SSTabDataGrid->setCurrentIndex(0);
    for (int tab = 1; tab <= 6; ++tab)
        workbench.SSTabDataGrid->setTabEnabled(tab, false);
    workbench.show();
}

}  // namespace

void ShowStartPage(MDIBrenvik& window)
{
    guarded(window, QStringLiteral("Fehler beim Wechsel zu 'Startseite'!"), kMainWindowErrorTitle,
            [&] { startPageSteps(window); });
}

void ShowExistingDocPage(MDIBrenvik& window)
{
    guarded(window, QStringLiteral("Fehler beim Wechsel zu 'Bestand SE'!"), kMainWindowErrorTitle,
            [&] { existingDocPageSteps(window); });
}

void ShowNewDocPage(MDIBrenvik& window)
{
    guarded(window, kNewDocPageErrorText, kMainWindowErrorTitle,
            [&] { newDocPageSteps(window, NewDocCause::SideBar); });
}

void ShowNewDocPageForNewFile(MDIBrenvik& window)
{
    guarded(window, kNewDocPageErrorText, kMainWindowErrorTitle,
            [&] { newDocPageSteps(window, NewDocCause::CadNewFile); });
}

void ShowAssistantPage(MDIBrenvik& window)
{
    guarded(window, QStringLiteral("Fehler beim Aufruf Assistent!"), QStringLiteral("Assistent: Fehler"),
            [&] { assistantPageSteps(window); });
}

void NewDocumentItemClick(MDIBrenvik& window)
{
    guarded(window, kNewDocPageErrorText, kMainWindowErrorTitle, [&] {
        if (!revisionCopyGuard(window, kLeaveProcedureTitle))
            ShowNewDocPage(window);
    });
}

}  // namespace mainwindow
