#pragma once
// Recording hooks of Quandor's main window for tests.

#include "quandor/shell/QuandorHooks.h"

// Points every hook at a recorder of its call in hooks.calls; OfflineOrderCount then
// answers 0. hooks must not move afterwards.
void recordHookCalls(QuandorHooks& hooks);
