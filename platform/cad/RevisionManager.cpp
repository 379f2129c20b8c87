#include "platform/cad/RevisionManager.h"

namespace cad {

std::unique_ptr<RevisionDocument> RevisionManager::open(const QString& path) const
{
    return std::make_unique<RevisionDocument>(path);
}

}  // namespace cad
