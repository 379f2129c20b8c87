#pragma once
// The numbers under which cadhost's session hands its documents to attached programs:
// one number per document for all programs, kept for the session's life.

#include <map>
#include <memory>

namespace cad {

class Document;

class DocumentRegistry {
public:
    // The document's number, registering it the first time.
    int idOf(const std::shared_ptr<Document>& document);
    // The document of that number; throws runtime::Error (NotOpen) for an unknown number.
    std::shared_ptr<Document> find(int id) const;

private:
    std::map<int, std::shared_ptr<Document>> documents_;
    std::map<const Document*, int> ids_;
    int next_ = 1;
};

}  // namespace cad
