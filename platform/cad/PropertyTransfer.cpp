#include "platform/cad/PropertyTransfer.h"

#include "platform/cad/PropertySchema.h"
#include "platform/cad/PropertySets.h"

namespace cad {

QVariantList takeChangedSets(PropertySets& sets)
{
    QVariantList changes;
    for (int number = sets.firstIndex(); number < sets.firstIndex() + sets.count(); ++number) {
        PropertySet& set = sets.item(number);
        if (!set.isChanged())
            continue;
        QVariantList items;
        for (int item = sets.firstIndex(); item < sets.firstIndex() + set.count(); ++item) {
            const PropertyItem& property = set.item(item);
            items.append(QVariant(QVariantList{property.id(), property.name(), property.value()}));
        }
        changes.append(QVariant(QVariantList{set.name(), items}));
        set.markSaved();
    }
    return changes;
}

void applyChangedSets(PropertySets& target, const QVariantList& changes)
{
    for (const QVariant& change : changes) {
        const QVariantList parts = change.toList();
        PropertySet* set = parts.size() == 2 ? target.find(parts[0].toString()) : nullptr;
        if (set == nullptr)
            continue;
        const QVariantList items = parts[1].toList();
        const bool named = documentSet(set->name()) == nullptr || documentSet(set->name())->items.empty();
        if (named) {
            while (set->count() > 0)
                set->remove(target.firstIndex());
        }
        for (const QVariant& entry : items) {
            const QVariantList item = entry.toList();
            if (item.size() != 3)
                continue;
            if (named)
                set->add(item[1].toString(), item[2]);
            else if (set->itemById(item[0].toUInt()).value() != item[2])
                set->itemById(item[0].toUInt()).setValue(item[2]);
        }
        set->markChanged();
    }
}

}  // namespace cad
