#include "tormida/browser/BrowserTestHooks.h"

#include "common/records/DocumentTypes.h"
#include "testing/core/HookCalls.h"

namespace browser {

// Table indexes start at 1 and the words at 0, so index 1 takes the first word, set between
// "Build" and "Tree". An index below 1 is not allowed.
QString treeBuilderName(int tableIndex)
{
    return QStringLiteral("Build") + records::finderTypeWords().at(size_t(tableIndex - 1)) + QStringLiteral("Tree");
}

void recordBrowserHookCalls(BrowserHooks& hooks)
{
    // The lambdas keep this pointer and are stored in the very object it points to. That object
    // must therefore stay where it is while the hooks are in use; a copy of it would still record
    // into the original's list.
    BrowserHooks* h = &hooks;
    const HookCalls record(hooks.calls);
    hooks.BuildDocumentTree = [h](int tableIndex) { h->calls.append(treeBuilderName(tableIndex)); };
    hooks.ShowTypeRow = record.withArgument<int>("ShowTypeRow");
    hooks.ClearGeneralPage = record.plain("ClearGeneralPage");
    hooks.FillGeneralPage = [h](int tableIndex, const QString& table) {
        h->calls.append(QStringLiteral("FillGeneralPage(%1,%2)").arg(tableIndex).arg(table));
    };
    // Only the call is recorded, not its argument, and the answer is false.
    hooks.ShowInSmartView = [h](const QString&) {
        h->calls.append(QStringLiteral("ShowInSmartView"));
        return false;
    };
    // Of the four arguments only the last, the filename, enters the record.
    hooks.ShowTemplateInSmartView = [h](const QString&, const QString&, const QString&, const QString& filename) {
        h->calls.append(QStringLiteral("ShowTemplateInSmartView(%1)").arg(filename));
        return false;
    };
    hooks.ClearSmartViewers = record.plain("ClearSmartViewers");
    hooks.ClosePlotList = record.plain("ClosePlotList");
    hooks.SetMainToolbarPicture = record.withArgument<int>("SetMainToolbarPicture");
    hooks.FillPlotChoiceLists = record.plain("FillPlotChoiceLists");
    hooks.DetachViewers = record.plain("DetachViewers");
    hooks.TimerWorkflow = record.plain("TimerWorkflow");
    hooks.TggBtForwardChanged = record.withArgument<int>("TggBtForwardChanged");
    hooks.AddCurrentToFavourites = record.withArgument<int>("AddCurrentToFavourites");
    hooks.FillFavouritesPanel = record.withArgument<int>("FillFavouritesPanel");
    hooks.OpenUsersPanel = record.plain("OpenUsersPanel");
    hooks.CloseMainWindowPanels = record.plain("CloseMainWindowPanels");
    hooks.SetMainWindowCaption = [h](const QString& caption) {
        h->calls.append(QStringLiteral("SetMainWindowCaption(%1)").arg(caption));
    };
    hooks.SetUpdatePanelText = [h](int panel, const QString& text) {
        h->calls.append(QStringLiteral("SetUpdatePanelText(%1,%2)").arg(panel).arg(text));
    };
    // This hook and FormDBLoaded answer without leaving a record, so expected call lists must not
    // contain them.
    hooks.UpdatePanelText = [](int) { return QString(); };
    hooks.FormDBLoaded = [] { return false; };
    hooks.HideFormDB = record.plain("HideFormDB");
    hooks.HideFormSEFiltern = record.plain("HideFormSEFiltern");
    hooks.LoadFormSEFiltern = record.plain("LoadFormSEFiltern");
    hooks.CmFilterEigenMerkBenutzDef = record.plain("CmFilterEigenMerkBenutzDef");
    hooks.ListSavedFilters = [h](int tableIndex) {
        h->calls.append(QStringLiteral("ListSavedFilters(%1)").arg(tableIndex));
        return false;
    };
    // Index 2 and the name "Welle" are recorded as "FilterStringOfName(2,Welle)"; the returned
    // filter is always empty.
    hooks.FilterStringOfName = [h](int tableIndex, const QString& name) {
        h->calls.append(QStringLiteral("FilterStringOfName(%1,%2)").arg(tableIndex).arg(name));
        return QString();
    };
    hooks.RestoreFilterFromString = [h](const QString& filterString) {
        h->calls.append(QStringLiteral("RestoreFilterFromString(%1)").arg(filterString));
    };
}

}  // namespace browser
