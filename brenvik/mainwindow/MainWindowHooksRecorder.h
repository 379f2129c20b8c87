#pragma once
// The tests' stand-ins for the main window's hooks.

#include "brenvik/mainwindow/MainWindowHooks.h"

// Points every hook of hooks at a recorder of its call in hooks.calls
// ("LeaveExistingDocument"); LoadExistingDocument then reports that nothing was loaded.
// hooks must not move afterwards.
void recordHookCalls(MainWindowHooks& hooks);
// The same for the hooks of the document pages only: the check-in/out hooks that the
// main window sets itself keep their procedures.
void recordPageHookCalls(MainWindowHooks& hooks);
