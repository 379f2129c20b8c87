#pragma once
// Recording hooks of the document browser for tests that run it without its companions.

#include "tormida/browser/BrowserHooks.h"

namespace browser {

// Points every hook of hooks at a recorder of its call in hooks.calls (FormDBLoaded,
// ShowInSmartView, ShowTemplateInSmartView and ListSavedFilters answer false,
// UpdatePanelText and FilterStringOfName the empty text). hooks must not move afterwards.
void recordBrowserHookCalls(BrowserHooks& hooks);

// The name of the tree builder of a table: "BuildPartTree" for DocTableIndex 1.
QString treeBuilderName(int tableIndex);

}  // namespace browser
