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
};

}  // namespace cad
