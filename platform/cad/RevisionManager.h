#pragma once
// The revision manager ("RevisionManager.Application"): opens document files to read,
// replace and save their links and to copy them.

#include "platform/cad/RevisionDocument.h"

#include <QString>

#include <chrono>
#include <memory>

namespace cad {

class RevisionManager {
public:
    // Opens the document at path, a writer's hold waited for as long as wait (errors as
    // RevisionDocument's constructor). The document is released when the returned object goes.
    std::unique_ptr<RevisionDocument> open(const QString& path, std::chrono::milliseconds wait = {}) const;
    // The document at path from the bytes its holder read under the file's lock, which it
    // still holds: the file is not opened again (errors as RevisionDocument's constructor).
    std::unique_ptr<RevisionDocument> openHeld(const QString& path, const QByteArray& bytes) const;
};

}  // namespace cad
