// The CAD system's active document as the workbench compares it with the shown file.

#include "brenvik/workbench/FormDozezazAZ.h"

#include "brenvik/startup/BrenvikState.h"
#include "brenvik/workbench/ActiveDocumentPath.h"
#include "platform/cad/Application.h"
#include "platform/cad/Document.h"

#include <exception>

QString FormDozezazAZ::activeDocumentPath() const
{
    if (!state_.SEApplication)
        return {};
    try {
        return workbench::localDocumentPath(state_, state_.SEApplication->activeDocument()->fullName());
    } catch (const std::exception&) {
        // No active document: nothing to compare with.
        return {};
    }
}
