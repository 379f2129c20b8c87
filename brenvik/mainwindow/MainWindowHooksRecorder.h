#pragma once
// The tests' stand-ins for the main window's hooks.

#include "brenvik/mainwindow/MainWindowHooks.h"

// Points every hook of hooks that is not set (the main window sets the check-in/out hooks
// itself) at a recorder of its call in hooks.calls ("LeaveExistingDocument");
// LoadExistingDocument then reports that nothing was loaded. hooks must not move afterwards.
void recordHookCalls(MainWindowHooks& hooks);
