/*
 * Points a group of workbench hooks at lambdas that log each call by name, with its argument if it
 * has one.
 */
#include "brenvik/workbench/WorkbenchHooks.h"

void recordWorkbenchHookCalls(WorkbenchHooks& hooks)
{
    // The lambdas keep this pointer, so the object must stay at its address; hooks copied from it
    // would still log into the original.
    WorkbenchHooks* h = &hooks;
    auto plain = [h](const char* name) { return [h, name] { h->calls.append(QString::fromUtf8(name)); }; };
    hooks.LayoutForSpecialTable = [h](bool special) {
        h->calls.append(special ? QStringLiteral("LayoutForSpecialTable(True)")
                                : QStringLiteral("LayoutForSpecialTable(False)"));
    };
    hooks.CheckFormat = plain("CheckFormat");
    hooks.TimerWorkflow = plain("TimerWorkflow");
    hooks.TggBtForward = [h](int index) { h->calls.append(QStringLiteral("TggBtForward(%1)").arg(index)); };
    hooks.CmOKImgRes = plain("CmOKImgRes");
    hooks.CmEventSEaufON = plain("CmEventSEaufON");
    hooks.ReconcileCheckOuts = [h](const QString& mode) {
        h->calls.append(QStringLiteral("ReconcileCheckOuts(") + mode + QLatin1Char(')'));
    };
}
