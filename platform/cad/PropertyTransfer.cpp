/*
 * Turns the difference between two snapshots of a document's items into a list of changes and
 * replays such a list on another collection. itemsOf takes the snapshots, itemChanges compares
 * them set by set, and applyItemChanges looks each item up in the target before touching it. Both
 * sides use isNamedSet to decide whether name or identifier counts, so they must agree on the
 * schemas.
 */
#include "platform/cad/PropertyTransfer.h"

#include "platform/cad/PropertySchema.h"
#include "platform/cad/PropertySets.h"

namespace cad {

namespace {

// The values travel as integers in the messages (Add 0, Modify 1, Delete 2), so a new order would
// change what a receiver reads.
enum class Change { Add, Modify, Delete };

bool isNamedSet(const QString& setName)
{
    const SetSchema* schema = documentSet(setName);
    return schema == nullptr || schema->items.empty();
}

// How an item is known across copies: by name in a set of named items, else by identifier.
QString itemKey(bool named, quint32 id, const QString& name)
{
    // The prefix keeps the two kinds of key apart: an item named 5 becomes n5, an unnamed one with
    // identifier 5 becomes i5.
    return named && !name.isEmpty() ? u'n' + name : u'i' + QString::number(id);
}

QVariant changeOf(const QString& setName, Change kind, const CarriedItem& item)
{
    return QVariantList{setName, int(kind), item.id, item.name, item.value};
}

// The item a change names, or null; items are numbered from firstIndex.
PropertyItem* findItem(PropertySet& set, int firstIndex, bool named, quint32 id, const QString& name)
{
    if (named && !name.isEmpty())
        return set.find(name);
    for (int number = firstIndex; number < firstIndex + set.count(); ++number) {
        if (set.item(number).id() == id)
            return &set.item(number);
    }
    return nullptr;
}

}  // namespace

CarriedSets itemsOf(PropertySets& sets)
{
    CarriedSets result;
    for (int number = sets.firstIndex(); number < sets.firstIndex() + sets.count(); ++number) {
        PropertySet& set = sets.item(number);
        std::vector<CarriedItem>& items = result[set.name()];
        for (int item = sets.firstIndex(); item < sets.firstIndex() + set.count(); ++item) {
            const PropertyItem& property = set.item(item);
            items.push_back(CarriedItem{property.id(), property.name(), property.value()});
        }
    }
    return result;
}

QVariantList itemChanges(const CarriedSets& before, const CarriedSets& after)
{
    static const std::vector<CarriedItem> none;
    QVariantList changes;
    for (const auto& [setName, items] : after) {
        const bool named = isNamedSet(setName);
        const auto old = before.find(setName);
        const std::vector<CarriedItem>& oldItems = old != before.end() ? old->second : none;
        std::map<QString, const CarriedItem*> oldByKey;
        for (const CarriedItem& item : oldItems)
            oldByKey.emplace(itemKey(named, item.id, item.name), &item);
        for (const CarriedItem& item : items) {
            const auto found = oldByKey.find(itemKey(named, item.id, item.name));
            if (found == oldByKey.end()) {
                changes.append(changeOf(setName, Change::Add, item));
                continue;
            }
            if (found->second->value != item.value)
                changes.append(changeOf(setName, Change::Modify, item));
            // What stays in the map after this loop was not matched by an item of after, and so
            // counts as deleted.
            oldByKey.erase(found);
        }
        // Walking the old list keeps the deletions in item order; the map would put i10 before i2.
        for (const CarriedItem& item : oldItems) {
            if (oldByKey.contains(itemKey(named, item.id, item.name)))
                changes.append(changeOf(setName, Change::Delete, item));
        }
    }
    return changes;
}

void applyItemChanges(PropertySets& target, const QVariantList& changes)
{
    for (const QVariant& entry : changes) {
        const QVariantList change = entry.toList();
        // An entry without exactly five parts is skipped like one for an unknown set, and the rest
        // still apply.
        PropertySet* set = change.size() == 5 ? target.find(change[0].toString()) : nullptr;
        if (set == nullptr)
            continue;
        const bool named = isNamedSet(set->name());
        const auto kind = Change(change[1].toInt());
        const quint32 id = change[2].toUInt();
        const QString name = change[3].toString();
        const QVariant& value = change[4];
        // For Add and Modify the target's own state decides: an Add of an item already there sets
        // its value, and a Modify of a named item that is gone adds it again.
        PropertyItem* item = findItem(*set, target.firstIndex(), named, id, name);
        if (kind == Change::Delete) {
            if (item != nullptr)
                set->remove(*item);
        } else if (item != nullptr) {
            if (item->value() != value)
                item->setValue(value);
        } else if (named && !name.isEmpty()) {
            // Adding goes by name, so a change to an identifier that a standard set lacks has no
            // effect.
            set->add(name, value);
        }
    }
}

}  // namespace cad
