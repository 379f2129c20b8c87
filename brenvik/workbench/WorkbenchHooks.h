#pragma once
// The procedures of later work the workbench calls: the special-table layout, the file
// browser's filter, the workflow timer and notification toggles, the image points, the
// main window's check of the CAD system and the reconciliation of check-outs. Until that work brings its own, each hook records
// its call in calls ("CheckFormat") and does nothing else; the main window points
// ReconcileCheckOuts, LayoutForSpecialTable and CmEventSEaufON at the real procedures.
// A test replaces a single hook to steer it.

#include <QString>
#include <QStringList>

#include <functional>

struct WorkbenchHooks {
    std::function<void(bool special)> LayoutForSpecialTable;
    std::function<void()> CheckFormat;                  // a filter box of the "Bearbeiten von" browser changed
    std::function<void()> TimerWorkflow;                // the workflow timer's tick
    std::function<void(int index)> TggBtForward;        // a notification toggle changed
    std::function<void()> CmOKImgRes;                   // the image's points follow the resolution
    std::function<void()> CmEventSEaufON;               // the main window attaches to the CAD system anew
    std::function<void(const QString& mode)> ReconcileCheckOuts;  // "OUT" at exit

    QStringList calls;  // the calls of the recording hooks, in order
};

// Points every hook of hooks at a recorder of its call. hooks must not move afterwards.
void recordWorkbenchHookCalls(WorkbenchHooks& hooks);
