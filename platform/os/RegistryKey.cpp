/*
 * Keeps a hive as a tree whose keys own their values and subkeys in plain vectors, searched from
 * the front with letter case ignored. toJson and fromJson walk that tree recursively and share the
 * same member names. Lookups hand out pointers into the vectors, which hold only until an entry is
 * added or removed beside them.
 */
#include "platform/os/RegistryKey.h"

#include <QJsonArray>

#include <algorithm>

namespace os {

namespace {

bool sameName(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Names in the stored file: toJson writes them and fromJson looks for them, so changing one loses
// or refuses what existing stores hold.
constexpr QLatin1StringView kName{"name"};
constexpr QLatin1StringView kValues{"values"};
constexpr QLatin1StringView kKeys{"keys"};
constexpr QLatin1StringView kText{"sz"};
constexpr QLatin1StringView kNumber{"dword"};

std::optional<RegistryValue> valueFromJson(const QJsonObject& json)
{
    if (json.value(kText).isString())
        return RegistryValue(json.value(kText).toString());
    // A missing or non-numeric entry becomes -1 and is refused. So are 4294967296, beyond 32 bits,
    // and 1.5, which quint32 cuts to 1; the range is tested first because converting a double
    // outside it is undefined.
    const double number = json.value(kNumber).toDouble(-1);
    if (number < 0 || number > 4294967295.0 || number != double(quint32(number)))
        return std::nullopt;
    return RegistryValue(quint32(number));
}

}  // namespace

RegistryKey::RegistryKey(QString name) : name_(std::move(name)) {}

RegistryKey* RegistryKey::child(const QString& name)
{
    auto found = std::find_if(children_.begin(), children_.end(),
                              [&](const RegistryKey& key) { return sameName(key.name_, name); });
    return found == children_.end() ? nullptr : &*found;
}

const RegistryKey* RegistryKey::child(const QString& name) const
{
    // The other overload changes nothing, and its result goes out as const again.
    return const_cast<RegistryKey*>(this)->child(name);
}

RegistryKey& RegistryKey::childOrNew(const QString& name)
{
    if (RegistryKey* existing = child(name))
        return *existing;
    return children_.emplace_back(name);
}

bool RegistryKey::removeChild(const QString& name)
{
    return std::erase_if(children_, [&](const RegistryKey& key) { return sameName(key.name_, name); }) > 0;
}

QStringList RegistryKey::childNames() const
{
    QStringList names;
    for (const RegistryKey& key : children_)
        names.append(key.name_);
    return names;
}

const RegistryValue* RegistryKey::value(const QString& name) const
{
    for (const auto& [valueName, value] : values_)
        if (sameName(valueName, name))
            return &value;
    return nullptr;
}

void RegistryKey::setValue(const QString& name, RegistryValue value)
{
    for (auto& [valueName, existing] : values_) {
        if (sameName(valueName, name)) {
            existing = std::move(value);
            return;
        }
    }
    values_.emplace_back(name, std::move(value));
}

bool RegistryKey::removeValue(const QString& name)
{
    return std::erase_if(values_, [&](const auto& entry) { return sameName(entry.first, name); }) > 0;
}

QStringList RegistryKey::valueNames() const
{
    QStringList names;
    for (const auto& entry : values_)
        names.append(entry.first);
    return names;
}

QJsonObject RegistryKey::toJson() const
{
    QJsonArray values;
    // Each value carries one of the two members, which tells its type on reading; a double holds
    // any 32-bit number exactly.
    for (const auto& [name, value] : values_) {
        QJsonObject entry{{kName, name}};
        if (const QString* text = std::get_if<QString>(&value))
            entry.insert(kText, *text);
        else
            entry.insert(kNumber, double(std::get<quint32>(value)));
        values.append(entry);
    }
    QJsonArray keys;
    for (const RegistryKey& key : children_)
        keys.append(key.toJson());
    return {{kName, name_}, {kValues, values}, {kKeys, keys}};
}

std::optional<RegistryKey> RegistryKey::fromJson(const QJsonObject& json)
{
    if (!json.value(kName).isString())
        return std::nullopt;
    RegistryKey key(json.value(kName).toString());
    // A missing list reads as empty, but one bad entry refuses the whole key rather than being
    // skipped.
    for (const QJsonValue& entry : json.value(kValues).toArray()) {
        const QJsonObject object = entry.toObject();
        const std::optional<RegistryValue> value = valueFromJson(object);
        if (!object.value(kName).isString() || !value)
            return std::nullopt;
        key.values_.emplace_back(object.value(kName).toString(), *value);
    }
    for (const QJsonValue& entry : json.value(kKeys).toArray()) {
        // An entry that is no object becomes an empty one, fails for want of a name and so refuses
        // its parents up to the root.
        std::optional<RegistryKey> child = RegistryKey::fromJson(entry.toObject());
        if (!child)
            return std::nullopt;
        key.children_.push_back(std::move(*child));
    }
    return key;
}

}  // namespace os
