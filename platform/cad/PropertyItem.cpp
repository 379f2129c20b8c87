#include "platform/cad/PropertyItem.h"

#include "platform/cad/PropertySet.h"

namespace cad {

PropertyItem::PropertyItem(PropertySet& owner, StoredProperty&& stored, const QString* positionName)
    : owner_(&owner), own_(std::make_unique<StoredProperty>(std::move(stored))), stored_(own_.get()),
      positionName_(positionName), id_(own_->id)
{
}

const QVariant& PropertyItem::noValue()
{
    static const QVariant none;
    return none;
}

void PropertyItem::setValue(const QVariant& value)
{
    if (stored_ == nullptr) {
        own_ = std::make_unique<StoredProperty>();
        own_->id = id_;
        stored_ = own_.get();
    }
    stored_->value = value;
    stored_->encoded.clear();
    owner_->markChanged();
}

}  // namespace cad
