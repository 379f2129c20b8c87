#pragma once
// The tests' stand-ins for the report window's hooks.

#include "brenvik/bom/ReportBOMHooks.h"

// Points every hook of hooks at a recorder of its call in hooks.calls
// ("FillPlotChoiceLists"); BuildBomRecordset then answers true and AddBomColumn raises
// the counter. hooks must not move afterwards.
void recordReportBOMHookCalls(ReportBOMHooks& hooks);
