#include "platform/cad/LinkedDocument.h"

#include "platform/cad/RevisionDocument.h"

namespace cad {

LinkedDocument::LinkedDocument(RevisionDocument& owner, QString fullName, int occurrenceCount)
    : owner_(&owner), fullName_(std::move(fullName)), occurrenceCount_(occurrenceCount)
{
}

void LinkedDocument::replace(const QString& newPath)
{
    owner_->replaceLink(fullName_, newPath);
    fullName_ = newPath;
}

}  // namespace cad
