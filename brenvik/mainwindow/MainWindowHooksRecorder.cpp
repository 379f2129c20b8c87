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
    if (!hooks.LoadExistingDocument) {
        hooks.LoadExistingDocument = [h] {
            h->calls.append(QStringLiteral("LoadExistingDocument"));
            return false;
        };
    }
    if (!hooks.ResetDocumentState)
        hooks.ResetDocumentState = plain("ResetDocumentState");
    if (!hooks.LeaveExistingDocument)
        hooks.LeaveExistingDocument = plain("LeaveExistingDocument");
    if (!hooks.ClearNewDocumentEntries)
        hooks.ClearNewDocumentEntries = plain("ClearNewDocumentEntries");
    if (!hooks.ClearTextEntries)
        hooks.ClearTextEntries = plain("ClearTextEntries");
    if (!hooks.OpenInSolidEdge)
        hooks.OpenInSolidEdge = withText("OpenInSolidEdge");
    if (!hooks.ReconcileCheckOuts)
        hooks.ReconcileCheckOuts = withText("ReconcileCheckOuts");
    if (!hooks.DeleteInReviewEntriesOfMachine)
        hooks.DeleteInReviewEntriesOfMachine = plain("DeleteInReviewEntriesOfMachine");
}
