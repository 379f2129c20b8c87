#include "platform/cad/PropertySet.h"

#include "platform/cad/CadError.h"
#include "platform/cad/PropertySchema.h"

#include <algorithm>

namespace cad {

namespace {

// Identifiers from here on are the section's own settings (locale, behaviour), not items.
constexpr quint32 FirstSettingId = 0x80000000u;

}  // namespace

PropertySet::PropertySet(QString name, const SetSchema* schema, const PropertySection& section, int firstIndex)
    : name_(std::move(name)), schema_(schema), formatId_(section.formatId), codePage_(section.codePage),
      firstIndex_(firstIndex)
{
    std::vector<const StoredProperty*> rest;
    for (const StoredProperty& property : section.properties) {
        if (property.id >= FirstSettingId)
            hidden_.push_back(property);
        else
            rest.push_back(&property);
    }
    if (schema_ != nullptr) {
        for (const SchemaItem& position : schema_->items) {
            const auto stored = std::find_if(rest.begin(), rest.end(), [&](const StoredProperty* property) {
                return property->id == position.id;
            });
            StoredProperty property;
            property.id = position.id;
            if (stored != rest.end()) {
                property = **stored;
                rest.erase(stored);
            }
            items_.push_back(std::make_unique<PropertyItem>(*this, std::move(property), position.name));
        }
    }
    for (const StoredProperty* property : rest)
        items_.push_back(std::make_unique<PropertyItem>(*this, *property, QString()));
}

void PropertySet::notFound(const QString& what) const
{
    throw runtime::Error(errors::InvalidCall, FilePropertiesSource,
                         QStringLiteral("Die Eigenschaft %1 ist im Satz %2 nicht vorhanden.").arg(what, name_));
}

PropertyItem& PropertySet::item(int number)
{
    const int index = number - firstIndex_;
    if (index < 0 || index >= count())
        throw runtime::Error(errors::OutOfRange, FilePropertiesSource,
                             QStringLiteral("Index außerhalb des gültigen Bereichs (%1 im Satz %2).")
                                 .arg(number)
                                 .arg(name_));
    return *items_[std::size_t(index)];
}

PropertyItem& PropertySet::item(const QString& name)
{
    PropertyItem* found = find(name);
    if (found == nullptr)
        notFound(u'"' + name + u'"');
    return *found;
}

PropertyItem& PropertySet::itemById(quint32 id)
{
    for (const auto& item : items_) {
        if (item->id() == id)
            return *item;
    }
    notFound(QString::number(id));
}

PropertyItem* PropertySet::find(const QString& name)
{
    for (const auto& item : items_) {
        if (item->name() == name)
            return item.get();
    }
    return nullptr;
}

PropertyItem& PropertySet::add(const QString& name, const QVariant& value)
{
    if (schema_ != nullptr && !schema_->items.empty())
        throw runtime::Error(errors::InvalidCall, FilePropertiesSource,
                             QStringLiteral("Der Satz %1 nimmt keine neuen Eigenschaften auf.").arg(name_));
    if (name.isEmpty())
        throw runtime::Error(errors::InvalidCall, FilePropertiesSource,
                             QStringLiteral("Eine Eigenschaft braucht einen Namen."));
    if (PropertyItem* existing = find(name)) {
        existing->setValue(value);
        return *existing;
    }
    quint32 id = 1;
    for (const auto& item : items_)
        id = std::max(id, item->id());
    StoredProperty property;
    property.id = id + 1;
    property.name = name;
    property.value = value;
    items_.push_back(std::make_unique<PropertyItem>(*this, std::move(property), QString()));
    changed_ = true;
    return *items_.back();
}

void PropertySet::remove(int number)
{
    item(number);
    items_.erase(items_.begin() + (number - firstIndex_));
    changed_ = true;
}

void PropertySet::remove(const PropertyItem& item)
{
    const auto found = std::find_if(items_.begin(), items_.end(), [&](const auto& own) {
        return own.get() == &item;
    });
    if (found == items_.end())
        notFound(item.name());
    items_.erase(found);
    changed_ = true;
}

PropertySection PropertySet::toSection() const
{
    PropertySection section;
    section.formatId = formatId_;
    section.codePage = codePage_;
    const bool positional = schema_ != nullptr && !schema_->items.empty();
    for (const auto& item : items_) {
        const StoredProperty& stored = item->stored();
        if (positional && !stored.value.isValid() && stored.encoded.isEmpty())
            continue;
        section.properties.push_back(stored);
    }
    section.properties.insert(section.properties.end(), hidden_.begin(), hidden_.end());
    return section;
}

}  // namespace cad
