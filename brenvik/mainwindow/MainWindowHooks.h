#pragma once
// The procedures of the document pages and of check-in/out that the main window, its
// page switches and the start page call. Until those pages bring their own, each hook
// records its call in calls ("LeaveExistingDocument") and does nothing else; the main
// window points the check-in/out hooks at the real procedures. A test replaces a single
// hook to see or steer it.

#include <QString>
#include <QStringList>

#include <functional>

struct MainWindowHooks {
    std::function<bool()> LoadExistingDocument;               // loads the active CAD document; true on success
    std::function<void()> ResetDocumentState;                  // clears the task flags after a database switch
    std::function<void()> LeaveExistingDocument;
    std::function<void()> ClearNewDocumentEntries;
    std::function<void()> ClearTextEntries;
    std::function<void(const QString& path)> OpenInSolidEdge;  // opens a file in the CAD system
    std::function<void(const QString& mode)> ReconcileCheckOuts;  // "IN" at start and switch, "OUT" at exit
    std::function<void()> DeleteInReviewEntriesOfMachine;

    QStringList calls;  // the calls of the recording hooks, in order
};

// Points every hook of hooks at a recorder of its call; LoadExistingDocument then
// reports that nothing was loaded. hooks must not move afterwards.
void recordHookCalls(MainWindowHooks& hooks);
