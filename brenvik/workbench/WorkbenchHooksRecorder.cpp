#include "brenvik/workbench/WorkbenchHooksRecorder.h"

void recordWorkbenchHookCalls(WorkbenchHooks& hooks)
{
    WorkbenchHooks* h = &hooks;
    auto plain = [h](const char* name) { return [h, name] { h->calls.append(QString::fromUtf8(name)); }; };
    hooks.LayoutForSpecialTable = [h](bool special) {
        h->calls.append(special ? QStringLiteral("LayoutForSpecialTable(True)")
                                : QStringLiteral("LayoutForSpecialTable(False)"));
    };
    hooks.TimerWorkflow = plain("TimerWorkflow");
    hooks.TggBtForward = [h](int index) { h->calls.append(QStringLiteral("TggBtForward(%1)").arg(index)); };
    auto withText = [h](const char* name) {
        return [h, name](const QString& argument) {
            h->calls.append(QString::fromUtf8(name) + QLatin1Char('(') + argument + QLatin1Char(')'));
        };
    };
    hooks.ReconcileCheckOuts = withText("ReconcileCheckOuts");
    hooks.AddZusDokuToFile = [h](const QString& filePath, const QString& documentPath) {
        h->calls.append(QStringLiteral("AddZusDokuToFile(%1,%2)").arg(filePath, documentPath));
    };
    hooks.ShowStatusLabel = [h](int label, int status, const QString& editor) {
        h->calls.append(QStringLiteral("ShowStatusLabel(%1,%2,%3)").arg(label).arg(status).arg(editor));
    };
    hooks.ShowToolbarBestandTop = withText("ShowToolbarBestandTop");
    hooks.ShowToolbarBestandB = withText("ShowToolbarBestandB");
    hooks.ResetTopToolbarButtons = plain("ResetTopToolbarButtons");
    hooks.ResetRevisionGrid = plain("ResetRevisionGrid");
    hooks.SwitchTaskFrame = withText("SwitchTaskFrame");
    hooks.LoadDocumentFromFile = plain("LoadDocumentFromFile");
    hooks.ReadActiveDocument = plain("ReadActiveDocument");
    hooks.AddLastUsedDocument = withText("AddLastUsedDocument");
    hooks.ReadExchangeFile = withText("ReadExchangeFile");
    hooks.CloseCompanionWindows = plain("CloseCompanionWindows");
    hooks.HideNewDocumentPages = plain("HideNewDocumentPages");
    hooks.ResetNewDocumentChoice = plain("ResetNewDocumentChoice");
    hooks.OpenInSolidEdge = withText("OpenInSolidEdge");
    hooks.CmEventSEaufON = plain("CmEventSEaufON");
    hooks.ReadDocumentFile = plain("ReadDocumentFile");
    hooks.CreateRecordsetForward = plain("CreateRecordsetForward");
    hooks.CheckActiveDocumentMatches = [h] {
        h->calls.append(QStringLiteral("CheckActiveDocumentMatches"));
        return true;
    };
    hooks.CollectEditedDocument = plain("CollectEditedDocument");
    hooks.FindHighestRevision = plain("FindHighestRevision");
    hooks.frmManageOrders = plain("frmManageOrders");
    hooks.frmExchange = plain("frmExchange");
    auto answeringTrue = [h](const char* name) {
        return [h, name] {
            h->calls.append(QString::fromUtf8(name));
            return true;
        };
    };
    hooks.LeaveExistingDocument = plain("LeaveExistingDocument");
    hooks.CheckDocNameAndRevision = answeringTrue("CheckDocNameAndRevision");
    hooks.CollectFormProperties = answeringTrue("CollectFormProperties");
    hooks.ShowSmartView = plain("ShowSmartView");
    hooks.UnloadMainWindow = plain("UnloadMainWindow");
    hooks.ClearChangeDatePanels = plain("ClearChangeDatePanels");
    hooks.GetModelData = [h](int mode) {
        h->calls.append(QStringLiteral("GetModelData(%1)").arg(mode));
        return false;
    };
}
