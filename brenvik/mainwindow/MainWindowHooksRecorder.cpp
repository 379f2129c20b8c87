#include "brenvik/mainwindow/MainWindowHooksRecorder.h"

void recordHookCalls(MainWindowHooks& hooks)
{
    MainWindowHooks* h = &hooks;
    auto plain = [h](const char* name) { return [h, name] { h->calls.append(QString::fromUtf8(name)); }; };
    auto withText = [h](const char* name) {
        return [h, name](const QString& argument) {
            h->calls.append(QString::fromUtf8(name) + QLatin1Char('(') + argument + QLatin1Char(')'));
        };
    };
    hooks.LoadExistingDocument = [h] {
        h->calls.append(QStringLiteral("LoadExistingDocument"));
        return false;
    };
    hooks.ResetDocumentState = plain("ResetDocumentState");
    hooks.LeaveExistingDocument = plain("LeaveExistingDocument");
    hooks.ClearNewDocumentEntries = plain("ClearNewDocumentEntries");
    hooks.ClearTextEntries = plain("ClearTextEntries");
    hooks.OpenInSolidEdge = withText("OpenInSolidEdge");
    hooks.ReconcileCheckOuts = withText("ReconcileCheckOuts");
    hooks.DeleteInReviewEntriesOfMachine = plain("DeleteInReviewEntriesOfMachine");
}

void recordPageHookCalls(MainWindowHooks& hooks)
{
    const MainWindowHooks own = hooks;
    recordHookCalls(hooks);
    hooks.ReconcileCheckOuts = own.ReconcileCheckOuts;
    hooks.DeleteInReviewEntriesOfMachine = own.DeleteInReviewEntriesOfMachine;
}
