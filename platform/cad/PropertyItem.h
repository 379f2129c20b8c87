#pragma once
// One item of a property set: identifier, name and value.

#include "platform/cad/PropertyStream.h"

#include <QString>
#include <QVariant>

#include <memory>

namespace cad {

class PropertySet;

class PropertyItem {
public:
    // An item over a stored property its set keeps (and keeps in place); positionName, the
    // name of its position in a standard set or null, lasts as long as the item.
    PropertyItem(PropertySet& owner, StoredProperty& stored, const QString* positionName)
        : owner_(&owner), stored_(&stored), positionName_(positionName), id_(stored.id)
    {
    }
    // An item keeping its stored property itself.
    PropertyItem(PropertySet& owner, StoredProperty&& stored, const QString* positionName);
    // The item of a position of a standard set that the file does not carry: it holds
    // nothing until its value is set.
    PropertyItem(PropertySet& owner, quint32 id, const QString& positionName)
        : owner_(&owner), stored_(nullptr), positionName_(&positionName), id_(id)
    {
    }

    // The item's property identifier within its set.
    quint32 id() const { return id_; }
    // The item's name: its dictionary name, else the name of its position in a standard set.
    const QString& name() const
    {
        return stored_ == nullptr || (stored_->name.isEmpty() && positionName_ != nullptr) ? *positionName_
                                                                                          : stored_->name;
    }
    // The value: a QString, int, qlonglong, double, bool or QDateTime; invalid when the
    // item holds nothing (a standard item the file does not carry).
    const QVariant& value() const { return stored_ != nullptr ? stored_->value : noValue(); }
    // Sets the value (any of the kinds above); the set counts as changed.
    void setValue(const QVariant& value);

    // The item as it is to be stored; null for a position that never held anything.
    const StoredProperty* stored() const { return stored_; }

private:
    static const QVariant& noValue();

    PropertySet* owner_;
    std::unique_ptr<StoredProperty> own_;
    StoredProperty* stored_;
    const QString* positionName_;
    quint32 id_;
};

}  // namespace cad
