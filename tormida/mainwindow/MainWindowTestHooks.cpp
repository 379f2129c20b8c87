#include "tormida/mainwindow/MainWindowTestHooks.h"

void recordHookCalls(MainWindowHooks& hooks)
{
    MainWindowHooks* h = &hooks;
    auto record = [h](const QString& name) { h->calls.append(name); };
    auto plain = [record](const char* name) { return [record, name] { record(QString::fromUtf8(name)); }; };
    auto question = [record](const char* name) {
        return [record, name] {
            record(QString::fromUtf8(name));
            return false;
        };
    };
    auto shown = [record](const char* name) {
        return [record, name](bool on) { record(QString::fromUtf8(name) + (on ? u"(1)" : u"(0)")); };
    };
    hooks.ShowFormDAZada = plain("ShowFormDAZada");
    hooks.HideFormDAZada = plain("HideFormDAZada");
    hooks.FormDAZadaShown = question("FormDAZadaShown");
    hooks.CloseOverlayPanels = plain("CloseOverlayPanels");
    hooks.UnloadFormDAZada = plain("UnloadFormDAZada");
    hooks.FillForwardUserList = plain("FillForwardUserList");
    hooks.OverlayPanel = [record](int button) -> QWidget* {
        record(QStringLiteral("OverlayPanel(%1)").arg(button));
        return nullptr;
    };
    hooks.CloseWorkflowPanels = plain("CloseWorkflowPanels");
    hooks.ShowOwnMessages = plain("ShowOwnMessages");
    hooks.PlotListOpen = [record](bool drawings) {
        record(QStringLiteral("PlotListOpen(%1)").arg(int(drawings)));
        return false;
    };
    hooks.WritePlotListFile = [record](bool drawings) { record(QStringLiteral("WritePlotListFile(%1)").arg(int(drawings))); };
    hooks.ShowUsageLabels = shown("ShowUsageLabels");
    hooks.ShowOrderLabels = shown("ShowOrderLabels");
    hooks.ShowFormSEFiltern = plain("ShowFormSEFiltern");
    hooks.HideFormSEFiltern = plain("HideFormSEFiltern");
    hooks.LockFilterValues = plain("LockFilterValues");
    hooks.FormSEFilternShown = question("FormSEFilternShown");
    hooks.OpenFilterDialog = plain("OpenFilterDialog");
    hooks.UnloadFormSEFiltern = plain("UnloadFormSEFiltern");
    hooks.DetachViewers = plain("DetachViewers");
    hooks.CmStartPartVonDB = plain("CmStartPartVonDB");
    hooks.CreateFilterRecordsets = plain("CreateFilterRecordsets");
    hooks.ShowDatabaseNames = plain("ShowDatabaseNames");
    hooks.ShowAccessLegend = [record](const QString& legend) { record(QStringLiteral("ShowAccessLegend(") + legend + u')'); };
    hooks.SelectFirstTabs = plain("SelectFirstTabs");
    hooks.ShowNotificationInterval = plain("ShowNotificationInterval");
    hooks.ShowForwardingToggles = plain("ShowForwardingToggles");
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
    hooks.OfferLiftingFilter = plain("OfferLiftingFilter");
    hooks.CmFilternMDIGridClick = plain("CmFilternMDIGridClick");
    hooks.CmChangeStar = plain("CmChangeStar");
}
