// Brenvik's windows as the program sets them up: every hook of the main window, the
// workbench, the new-document page and the report window points at a procedure. A hook
// left unset would fail at its first call instead of doing its work.

#include "brenvik/bom/frmReportBOM.h"
#include "brenvik/mainwindow/CadEventsTest.h"
#include "brenvik/mainwindow/ConnectWorkbenchProcedures.h"
#include "brenvik/newdocument/FormNeuSE.h"
#include "brenvik/workbench/FormDozezazAZ.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace {

using Wiring = std::vector<std::pair<const char*, bool>>;
#define WIRED(hooks, name) {#name, bool((hooks).name)}

// A hooks struct holds its hooks and the list of a test's recorders, nothing else: a
// hook added to it without a line here makes the size differ.
template <typename Hooks>
constexpr bool onlyHooks(size_t count)
{
    return sizeof(Hooks) == count * sizeof(std::function<void()>) + sizeof(QStringList);
}

void expectWired(const Wiring& wiring)
{
    for (const auto& [name, wired] : wiring)
        EXPECT_TRUE(wired) << name;
}

using WindowWiringTest = CadEventsTest;

TEST_F(WindowWiringTest, EveryHookOfBrenviksWindowsIsWired)
{
    MDIBrenvik& main = openMain();
    const MainWindowHooks& m = main.hooks;
    const Wiring mainWiring = {WIRED(m, LoadExistingDocument), WIRED(m, ResetDocumentState),
                               WIRED(m, LeaveExistingDocument), WIRED(m, ClearNewDocumentEntries),
                               WIRED(m, ClearTextEntries), WIRED(m, OpenInSolidEdge),
                               WIRED(m, ReconcileCheckOuts), WIRED(m, DeleteInReviewEntriesOfMachine)};
    static_assert(onlyHooks<MainWindowHooks>(8));
    expectWired(mainWiring);

    const WorkbenchHooks& w = main.formDozezazAZ().hooks;
    const Wiring workbenchWiring = {
        WIRED(w, LayoutForSpecialTable),   WIRED(w, TimerWorkflow),          WIRED(w, TggBtForward),
        WIRED(w, AddZusDokuToFile),        WIRED(w, ReconcileCheckOuts),     WIRED(w, ShowStatusLabel),
        WIRED(w, ShowToolbarBestandTop),   WIRED(w, ShowToolbarBestandB),    WIRED(w, ResetTopToolbarButtons),
        WIRED(w, ResetRevisionGrid),       WIRED(w, SwitchTaskFrame),        WIRED(w, LoadDocumentFromFile),
        WIRED(w, ReadActiveDocument),      WIRED(w, AddLastUsedDocument),    WIRED(w, ReadExchangeFile),
        WIRED(w, CloseCompanionWindows),   WIRED(w, HideNewDocumentPages),   WIRED(w, ResetNewDocumentChoice),
        WIRED(w, OpenInSolidEdge),         WIRED(w, CmEventSEaufON),         WIRED(w, ReadDocumentFile),
        WIRED(w, CreateRecordsetForward),  WIRED(w, CheckActiveDocumentMatches), WIRED(w, CollectEditedDocument),
        WIRED(w, FindHighestRevision),     WIRED(w, frmManageOrders),        WIRED(w, frmExchange),
        WIRED(w, GetModelData),            WIRED(w, LeaveExistingDocument),  WIRED(w, CheckDocNameAndRevision),
        WIRED(w, CollectFormProperties),   WIRED(w, ShowSmartView),          WIRED(w, UnloadMainWindow),
        WIRED(w, ClearChangeDatePanels)};
    static_assert(onlyHooks<WorkbenchHooks>(34));
    expectWired(workbenchWiring);

    const NewDocumentHooks& n = main.formNeuSE().hooks;
    const Wiring pageWiring = {
        WIRED(n, CmEventSEaufON),        WIRED(n, ClearNewDocumentEntries), WIRED(n, DrawingNameFromModel),
        WIRED(n, ClearTextEntries),      WIRED(n, ShowTypeWord),            WIRED(n, ShowNewDocument),
        WIRED(n, LayoutWorkbenchForType), WIRED(n, ShowWorkingFolder),      WIRED(n, ShowFileBrowser),
        WIRED(n, ShowWorkbenchTypePicture), WIRED(n, ShowWorkbenchTaskButton), WIRED(n, ResetWorkbenchStatus),
        WIRED(n, UnloadMainWindow)};
    static_assert(onlyHooks<NewDocumentHooks>(13));
    expectWired(pageWiring);

    const std::unique_ptr<frmReportBOM> report(mainwindow::makeReportWindow(state));
    const ReportBOMHooks& r = report->hooks;
    const Wiring reportWiring = {WIRED(r, AddBomColumn),        WIRED(r, BuildBomRecordset),
                                 WIRED(r, ShowBomRowSelection), WIRED(r, FillPlotChoiceLists),
                                 WIRED(r, HidePlotColumns),     WIRED(r, SelectBomTaskForAssembly),
                                 WIRED(r, SelectBomTaskForDrawings)};
    static_assert(onlyHooks<ReportBOMHooks>(7));
    expectWired(reportWiring);
}

}  // namespace
