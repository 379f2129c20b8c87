/*
 * Keeps a document's property sets in the order they were appended and looks them up by number or
 * name. A failed lookup by name uses the loaders' notes on damaged and missing sets to tell an
 * unreadable set from an absent one. The check of the file's structure is put off until such a
 * lookup needs it.
 */
#include "platform/cad/PropertySets.h"

#include "platform/cad/CadError.h"

#include <algorithm>

namespace cad {

PropertySet& PropertySets::item(int number)
{
    // With a first index of 1 and two sets, 2 gives index 1, while 0 gives -1 and 3 gives 2, which
    // both throw.
    const int index = number - firstIndex_;
    if (index < 0 || index >= count())
        throw runtime::Error(errors::OutOfRange, FilePropertiesSource,
                             QStringLiteral("Index außerhalb des gültigen Bereichs (Eigenschaftssatz %1).").arg(number));
    return *sets_[std::size_t(index)];
}

PropertySet& PropertySets::item(const QString& name)
{
    PropertySet* set = find(name);
    if (set == nullptr && structureDamaged_ && std::find(missing_.begin(), missing_.end(), name) != missing_.end()) {
        // The structure is looked at once: its damage is told for every missing set.
        if (structureDamaged_())
            damaged_.insert(damaged_.end(), missing_.begin(), missing_.end());
        // Dropping the function also frees what it captured, such as the file's bytes held by
        // PropertyStorage.
        missing_.clear();
        structureDamaged_ = {};
    }
    if (set == nullptr && std::find(damaged_.begin(), damaged_.end(), name) != damaged_.end())
        throw runtime::Error(errors::FileAccess, FilePropertiesSource,
                             damagedFileText(QStringLiteral("Der Eigenschaftssatz \"%1\" ist nicht lesbar.").arg(name)));
    if (set == nullptr)
        throw runtime::Error(errors::InvalidCall, FilePropertiesSource,
                             QStringLiteral("Der Eigenschaftssatz \"%1\" ist nicht vorhanden.").arg(name));
    return *set;
}

void PropertySets::noteMissing(std::vector<QString> names, std::function<bool()> structureDamaged)
{
    missing_ = std::move(names);
    structureDamaged_ = std::move(structureDamaged);
}

PropertySet* PropertySets::find(const QString& name)
{
    for (const auto& set : sets_) {
        if (set->name() == name)
            return set.get();
    }
    return nullptr;
}

// The reference stays valid when more sets are appended, since the vector moves the owning
// pointers and not the sets.
PropertySet& PropertySets::append(std::unique_ptr<PropertySet> set)
{
    sets_.push_back(std::move(set));
    return *sets_.back();
}

}  // namespace cad
