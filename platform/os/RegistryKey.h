#pragma once
// One key of a registry hive held in memory: named values and subkeys, both found
// without regard to letter case and kept in the order they were first written.

#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>
#include <variant>
#include <vector>

namespace os {

// A registry value: a text (REG_SZ) or a 32-bit number (REG_DWORD).
using RegistryValue = std::variant<QString, quint32>;

class RegistryKey {
public:
    explicit RegistryKey(QString name = {});

    // The key's name as it was spelt when the key was created.
    const QString& name() const { return name_; }

    // The subkey of that name (letter case ignored), or null.
    RegistryKey* child(const QString& name);
    const RegistryKey* child(const QString& name) const;
    // The subkey of that name, created when missing.
    RegistryKey& childOrNew(const QString& name);
    // Removes the subkey with everything below it; false when there is none.
    bool removeChild(const QString& name);
    // The names of the subkeys, in creation order.
    QStringList childNames() const;

    // The value of that name (letter case ignored), or null.
    const RegistryValue* value(const QString& name) const;
    // Sets a value; an existing value keeps its place and the spelling of its name.
    void setValue(const QString& name, RegistryValue value);
    // Removes a value; false when there is none.
    bool removeValue(const QString& name);
    // The names of the values, in the order they were first written.
    QStringList valueNames() const;

    // The key with its values and subkeys as JSON.
    QJsonObject toJson() const;
    // A key read back from toJson's form; nothing when the JSON is not such a key.
    static std::optional<RegistryKey> fromJson(const QJsonObject& json);

private:
    QString name_;
    std::vector<std::pair<QString, RegistryValue>> values_;
    std::vector<RegistryKey> children_;
};

}  // namespace os
