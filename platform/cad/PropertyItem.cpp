#include "platform/cad/PropertyItem.h"

#include "platform/cad/PropertySet.h"

namespace cad {

PropertyItem::PropertyItem(PropertySet& owner, StoredProperty& stored, const QString* positionName)
    : owner_(&owner), stored_(&stored), positionName_(positionName)
{
}

PropertyItem::PropertyItem(PropertySet& owner, StoredProperty&& stored, const QString* positionName)
    : owner_(&owner), own_(std::make_unique<StoredProperty>(std::move(stored))), stored_(own_.get()),
      positionName_(positionName)
{
}

void PropertyItem::setValue(const QVariant& value)
{
    stored_->value = value;
    stored_->encoded.clear();
    owner_->markChanged();
}

}  // namespace cad
