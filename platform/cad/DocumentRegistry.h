#pragma once
// The numbers under which cadhost's session hands its documents to attached programs:
// one number per document for all programs. The registry keeps no document alive: a
// number stays valid while the session keeps its document (open, or the document of an
// occurrence), and a closed document is released with its number.

#include <map>
#include <memory>

namespace cad {

class Document;

class DocumentRegistry {
public:
    // The document's number, registering it the first time.
    int idOf(const std::shared_ptr<Document>& document);
    // The document of that number; throws runtime::Error (NotOpen) for an unknown number
    // or a document that is gone.
    std::shared_ptr<Document> find(int id) const;
    // The number of registered documents still alive.
    int liveCount() const;

private:
    void forgetGone();

    std::map<int, std::weak_ptr<Document>> documents_;
    std::map<const Document*, int> ids_;
    int next_ = 1;
};

}  // namespace cad
