#pragma once
// The files a document links to, numbered from 1, in the order the document first
// links them (an assembly's occurrences, then model links).

#include "platform/cad/LinkedDocument.h"

#include <memory>
#include <vector>

namespace cad {

class LinkedDocuments {
public:
    // The number of linked files.
    int count() const { return int(items_.size()); }
    // The linked file of that number, from 1; throws runtime::Error (OutOfRange).
    LinkedDocument& item(int number);

    // Appends a linked file (the revision document fills the list with it).
    void append(std::unique_ptr<LinkedDocument> document) { items_.push_back(std::move(document)); }

private:
    std::vector<std::unique_ptr<LinkedDocument>> items_;
};

}  // namespace cad
