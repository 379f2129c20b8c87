#include "brenvik/newdocument/NewDocumentHooksRecorder.h"

void recordNewDocumentHookCalls(NewDocumentHooks& hooks)
{
    NewDocumentHooks* h = &hooks;
    hooks.CmEventSEaufON = [h] { h->calls << QStringLiteral("CmEventSEaufON"); };
    hooks.ClearNewDocumentEntries = [h] { h->calls << QStringLiteral("ClearNewDocumentEntries"); };
    hooks.ClearTextEntries = [h] { h->calls << QStringLiteral("ClearTextEntries"); };
    hooks.ShowTypeWord = [h](const QString& typeWord) { h->calls << QStringLiteral("ShowTypeWord ") + typeWord; };
    hooks.ShowNewDocument = [h](int imageNo, int docType) {
        h->calls << QStringLiteral("ShowNewDocument %1 %2").arg(imageNo).arg(docType);
    };
    hooks.LayoutWorkbenchForType = [h](int docType) { h->calls << QStringLiteral("LayoutWorkbenchForType %1").arg(docType); };
    hooks.ShowWorkingFolder = [h](const QString& folder) { h->calls << QStringLiteral("ShowWorkingFolder ") + folder; };
    hooks.ShowFileBrowser = [h] { h->calls << QStringLiteral("ShowFileBrowser"); };
    hooks.ShowWorkbenchTypePicture = [h](int picture) { h->calls << QStringLiteral("ShowWorkbenchTypePicture %1").arg(picture); };
    hooks.ShowWorkbenchTaskButton = [h] { h->calls << QStringLiteral("ShowWorkbenchTaskButton"); };
    hooks.ResetWorkbenchStatus = [h] { h->calls << QStringLiteral("ResetWorkbenchStatus"); };
    hooks.UnloadMainWindow = [h] { h->calls << QStringLiteral("UnloadMainWindow"); };
    hooks.DrawingNameFromModel = [h] {
        h->calls << QStringLiteral("DrawingNameFromModel");
        return QString();
    };
}
