#pragma once
// An OLE property-set stream as it is stored: a header and one or more sections, each
// section a list of properties (identifier, optional dictionary name, value).

#include <QByteArray>
#include <QString>
#include <QUuid>
#include <QVariant>

#include <vector>

namespace cad {

// One property of a section. value holds a text, an int, a qint64, a double, a bool or
// a QDateTime; it is empty for VT_EMPTY and for kinds the codec keeps only as bytes.
// encoded holds the property's stored form (type word and data) as read, so that a
// property nobody changed is written back byte for byte; it is empty once changed, and
// already after reading when writing value anew gives the same bytes.
struct StoredProperty {
    // Each member starts as its own default, without the whole being cleared first.
    StoredProperty() noexcept {}
    // A property of that identifier whose value is made in its place of what a QVariant is
    // made of (of nothing for an empty one).
    template <typename... Value>
    explicit StoredProperty(quint32 id, const Value&... made) : id(id), value(made...)
    {
    }

    quint32 id = 0;
    QString name;
    QVariant value;
    QByteArray encoded;
};

struct PropertySection {
    QUuid formatId;
    // The code page of the section's 8-bit texts and dictionary (1200: UTF-16).
    int codePage = 1200;
    // The code-page entry as stored (type word and value, padded), so that a section
    // keeps the kind of integer its writer chose; empty for a section without one.
    QByteArray codePageEntry;
    // Properties in the order of the section's table; identifiers 0 (dictionary) and
    // 1 (code page) are not among them.
    std::vector<StoredProperty> properties;
};

struct PropertyStream {
    quint16 version = 0;
    quint32 systemId = 0x00020006;
    QUuid classId;
    std::vector<PropertySection> sections;
};

}  // namespace cad
