/*
 * Gives each document a number on first request and finds it again by that number, holding only
 * weak references. Entries of closed documents stay until the next registration clears them, and
 * numbers are not reused.
 */
#include "platform/cad/DocumentRegistry.h"

#include "platform/cad/CadError.h"
#include "platform/cad/Document.h"

#include <algorithm>

namespace cad {

int DocumentRegistry::idOf(const std::shared_ptr<Document>& document)
{
    const auto known = ids_.find(document.get());
    // The address alone proves nothing, as a new document may sit where a closed one was; the weak
    // reference must still lead to this very document.
    if (known != ids_.end() && documents_.at(known->second).lock() == document)
        return known->second;
    // A document that is gone may have left its address to this one.
    forgetGone();
    const int id = next_++;
    ids_[document.get()] = id;
    documents_.emplace(id, document);
    return id;
}

std::shared_ptr<Document> DocumentRegistry::find(int id) const
{
    const auto found = documents_.find(id);
    if (found == documents_.end())
        throw runtime::Error(errors::NotOpen, ApplicationSource, QStringLiteral("Unbekanntes Dokument."));
    std::shared_ptr<Document> document = found->second.lock();
    if (!document)
        throw runtime::Error(errors::NotOpen, ApplicationSource, QStringLiteral("Das Dokument ist nicht mehr geöffnet."));
    return document;
}

int DocumentRegistry::liveCount() const
{
    return int(std::count_if(documents_.begin(), documents_.end(),
                             [](const auto& entry) { return !entry.second.expired(); }));
}

void DocumentRegistry::forgetGone()
{
    // ids_ goes first, because its test looks up documents_, where every number in ids_ must still
    // exist.
    std::erase_if(ids_, [this](const auto& entry) { return documents_.at(entry.second).expired(); });
    std::erase_if(documents_, [](const auto& entry) { return entry.second.expired(); });
}

}  // namespace cad
