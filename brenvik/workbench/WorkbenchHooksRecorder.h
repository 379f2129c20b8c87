#pragma once
// The tests' stand-ins for the workbench's hooks.

#include "brenvik/workbench/WorkbenchHooks.h"

// Points every hook of hooks at a recorder of its call in hooks.calls
// ("TimerWorkflow", "ShowStatusLabel(0,0,)"); the questions answer true, GetModelData
// false. hooks must not move afterwards.
void recordWorkbenchHookCalls(WorkbenchHooks& hooks);
