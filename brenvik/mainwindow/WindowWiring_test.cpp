// Brenvik's windows as the program sets them up: every hook of the main window, the
// workbench, the new-document page, the name assistant and the report window points at a
// procedure. A hook left unset would fail at its first call instead of doing its work.

#include "brenvik/bom/frmReportBOM.h"
#include "brenvik/mainwindow/CadEventsTest.h"
#include "brenvik/mainwindow/ConnectWorkbenchProcedures.h"
#include "brenvik/naming/FormAssistentSE.h"
#include "brenvik/newdocument/FormNeuSE.h"
#include "brenvik/workbench/FormDozezazAZ.h"
#include "testing/core/HookWiring.h"

#include <memory>

namespace {

using WindowWiringTest = CadEventsTest;

// The windows are taken from an opened main window, so the hooks checked are those the program's
// own set-up has filled. Some names, such as OpenInSolidEdge, ReconcileCheckOuts and
// CmEventSEaufON, occur in two windows; each window holds a hook of its own, and setting one
// leaves the other unset, so both lists name it.
TEST_F(WindowWiringTest, EveryHookOfBrenviksWindowsIsWired)
{
    MDIBrenvik& main = openMain();
    expectEveryHookWired(main.hooks, {HOOK(LoadExistingDocument), HOOK(ResetDocumentState),
                                      HOOK(LeaveExistingDocument), HOOK(ClearNewDocumentEntries),
                                      HOOK(ClearTextEntries), HOOK(OpenInSolidEdge), HOOK(ReconcileCheckOuts),
                                      HOOK(DeleteInReviewEntriesOfMachine)});
    // This hook is a member of the window itself and not of its hooks struct, so the check above
    // does not reach it and it is named separately.
    expectNamedHooksWired(main, {HOOK(settingsLoader)});

    // The workbench belongs to the main window and is reached through it, so its hooks are checked
    // as they stand once the main window is open.
    expectEveryHookWired(
        main.formDozezazAZ().hooks,
        {HOOK(LayoutForSpecialTable),  HOOK(TimerWorkflow),          HOOK(TggBtForward),
         HOOK(AddZusDokuToFile),       HOOK(ReconcileCheckOuts),     HOOK(ShowStatusLabel),
         HOOK(ShowToolbarBestandTop),  HOOK(ShowToolbarBestandB),    HOOK(ResetTopToolbarButtons),
         HOOK(ResetRevisionGrid),      HOOK(SwitchTaskFrame),        HOOK(LoadDocumentFromFile),
         HOOK(ReadActiveDocument),     HOOK(AddLastUsedDocument),    HOOK(ReadExchangeFile),
         HOOK(CloseCompanionWindows),  HOOK(HideNewDocumentPages),   HOOK(ResetNewDocumentChoice),
         HOOK(OpenInSolidEdge),        HOOK(CmEventSEaufON),         HOOK(ReadDocumentFile),
         HOOK(CreateRecordsetForward), HOOK(CheckActiveDocumentMatches), HOOK(CollectEditedDocument),
         HOOK(FindHighestRevision),    HOOK(frmManageOrders),        HOOK(frmExchange),
         HOOK(GetModelData),           HOOK(LeaveExistingDocument),  HOOK(CheckDocNameAndRevision),
         HOOK(CollectFormProperties),  HOOK(ShowSmartView),          HOOK(UnloadMainWindow),
         HOOK(ClearChangeDatePanels)});

    // UnloadMainWindow is listed here as well as for the workbench, because either page can call
    // for the main window's end through its own hook.
    expectEveryHookWired(main.formNeuSE().hooks,
                         {HOOK(CmEventSEaufON), HOOK(ClearNewDocumentEntries), HOOK(DrawingNameFromModel),
                          HOOK(ClearTextEntries), HOOK(ShowTypeWord), HOOK(ShowNewDocument),
                          HOOK(LayoutWorkbenchForType), HOOK(ShowWorkingFolder), HOOK(ShowFileBrowser),
                          HOOK(ShowWorkbenchTypePicture), HOOK(ShowWorkbenchTaskButton),
                          HOOK(ResetWorkbenchStatus), HOOK(UnloadMainWindow)});

    // The assistant has its hooks directly as members, so the object itself is passed and its four
    // hooks are named.
    expectNamedHooksWired(main.formAssistentSE(), {HOOK(NewDocumentFolder), HOOK(LoadedNewDocumentPage),
                                                   HOOK(ShowWorkbench), HOOK(ShowNewDocumentPage)});

    // The report window is not reached through the main window: makeReportWindow builds it from
    // the state. The test owns it, and it is destroyed when the test body ends, before the
    // fixture's TearDown.
    const std::unique_ptr<frmReportBOM> report(mainwindow::makeReportWindow(state));
    expectEveryHookWired(report->hooks, {HOOK(AddBomColumn), HOOK(BuildBomRecordset), HOOK(ShowBomRowSelection),
                                         HOOK(FillPlotChoiceLists), HOOK(HidePlotColumns),
                                         HOOK(SelectBomTaskForAssembly), HOOK(SelectBomTaskForDrawings)});
}

}  // namespace
