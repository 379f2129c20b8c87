/*
 * Each call builds a new RevisionDocument that the caller alone owns; the manager keeps no state,
 * so calls don't affect each other.
 */
#include "platform/cad/RevisionManager.h"

namespace cad {

std::unique_ptr<RevisionDocument> RevisionManager::open(const QString& path, std::chrono::milliseconds wait) const
{
    return std::make_unique<RevisionDocument>(path, wait);
}

std::unique_ptr<RevisionDocument> RevisionManager::openHeld(const QString& path, const QByteArray& bytes) const
{
    return std::make_unique<RevisionDocument>(path, bytes);
}

}  // namespace cad
