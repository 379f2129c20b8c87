#pragma once
// The property sets of one document, numbered from a first index: 0 on the
// file-properties object, 1 on a document open in the CAD session.

#include "platform/cad/PropertySet.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace cad {

class PropertySets {
public:
    explicit PropertySets(int firstIndex) : firstIndex_(firstIndex) {}

    // The number of the first set and of the first item of each set.
    int firstIndex() const { return firstIndex_; }
    // The number of sets.
    int count() const { return int(sets_.size()); }
    // The set of that number; throws runtime::Error (OutOfRange) outside the collection.
    PropertySet& item(int number);
    // The set of that name (letter case counts); throws runtime::Error (InvalidCall)
    // when the document has no such set, FileAccess when it is one the file holds damaged
    // or one that is missing from a file whose structure is damaged.
    PropertySet& item(const QString& name);
    // The set of that name, or null.
    PropertySet* find(const QString& name);

    // Appends a set (the loaders build the collection with it).
    PropertySet& append(std::unique_ptr<PropertySet> set);
    // Makes room for that many sets, for loaders that know how many come.
    void reserve(int count) { sets_.reserve(std::size_t(count)); }
    // Notes a set the file holds but that could not be read (the loaders leave it out).
    void noteDamaged(const QString& name) { damaged_.push_back(name); }
    // Notes sets missing from the file: told as damaged when structureDamaged() says the
    // file's structure is, asked once, when one of them is first asked for.
    void noteMissing(std::vector<QString> names, std::function<bool()> structureDamaged);

private:
    int firstIndex_;
    std::vector<std::unique_ptr<PropertySet>> sets_;
    std::vector<QString> damaged_;
    std::vector<QString> missing_;
    std::function<bool()> structureDamaged_;
};

}  // namespace cad
