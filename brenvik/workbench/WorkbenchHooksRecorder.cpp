/*
 * Gives the workbench's hooks targets that do no work and only write their call into the log of
 * the same object, so tests can check which procedures ran and in what order. Hooks with no
 * argument or a single one are built by HookCalls, while those with their own text format are
 * written as lambdas. A test that needs another answer replaces the single hook after this has
 * run.
 */
#include "brenvik/workbench/WorkbenchHooksRecorder.h"

#include "testing/core/HookCalls.h"

void recordWorkbenchHookCalls(WorkbenchHooks& hooks)
{
    WorkbenchHooks* h = &hooks;
    // Bound to the list inside hooks, so these entries and those of the lambdas share one
    // sequence.
    const HookCalls record(hooks.calls);
    hooks.LayoutForSpecialTable = [h](bool special) {
        h->calls.append(special ? QStringLiteral("LayoutForSpecialTable(True)")
                                : QStringLiteral("LayoutForSpecialTable(False)"));
    };
    hooks.TimerWorkflow = record.plain("TimerWorkflow");
    hooks.TggBtForward = record.withArgument<int>("TggBtForward");
    hooks.ReconcileCheckOuts = record.withArgument<const QString&>("ReconcileCheckOuts");
    hooks.AddZusDokuToFile = [h](const QString& filePath, const QString& documentPath) {
        // Both paths go into one arg call, which fills the places in a single pass; a path
        // containing %2 is therefore left as it is.
        h->calls.append(QStringLiteral("AddZusDokuToFile(%1,%2)").arg(filePath, documentPath));
    };
    hooks.ShowStatusLabel = [h](int label, int status, const QString& editor) {
        // The free text goes in last, so a percent sign in it cannot catch a later value: 2, 1 and
        // maier give ShowStatusLabel(2,1,maier).
        h->calls.append(QStringLiteral("ShowStatusLabel(%1,%2,%3)").arg(label).arg(status).arg(editor));
    };
    hooks.ShowToolbarBestandTop = record.withArgument<const QString&>("ShowToolbarBestandTop");
    hooks.ShowToolbarBestandB = record.withArgument<const QString&>("ShowToolbarBestandB");
    hooks.ResetTopToolbarButtons = record.plain("ResetTopToolbarButtons");
    hooks.ResetRevisionGrid = record.plain("ResetRevisionGrid");
    hooks.SwitchTaskFrame = record.withArgument<const QString&>("SwitchTaskFrame");
    hooks.LoadDocumentFromFile = record.plain("LoadDocumentFromFile");
    hooks.ReadActiveDocument = record.plain("ReadActiveDocument");
    hooks.AddLastUsedDocument = record.withArgument<const QString&>("AddLastUsedDocument");
    hooks.ReadExchangeFile = record.withArgument<const QString&>("ReadExchangeFile");
    hooks.CloseCompanionWindows = record.plain("CloseCompanionWindows");
    hooks.HideNewDocumentPages = record.plain("HideNewDocumentPages");
    hooks.ResetNewDocumentChoice = record.plain("ResetNewDocumentChoice");
    hooks.OpenInSolidEdge = record.withArgument<const QString&>("OpenInSolidEdge");
    hooks.CmEventSEaufON = record.plain("CmEventSEaufON");
    hooks.ReadDocumentFile = record.plain("ReadDocumentFile");
    hooks.CreateRecordsetForward = record.plain("CreateRecordsetForward");
    // Answering true lets the calling procedure carry on, so a test reaches the steps behind the
    // check without preparing anything.
    hooks.CheckActiveDocumentMatches = record.answering("CheckActiveDocumentMatches", true);
    hooks.CollectEditedDocument = record.plain("CollectEditedDocument");
    hooks.FindHighestRevision = record.plain("FindHighestRevision");
    hooks.frmManageOrders = record.plain("frmManageOrders");
    hooks.frmExchange = record.plain("frmExchange");
    hooks.LeaveExistingDocument = record.plain("LeaveExistingDocument");
    hooks.CheckDocNameAndRevision = record.answering("CheckDocNameAndRevision", true);
    hooks.CollectFormProperties = record.answering("CollectFormProperties", true);
    hooks.ShowSmartView = record.plain("ShowSmartView");
    hooks.UnloadMainWindow = record.plain("UnloadMainWindow");
    hooks.ClearChangeDatePanels = record.plain("ClearChangeDatePanels");
    // The mode is logged because it tells the two uses apart, for example GetModelData(10); false
    // means no data was taken over.
    hooks.GetModelData = [h](int mode) {
        h->calls.append(QStringLiteral("GetModelData(%1)").arg(mode));
        return false;
    };
}
