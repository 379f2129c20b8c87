#include "tormida/browser/BrowserTestHooks.h"

#include "common/records/DocumentTypes.h"

namespace browser {

QString treeBuilderName(int tableIndex)
{
    return QStringLiteral("Build") + records::finderTypeWords().at(size_t(tableIndex - 1)) + QStringLiteral("Tree");
}

void recordBrowserHookCalls(BrowserHooks& hooks)
{
    BrowserHooks* h = &hooks;
    auto plain = [h](const char* name) { return [h, name] { h->calls.append(QString::fromUtf8(name)); }; };
    auto withNumber = [h](const char* name) {
        return [h, name](int number) { h->calls.append(QStringLiteral("%1(%2)").arg(QString::fromUtf8(name)).arg(number)); };
    };
    hooks.BuildDocumentTree = [h](int tableIndex) { h->calls.append(treeBuilderName(tableIndex)); };
    hooks.ShowTypeRow = withNumber("ShowTypeRow");
    hooks.ClearGeneralPage = plain("ClearGeneralPage");
    hooks.FillGeneralPage = [h](int tableIndex, const QString& table) {
        h->calls.append(QStringLiteral("FillGeneralPage(%1,%2)").arg(tableIndex).arg(table));
    };
    hooks.ShowInSmartView = [h](const QString&) {
        h->calls.append(QStringLiteral("ShowInSmartView"));
        return false;
    };
    hooks.ShowTemplateInSmartView = [h](const QString&, const QString&, const QString&, const QString& filename) {
        h->calls.append(QStringLiteral("ShowTemplateInSmartView(%1)").arg(filename));
        return false;
    };
    hooks.ClearSmartViewers = plain("ClearSmartViewers");
    hooks.ClosePlotList = plain("ClosePlotList");
    hooks.SetMainToolbarPicture = withNumber("SetMainToolbarPicture");
    hooks.FillPlotChoiceLists = plain("FillPlotChoiceLists");
    hooks.DetachViewers = plain("DetachViewers");
    hooks.TimerWorkflow = plain("TimerWorkflow");
    hooks.TggBtForwardChanged = withNumber("TggBtForwardChanged");
    hooks.AddCurrentToFavourites = withNumber("AddCurrentToFavourites");
    hooks.FillFavouritesPanel = withNumber("FillFavouritesPanel");
    hooks.OpenUsersPanel = plain("OpenUsersPanel");
    hooks.CloseMainWindowPanels = plain("CloseMainWindowPanels");
    hooks.SetMainWindowCaption = [h](const QString& caption) {
        h->calls.append(QStringLiteral("SetMainWindowCaption(%1)").arg(caption));
    };
    hooks.SetUpdatePanelText = [h](int panel, const QString& text) {
        h->calls.append(QStringLiteral("SetUpdatePanelText(%1,%2)").arg(panel).arg(text));
    };
    hooks.UpdatePanelText = [](int) { return QString(); };
    hooks.FormDBLoaded = [] { return false; };
    hooks.HideFormDB = plain("HideFormDB");
    hooks.HideFormSEFiltern = plain("HideFormSEFiltern");
    hooks.LoadFormSEFiltern = plain("LoadFormSEFiltern");
    hooks.CmFilterEigenMerkBenutzDef = plain("CmFilterEigenMerkBenutzDef");
    hooks.ListSavedFilters = [h](int tableIndex) {
        h->calls.append(QStringLiteral("ListSavedFilters(%1)").arg(tableIndex));
        return false;
    };
    hooks.FilterStringOfName = [h](int tableIndex, const QString& name) {
        h->calls.append(QStringLiteral("FilterStringOfName(%1,%2)").arg(tableIndex).arg(name));
        return QString();
    };
    hooks.RestoreFilterFromString = [h](const QString& filterString) {
        h->calls.append(QStringLiteral("RestoreFilterFromString(%1)").arg(filterString));
    };
}

}  // namespace browser
