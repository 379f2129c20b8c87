/*
 * Replaces each hook of a ReportBOMHooks with a recorder that logs its call in the struct's own
 * list, so a test can check which calls came and in what order.
 */
#include "brenvik/bom/ReportBOMHooksRecorder.h"

#include "testing/core/HookCalls.h"

void recordReportBOMHookCalls(ReportBOMHooks& hooks)
{
    ReportBOMHooks* h = &hooks;
    const HookCalls record(hooks.calls);
    hooks.AddBomColumn = [h](db::Recordset&, const QString& name, const QString& caption, double width, int& counter) {
        ++counter;
        // Logged after the raise: a counter of 4 with Level, Ebene and 900 gives
        // AddBomColumn(Level,Ebene,900,5).
        h->calls.append(QStringLiteral("AddBomColumn(%1,%2,%3,%4)").arg(name, caption).arg(width).arg(counter));
    };
    hooks.BuildBomRecordset = record.answering("BuildBomRecordset", true);
    hooks.ShowBomRowSelection = record.plain("ShowBomRowSelection");
    hooks.FillPlotChoiceLists = record.plain("FillPlotChoiceLists");
    hooks.HidePlotColumns = record.plain("HidePlotColumns");
    hooks.SelectBomTaskForAssembly = record.withArgument<int>("SelectBomTaskForAssembly");
    hooks.SelectBomTaskForDrawings = record.withArgument<int>("SelectBomTaskForDrawings");
}
