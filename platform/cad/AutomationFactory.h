#pragma once
// Creates the CAD system's automation objects for closed files. Tests switch either
// object off to play a machine without the CAD system (creation then fails, as the
// start-up presence tests expect).

#include "platform/cad/FileProperties.h"
#include "platform/cad/RevisionManager.h"

#include <memory>

namespace cad {

class AutomationFactory {
public:
    // A new file-properties object; throws runtime::Error (CannotCreateObject) when
    // switched off.
    std::unique_ptr<FileProperties> createFileProperties() const;
    // A new revision manager; throws runtime::Error (CannotCreateObject) when switched off.
    std::unique_ptr<RevisionManager> createRevisionManager() const;

    // Tests: whether the file-properties object can be created.
    void setFilePropertiesAvailable(bool available) { filePropertiesAvailable_ = available; }
    // Tests: whether the revision manager can be created.
    void setRevisionManagerAvailable(bool available) { revisionManagerAvailable_ = available; }

private:
    bool filePropertiesAvailable_ = true;
    bool revisionManagerAvailable_ = true;
};

}  // namespace cad
