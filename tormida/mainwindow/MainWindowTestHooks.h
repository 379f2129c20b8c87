#pragma once
// Recording hooks of the finder's main window for tests that run it without its companions.

#include "tormida/mainwindow/MainWindowHooks.h"

// Points every hook of hooks at a recorder of its call in hooks.calls ("ShowFormDAZada"; a
// question answers false, BrowserShownTab -1). hooks must not move afterwards.
void recordHookCalls(MainWindowHooks& hooks);
