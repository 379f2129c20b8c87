#include "tormida/mainwindow/MainWindowTestHooks.h"

#include "testing/core/HookCalls.h"

void recordHookCalls(MainWindowHooks& hooks)
{
    MainWindowHooks* h = &hooks;
    auto record = [h](const QString& name) { h->calls.append(name); };
    const HookCalls calls(hooks.calls);
    hooks.ShowFormDAZada = calls.plain("ShowFormDAZada");
    hooks.HideFormDAZada = calls.plain("HideFormDAZada");
    hooks.FormDAZadaShown = calls.answering("FormDAZadaShown", false);
    hooks.CloseOverlayPanels = calls.plain("CloseOverlayPanels");
    hooks.UnloadFormDAZada = calls.plain("UnloadFormDAZada");
    hooks.FillForwardUserList = calls.plain("FillForwardUserList");
    hooks.OverlayPanel = [record](int button) -> QWidget* {
        record(QStringLiteral("OverlayPanel(%1)").arg(button));
        return nullptr;
    };
    hooks.CloseWorkflowPanels = calls.plain("CloseWorkflowPanels");
    hooks.ShowOwnMessages = calls.plain("ShowOwnMessages");
    hooks.PlotListOpen = [record](bool drawings) {
        record(QStringLiteral("PlotListOpen(%1)").arg(int(drawings)));
        return false;
    };
    hooks.WritePlotListFile = [record](bool drawings) { record(QStringLiteral("WritePlotListFile(%1)").arg(int(drawings))); };
    hooks.ShowUsageLabels = calls.withArgument<int>("ShowUsageLabels");
    hooks.ShowOrderLabels = calls.withArgument<int>("ShowOrderLabels");
    hooks.ShowFormSEFiltern = calls.plain("ShowFormSEFiltern");
    hooks.HideFormSEFiltern = calls.plain("HideFormSEFiltern");
    hooks.LockFilterValues = calls.plain("LockFilterValues");
    hooks.FormSEFilternShown = calls.answering("FormSEFilternShown", false);
    hooks.OpenFilterDialog = calls.plain("OpenFilterDialog");
    hooks.UnloadFormSEFiltern = calls.plain("UnloadFormSEFiltern");
    hooks.DetachViewers = calls.plain("DetachViewers");
    hooks.CmStartPartVonDB = calls.plain("CmStartPartVonDB");
    hooks.CreateFilterRecordsets = calls.plain("CreateFilterRecordsets");
    hooks.ShowDatabaseNames = calls.plain("ShowDatabaseNames");
    hooks.ShowAccessLegend = [record](const QString& legend) { record(QStringLiteral("ShowAccessLegend(") + legend + u')'); };
    hooks.SelectFirstTabs = calls.plain("SelectFirstTabs");
    hooks.ShowNotificationInterval = calls.plain("ShowNotificationInterval");
    hooks.ShowForwardingToggles = calls.plain("ShowForwardingToggles");
    hooks.MessageUserWork = [record](int16_t& kind, const QString& path) {
        record(QStringLiteral("MessageUserWork(%1,%2)").arg(kind).arg(path));
        return false;
    };
    hooks.BrowserShownTab = [record] {
        record(QStringLiteral("BrowserShownTab"));
        return -1;
    };
    hooks.ShowFilterResult = [record](int tableIndex, db::Recordset*) {
        record(QStringLiteral("ShowFilterResult(%1)").arg(tableIndex));
    };
    hooks.OfferLiftingFilter = calls.plain("OfferLiftingFilter");
    hooks.CmFilternMDIGridClick = calls.plain("CmFilternMDIGridClick");
    hooks.CmChangeStar = calls.plain("CmChangeStar");
}
