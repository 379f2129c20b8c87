/*
 * Constructs the hook set with recorders in place: each hook appends its own name, followed by its
 * arguments if it has some, to calls. The lambdas capture this, so a copied or moved object would
 * go on writing to the object constructed here.
 */
#include "brenvik/newdocument/NewDocumentHooks.h"

NewDocumentHooks::NewDocumentHooks()
{
    CmEventSEaufON = [this] { calls << QStringLiteral("CmEventSEaufON"); };
    ClearNewDocumentEntries = [this] { calls << QStringLiteral("ClearNewDocumentEntries"); };
    ClearTextEntries = [this] { calls << QStringLiteral("ClearTextEntries"); };
    ShowTypeWord = [this](const QString& typeWord) { calls << QStringLiteral("ShowTypeWord ") + typeWord; };
    // arg() fills %1 first and %2 next: image 3 and type 1 are recorded as "ShowNewDocument 3 1".
    ShowNewDocument = [this](int imageNo, int docType) {
        calls << QStringLiteral("ShowNewDocument %1 %2").arg(imageNo).arg(docType);
    };
    LayoutWorkbenchForType = [this](int docType) { calls << QStringLiteral("LayoutWorkbenchForType %1").arg(docType); };
    ShowWorkingFolder = [this](const QString& folder) { calls << QStringLiteral("ShowWorkingFolder ") + folder; };
    ShowFileBrowser = [this] { calls << QStringLiteral("ShowFileBrowser"); };
    ShowWorkbenchTypePicture = [this](int picture) { calls << QStringLiteral("ShowWorkbenchTypePicture %1").arg(picture); };
    ShowWorkbenchTaskButton = [this] { calls << QStringLiteral("ShowWorkbenchTaskButton"); };
    ResetWorkbenchStatus = [this] { calls << QStringLiteral("ResetWorkbenchStatus"); };
    UnloadMainWindow = [this] { calls << QStringLiteral("UnloadMainWindow"); };
    // The lambda must return a QString, so it answers an empty path.
    DrawingNameFromModel = [this] {
        calls << QStringLiteral("DrawingNameFromModel");
        return QString();
    };
}
