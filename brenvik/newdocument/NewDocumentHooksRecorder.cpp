/*
 * Replaces the hooks with recorders that write to the calls list of the same struct. Hooks without
 * arguments come from the shared HookCalls helper, while those with arguments get a lambda here
 * that puts the values into the entry.
 */
#include "brenvik/newdocument/NewDocumentHooksRecorder.h"

#include "testing/core/HookCalls.h"

void recordNewDocumentHookCalls(NewDocumentHooks& hooks)
{
    // Captured by value, so the lambdas do not depend on the reference parameter after the return;
    // they do depend on the struct keeping its address.
    NewDocumentHooks* h = &hooks;
    const HookCalls record(hooks.calls);
    hooks.CmEventSEaufON = record.plain("CmEventSEaufON");
    hooks.ClearNewDocumentEntries = record.plain("ClearNewDocumentEntries");
    hooks.ClearTextEntries = record.plain("ClearTextEntries");
    hooks.ShowTypeWord = [h](const QString& typeWord) { h->calls << QStringLiteral("ShowTypeWord ") + typeWord; };
    // Image 3 and type 1 give the entry "ShowNewDocument 3 1".
    hooks.ShowNewDocument = [h](int imageNo, int docType) {
        h->calls << QStringLiteral("ShowNewDocument %1 %2").arg(imageNo).arg(docType);
    };
    hooks.LayoutWorkbenchForType = [h](int docType) { h->calls << QStringLiteral("LayoutWorkbenchForType %1").arg(docType); };
    hooks.ShowWorkingFolder = [h](const QString& folder) { h->calls << QStringLiteral("ShowWorkingFolder ") + folder; };
    hooks.ShowFileBrowser = record.plain("ShowFileBrowser");
    hooks.ShowWorkbenchTypePicture = [h](int picture) { h->calls << QStringLiteral("ShowWorkbenchTypePicture %1").arg(picture); };
    hooks.ShowWorkbenchTaskButton = record.plain("ShowWorkbenchTaskButton");
    hooks.ResetWorkbenchStatus = record.plain("ResetWorkbenchStatus");
    hooks.UnloadMainWindow = record.plain("UnloadMainWindow");
    hooks.DrawingNameFromModel = record.answering("DrawingNameFromModel", QString());
}
