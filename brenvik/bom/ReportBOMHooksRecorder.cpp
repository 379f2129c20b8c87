#include "brenvik/bom/ReportBOMHooksRecorder.h"

void recordReportBOMHookCalls(ReportBOMHooks& hooks)
{
    ReportBOMHooks* h = &hooks;
    auto plain = [h](const char* name) { return [h, name] { h->calls.append(QString::fromUtf8(name)); }; };
    auto entry = [h](const char* name) {
        return [h, name](int index) { h->calls.append(QStringLiteral("%1(%2)").arg(QString::fromUtf8(name)).arg(index)); };
    };
    hooks.AddBomColumn = [h](db::Recordset&, const QString& name, const QString& caption, double width, int& counter) {
        ++counter;
        h->calls.append(QStringLiteral("AddBomColumn(%1,%2,%3,%4)").arg(name, caption).arg(width).arg(counter));
    };
    hooks.BuildBomRecordset = [h] {
        h->calls.append(QStringLiteral("BuildBomRecordset"));
        return true;
    };
    hooks.ShowBomRowSelection = plain("ShowBomRowSelection");
    hooks.FillPlotChoiceLists = plain("FillPlotChoiceLists");
    hooks.HidePlotColumns = plain("HidePlotColumns");
    hooks.SelectBomTaskForAssembly = entry("SelectBomTaskForAssembly");
    hooks.SelectBomTaskForDrawings = entry("SelectBomTaskForDrawings");
}
