#pragma once
// One property set of a document: a standard set whose items sit at fixed positions
// (every position is there, empty when the file does not carry it), or a set of named
// items such as "Custom". Items are numbered from the owning collection's first index
// (0 on the file-properties object). Deleting an item moves every item behind it up by
// one number; references to other items stay valid, a reference to a deleted item not.

#include "platform/cad/PropertyItem.h"
#include "platform/cad/PropertyStream.h"

#include <QString>
#include <QUuid>
#include <QVariant>

#include <memory>
#include <vector>

namespace cad {

struct SetSchema;

class PropertySet {
public:
    // A set with the given stored properties; schema fixes the positions of a standard
    // set and is null for a set of named items.
    PropertySet(QString name, const SetSchema* schema, PropertySection section, int firstIndex);
    PropertySet(const PropertySet&) = delete;
    PropertySet& operator=(const PropertySet&) = delete;

    // The set's name ("SummaryInformation", "Custom", …).
    const QString& name() const { return name_; }
    // The number of items.
    int count() const { return int(reordered_ ? items_.size() : read_.size()); }
    // The item of that number; throws runtime::Error (OutOfRange) outside the set.
    PropertyItem& item(int number)
    {
        const int index = number - firstIndex_;
        if (index < 0 || index >= count())
            outOfRange(number);
        return at(index);
    }
    // The item of that name (letter case counts); throws runtime::Error (InvalidCall)
    // when the set holds none.
    PropertyItem& item(const QString& name);
    // The item of that property identifier; throws as item(name) does.
    PropertyItem& itemById(quint32 id);
    // The item of that name, or null.
    PropertyItem* find(const QString& name);

    // True when the set can store a new item of that name: its code page holds the name,
    // or the set can be stored in Unicode instead (as it then is).
    bool takesName(const QString& name) const;
    // Sets the item of that name to value, or appends a new item when there is none.
    // Only sets of named items take new items; a standard set refuses (InvalidCall), and
    // so does a set that cannot store the name (takesName).
    PropertyItem& add(const QString& name, const QVariant& value);
    // Deletes the item of that number (OutOfRange outside the set); the items behind it
    // move up by one number.
    void remove(int number);
    // Deletes that item of this set; the items behind it move up by one number.
    void remove(const PropertyItem& item);

    // True when the set was changed since it was read or last saved.
    bool isChanged() const { return changed_; }
    // Marks the set changed (items call it when their value is set).
    void markChanged() { changed_ = true; }
    // Marks the set as saved.
    void markSaved() { changed_ = false; }

    // The section to store: the set's items (standard items that hold nothing are left
    // out) and the entries the set keeps without showing them.
    PropertySection toSection() const;

private:
    [[noreturn]] void notFound(const QString& what) const;
    [[noreturn]] void outOfRange(int number) const;
    // The item at that place of the order, from 0.
    PropertyItem& at(qsizetype index) { return reordered_ ? *items_[std::size_t(index)] : read_[std::size_t(index)]; }
    const PropertyItem& at(qsizetype index) const
    {
        return reordered_ ? *items_[std::size_t(index)] : read_[std::size_t(index)];
    }
    // Gives the items an order of their own, before one is added or deleted.
    void reorder();
    // Takes the item at position out of the set.
    void drop(std::vector<PropertyItem*>::iterator position);

    QString name_;
    const SetSchema* schema_;
    QUuid formatId_;
    int codePage_;
    QByteArray codePageEntry_;  // as stored, see PropertySection
    int firstIndex_;
    // The properties as read (the section's own settings among them, kept without
    // showing them); the items as read over them (with those of the positions the file
    // does not carry) and the items added later. The first two never grow, so the
    // references into them stay valid; a deleted item of the block stays there unused.
    std::vector<StoredProperty> stored_;
    std::vector<PropertyItem> read_;
    std::vector<std::unique_ptr<PropertyItem>> added_;
    // The items in their order once one was added or deleted; until then, those of read_.
    std::vector<PropertyItem*> items_;
    bool reordered_ = false;
    bool changed_ = false;
};

}  // namespace cad
