#include "platform/cad/PropertySet.h"

#include "platform/cad/CadError.h"
#include "platform/cad/PropertySchema.h"
#include "platform/cad/PropertySetCodec.h"

#include <QVarLengthArray>

#include <algorithm>

namespace cad {

namespace {

// Identifiers from here on are the section's own settings (locale, behaviour), not items.
constexpr quint32 FirstSettingId = 0x80000000u;

}  // namespace

PropertySet::PropertySet(QString name, const SetSchema* schema, PropertySection section, int firstIndex)
    : name_(std::move(name)), schema_(schema), formatId_(section.formatId), codePage_(section.codePage),
      codePageEntry_(std::move(section.codePageEntry)),
      firstIndex_(firstIndex), stored_(std::move(section.properties))
{
    // Each position takes the first stored property of its id; the others follow in order.
    const qsizetype positions = schema_ != nullptr ? qsizetype(schema_->items.size()) : 0;
    QVarLengthArray<StoredProperty*, 32> atPosition(positions, nullptr);
    QVarLengthArray<StoredProperty*, 64> rest;
    for (StoredProperty& property : stored_) {
        if (property.id >= FirstSettingId)
            continue;
        qsizetype position = 0;
        while (position < positions
               && (schema_->items[std::size_t(position)].id != property.id || atPosition[position] != nullptr))
            ++position;
        if (position < positions)
            atPosition[position] = &property;
        else
            rest.push_back(&property);
    }
    read_.reserve(std::size_t(positions + rest.size()));
    for (qsizetype position = 0; position < positions; ++position) {
        const SchemaItem& item = schema_->items[std::size_t(position)];
        if (StoredProperty* property = atPosition[position])
            read_.emplace_back(*this, *property, &item.name);
        else
            read_.emplace_back(*this, item.id, item.name);
    }
    for (StoredProperty* property : rest)
        read_.emplace_back(*this, *property, nullptr);
}

void PropertySet::notFound(const QString& what) const
{
    throw runtime::Error(errors::InvalidCall, FilePropertiesSource,
                         QStringLiteral("Die Eigenschaft %1 ist im Satz %2 nicht vorhanden.").arg(what, name_));
}

void PropertySet::outOfRange(int number) const
{
    throw runtime::Error(errors::OutOfRange, FilePropertiesSource,
                         QStringLiteral("Index außerhalb des gültigen Bereichs (%1 im Satz %2).").arg(number).arg(name_));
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
    for (qsizetype i = 0; i < count(); ++i) {
        if (at(i).id() == id)
            return at(i);
    }
    notFound(QString::number(id));
}

PropertyItem* PropertySet::find(const QString& name)
{
    for (qsizetype i = 0; i < count(); ++i) {
        if (at(i).name() == name)
            return &at(i);
    }
    return nullptr;
}

void PropertySet::reorder()
{
    if (reordered_)
        return;
    items_.reserve(read_.size() + 1);
    for (PropertyItem& item : read_)
        items_.push_back(&item);
    reordered_ = true;
}

bool PropertySet::takesName(const QString& name) const
{
    return codePageHolds(codePage_, name) || storableAsUtf16(toSection());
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
    if (!takesName(name))
        throw nameRefused(name, codePage_);
    quint32 id = 1;
    for (qsizetype i = 0; i < count(); ++i)
        id = std::max(id, at(i).id());
    StoredProperty property;
    property.id = id + 1;
    property.name = name;
    property.value = value;
    added_.push_back(std::make_unique<PropertyItem>(*this, std::move(property), nullptr));
    reorder();
    items_.push_back(added_.back().get());
    changed_ = true;
    return *items_.back();
}

void PropertySet::remove(int number)
{
    item(number);
    reorder();
    drop(items_.begin() + (number - firstIndex_));
}

void PropertySet::remove(const PropertyItem& item)
{
    reorder();
    const auto found = std::find(items_.begin(), items_.end(), &item);
    if (found == items_.end())
        notFound(item.name());
    drop(found);
}

void PropertySet::drop(std::vector<PropertyItem*>::iterator position)
{
    const PropertyItem* item = *position;
    items_.erase(position);
    const auto added = std::find_if(added_.begin(), added_.end(), [&](const auto& own) {
        return own.get() == item;
    });
    if (added != added_.end())
        added_.erase(added);
    changed_ = true;
}

PropertySection PropertySet::toSection() const
{
    PropertySection section;
    section.formatId = formatId_;
    section.codePage = codePage_;
    section.codePageEntry = codePageEntry_;
    const bool positional = schema_ != nullptr && !schema_->items.empty();
    for (qsizetype i = 0; i < count(); ++i) {
        const StoredProperty* stored = at(i).stored();
        if (stored == nullptr || (positional && !stored->value.isValid() && stored->encoded.isEmpty()))
            continue;
        section.properties.push_back(*stored);
    }
    for (const StoredProperty& stored : stored_) {
        if (stored.id >= FirstSettingId)
            section.properties.push_back(stored);
    }
    return section;
}

}  // namespace cad
