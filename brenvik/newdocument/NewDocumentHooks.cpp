#include "brenvik/newdocument/NewDocumentHooks.h"

NewDocumentHooks::NewDocumentHooks()
{
    CmEventSEaufON = [this] { calls << QStringLiteral("CmEventSEaufON"); };
    ClearNewDocumentEntries = [this] { calls << QStringLiteral("ClearNewDocumentEntries"); };
    DrawingNameFromModel = [this] {
        calls << QStringLiteral("DrawingNameFromModel");
        return QString();
    };
}
