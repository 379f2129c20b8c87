// The CAD system's active document as the workbench compares it with the shown file.

#include "brenvik/workbench/FormDozezazAZ.h"

#include "brenvik/startup/BrenvikState.h"
#include "common/records/PathParts.h"
#include "common/records/UncToDrive.h"
#include "platform/cad/Application.h"
#include "platform/cad/Document.h"

#include <exception>

QString FormDozezazAZ::activeDocumentPath() const
{
    if (!state_.SEApplication)
        return {};
    try {
        const QString fullName = state_.SEApplication->activeDocument()->fullName();
        return records::CutMasterSuffix(records::UncToDrive(fullName, *state_.ui, state_.MainWindow, state_.mounts()));
    } catch (const std::exception&) {
        // No active document: nothing to compare with.
        return {};
    }
}
