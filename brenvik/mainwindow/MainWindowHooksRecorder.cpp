/*
 * Replaces the main window's hooks with recorders that write each call into the hooks' own list,
 * so tests can check what was called and in which order. One function replaces every hook, the
 * other puts the check-in/out procedures back afterwards.
 */
#include "brenvik/mainwindow/MainWindowHooksRecorder.h"

#include "testing/core/HookCalls.h"

void recordHookCalls(MainWindowHooks& hooks)
{
    // The recorders write to this object's list, so a copy of the hooks would still record here.
    const HookCalls record(hooks.calls);
    hooks.LoadExistingDocument = record.answering("LoadExistingDocument", false);
    hooks.ResetDocumentState = record.plain("ResetDocumentState");
    hooks.LeaveExistingDocument = record.plain("LeaveExistingDocument");
    hooks.ClearNewDocumentEntries = record.plain("ClearNewDocumentEntries");
    hooks.ClearTextEntries = record.plain("ClearTextEntries");
    hooks.OpenInSolidEdge = record.withArgument<const QString&>("OpenInSolidEdge");
    hooks.ReconcileCheckOuts = record.withArgument<const QString&>("ReconcileCheckOuts");
    hooks.DeleteInReviewEntriesOfMachine = record.plain("DeleteInReviewEntriesOfMachine");
}

// The hooks are copied before recordHookCalls() overwrites them. The two restored ones must have
// been set already, or they come back empty.
void recordPageHookCalls(MainWindowHooks& hooks)
{
    const MainWindowHooks own = hooks;
    recordHookCalls(hooks);
    hooks.ReconcileCheckOuts = own.ReconcileCheckOuts;
    hooks.DeleteInReviewEntriesOfMachine = own.DeleteInReviewEntriesOfMachine;
}
