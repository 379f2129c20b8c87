#include "platform/os/Registry.h"

#include "platform/os/FileLock.h"
#include "platform/os/Folders.h"
#include "platform/os/OpenFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>

#include <cerrno>

namespace os {

namespace {

QStringList keyParts(const QString& key)
{
    return key.split(u'\\', Qt::SkipEmptyParts);
}

QString hiveName(Hive hive)
{
    return hive == Hive::LocalMachine ? QStringLiteral("HKEY_LOCAL_MACHINE") : QStringLiteral("HKEY_CURRENT_USER");
}

// The key at that path below root (RegistryKey or const RegistryKey), or null.
template <typename Key>
Key* findKey(Key& root, const QString& key)
{
    Key* node = &root;
    for (const QString& part : keyParts(key)) {
        node = node->child(part);
        if (node == nullptr)
            return nullptr;
    }
    return node;
}

}  // namespace

Registry::Registry(Hive hive) : hive_(hive) {}

QString Registry::filePath() const
{
    return hive_ == Hive::LocalMachine ? machineConfigFolder() + QStringLiteral("/HKLM.json")
                                       : userConfigFolder() + QStringLiteral("/HKCU.json");
}

// The hive as stored; an empty hive when there is no file yet, nothing when the file
// cannot be read or is damaged (so that a change never overwrites what it cannot read).
std::optional<RegistryKey> Registry::load() const
{
    QFile file(filePath());
    if (!file.exists())
        return RegistryKey(hiveName(hive_));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
    if (!document.isObject())
        return std::nullopt;
    return RegistryKey::fromJson(document.object());
}

bool Registry::change(const std::function<bool(RegistryKey& root)>& edit)
{
    error_ = 0;
    const QFileInfo path(filePath());
    if (!QDir().mkpath(path.absolutePath()))
        return failed(errno);
    // Changes of several processes wait their turn; none gives up.
    const FileLock lock(path.filePath() + QStringLiteral(".lock"));
    if (!lock.isLocked())
        return failed(errno);
    std::optional<RegistryKey> root = load();
    if (!root || !edit(*root))
        return false;
    // The one writer's way: a store that cannot be written whole keeps the old one.
    const OpenFolder folder = OpenFolder::openRoot(path.absolutePath());
    if (!folder.isOpen())
        return failed(folder.error());
    return folder.replace(path.fileName(), QJsonDocument(root->toJson()).toJson()) == WriteOutcome::Done
           || failed(errno);
}

bool Registry::failed(int error)
{
    error_ = error != 0 ? error : EIO;
    return false;
}

KeyDisposition Registry::createKey(const QString& key)
{
    KeyDisposition disposition = KeyDisposition::OpenedExisting;
    const bool written = change([&](RegistryKey& root) {
        RegistryKey* node = &root;
        for (const QString& part : keyParts(key)) {
            if (node->child(part) == nullptr)
                disposition = KeyDisposition::CreatedNew;
            node = &node->childOrNew(part);
        }
        return true;
    });
    return written ? disposition : KeyDisposition::Failed;
}

bool Registry::keyExists(const QString& key) const
{
    const std::optional<RegistryKey> root = load();
    return root && findKey(*root, key) != nullptr;
}

std::optional<RegistryValue> Registry::value(const QString& key, const QString& name) const
{
    const std::optional<RegistryKey> root = load();
    const RegistryKey* node = root ? findKey(*root, key) : nullptr;
    const RegistryValue* value = node ? node->value(name) : nullptr;
    return value ? std::optional<RegistryValue>(*value) : std::nullopt;
}

std::optional<QString> Registry::stringValue(const QString& key, const QString& name) const
{
    const std::optional<RegistryValue> found = value(key, name);
    const QString* text = found ? std::get_if<QString>(&*found) : nullptr;
    return text ? std::optional<QString>(*text) : std::nullopt;
}

std::optional<quint32> Registry::numberValue(const QString& key, const QString& name) const
{
    const std::optional<RegistryValue> found = value(key, name);
    const quint32* number = found ? std::get_if<quint32>(&*found) : nullptr;
    return number ? std::optional<quint32>(*number) : std::nullopt;
}

bool Registry::setString(const QString& key, const QString& name, const QString& text)
{
    return setValue(key, name, text);
}

bool Registry::setNumber(const QString& key, const QString& name, quint32 number)
{
    return setValue(key, name, number);
}

bool Registry::setValue(const QString& key, const QString& name, const RegistryValue& value)
{
    return change([&](RegistryKey& root) {
        RegistryKey* node = findKey(root, key);
        if (node != nullptr)
            node->setValue(name, value);
        return node != nullptr;
    });
}

bool Registry::setValues(const QString& key, const std::vector<std::pair<QString, RegistryValue>>& values)
{
    return change([&](RegistryKey& root) {
        RegistryKey* node = findKey(root, key);
        if (node == nullptr)
            return false;
        for (const auto& [name, value] : values)
            node->setValue(name, value);
        return true;
    });
}

QStringList Registry::subKeys(const QString& key) const
{
    const std::optional<RegistryKey> root = load();
    const RegistryKey* node = root ? findKey(*root, key) : nullptr;
    return node ? node->childNames() : QStringList();
}

QStringList Registry::valueNames(const QString& key) const
{
    const std::optional<RegistryKey> root = load();
    const RegistryKey* node = root ? findKey(*root, key) : nullptr;
    return node ? node->valueNames() : QStringList();
}

bool Registry::deleteValue(const QString& key, const QString& name)
{
    return change([&](RegistryKey& root) {
        RegistryKey* node = findKey(root, key);
        return node != nullptr && node->removeValue(name);
    });
}

bool Registry::deleteKey(const QString& key)
{
    QStringList parts = keyParts(key);
    if (parts.isEmpty())
        return false;
    const QString last = parts.takeLast();
    return change([&](RegistryKey& root) {
        RegistryKey* parent = findKey(root, parts.join(u'\\'));
        return parent != nullptr && parent->removeChild(last);
    });
}

}  // namespace os
