#include "platform/cad/DocumentRegistry.h"

#include "platform/cad/CadError.h"
#include "platform/cad/Document.h"

namespace cad {

int DocumentRegistry::idOf(const std::shared_ptr<Document>& document)
{
    const auto known = ids_.find(document.get());
    if (known != ids_.end())
        return known->second;
    const int id = next_++;
    ids_.emplace(document.get(), id);
    documents_.emplace(id, document);
    return id;
}

std::shared_ptr<Document> DocumentRegistry::find(int id) const
{
    const auto found = documents_.find(id);
    if (found == documents_.end())
        throw runtime::Error(errors::NotOpen, ApplicationSource, QStringLiteral("Unbekanntes Dokument."));
    return found->second;
}

}  // namespace cad
