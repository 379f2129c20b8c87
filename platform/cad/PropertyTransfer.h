#pragma once
// Carries property edits between an attached program's copy of a document and the
// document open in the session, item by item: an item added, changed or deleted in one
// program reaches the session without touching the items another program edited.
// Items of a standard set are known by their identifier, items of a set of named items
// ("Custom") by their name.

#include <QString>
#include <QVariant>

#include <map>
#include <vector>

namespace cad {

class PropertySets;

// One item of a set as it stands.
struct CarriedItem {
    quint32 id = 0;
    QString name;
    QVariant value;
};
// The items of every set of a document, by set name.
using CarriedSets = std::map<QString, std::vector<CarriedItem>>;

// The items of every set as they stand now.
CarriedSets itemsOf(PropertySets& sets);
// The item-level changes (added, changed, deleted items) that turn before into after,
// as message arguments.
QVariantList itemChanges(const CarriedSets& before, const CarriedSets& after);
// Applies item-level changes to target item by item; items they do not name stay as
// they are. Changes to sets target does not hold are left out.
void applyItemChanges(PropertySets& target, const QVariantList& changes);

}  // namespace cad
