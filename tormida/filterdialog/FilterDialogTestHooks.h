#pragma once
// Recording hooks of the filter window for tests that run it without the finder's other
// windows: the browser shows tab 0 with no search panel open, knows no recipient and has
// no tab pictures.

#include "testing/core/HookCalls.h"
#include "tormida/filterdialog/FormSEFiltern.h"

#include <QIcon>

namespace filterdialog {

// Points every hook of hooks at a recorder of its call in hooks.calls. hooks must not
// move afterwards.
inline void recordFilterDialogHookCalls(FilterDialogHooks& hooks)
{
    const HookCalls record(hooks.calls);
    hooks.BrowserTab = record.answering("BrowserTab", 0);
    hooks.BuildStatusClause = record.withArgument<int>("BuildStatusClause");
    hooks.SetBrowserInfoHeight = record.withArgument<int>("SetBrowserInfoHeight");
    hooks.UnloadBrowser = record.plain("UnloadBrowser");
    hooks.UnloadFormDB = record.plain("UnloadFormDB");
    hooks.KennungExists = [&calls = hooks.calls](const QString& name) {
        calls.append(QStringLiteral("KennungExists(") + name + u')');
        return false;
    };
    hooks.CloseSavedFilterList = record.plain("CloseSavedFilterList");
    hooks.SearchPanelOpen = record.answering("SearchPanelOpen", false);
    hooks.CloseSearchPanels = record.plain("CloseSearchPanels");
    hooks.TabPicture = [&calls = hooks.calls](int picture) {
        calls.append(QStringLiteral("TabPicture(%1)").arg(picture));
        return QIcon();
    };
    hooks.PressFilterButton = record.plain("PressFilterButton");
    hooks.ShowBrowser = record.plain("ShowBrowser");
    hooks.ShowBrowserAccess = record.withArgument<QString>("ShowBrowserAccess");
    hooks.ShowTableRows = record.withArgument<int>("ShowTableRows");
    hooks.ShowLiftButtonPlain = record.plain("ShowLiftButtonPlain");
}

}  // namespace filterdialog
