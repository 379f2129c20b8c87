#pragma once
// The registry of this system: the hives HKEY_LOCAL_MACHINE and HKEY_CURRENT_USER, each
// one file in its configuration folder. Key paths are separated by backslashes
// ("SOFTWARE\\Vendor\\Product"); key and value names ignore letter case. Every change
// reads the hive, applies itself and writes the hive back (by platform/os's one writer,
// under a lock file that waiting changes sleep on) before it returns, so several processes
// may change the same hive; a hive that cannot be written whole stays as it was. A store
// that is damaged (empty, cut short, no store at all) is set aside by the next change under
// a name that says so and when ("HKCU.json.beschaedigt-20260304-050607"), told once in the
// system log, and the hive begins anew with that change; one that cannot be read is left
// as it is and every change fails, telling why.

#include "platform/os/RegistryKey.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace os {

class OpenFolder;

enum class Hive { LocalMachine, CurrentUser };

// What createKey did: as RegCreateKeyEx reports it, with Failed for an error.
enum class KeyDisposition { Failed, CreatedNew, OpenedExisting };

class Registry {
public:
    explicit Registry(Hive hive);

    // The file that holds the hive (in the machine's or the user's configuration folder).
    QString filePath() const;

    // Opens the key for writing, creating it and its missing parents; Failed when the
    // hive cannot be written (an ordinary user and the machine hive, say).
    KeyDisposition createKey(const QString& key);
    // Whether the key exists.
    bool keyExists(const QString& key) const;

    // The value of that name in the key, or nothing when the key or the value is missing.
    std::optional<RegistryValue> value(const QString& key, const QString& name) const;
    // The text value of that name, or nothing when it is missing or a number.
    std::optional<QString> stringValue(const QString& key, const QString& name) const;
    // The number value of that name, or nothing when it is missing or a text.
    std::optional<quint32> numberValue(const QString& key, const QString& name) const;

    // Writes a text value into an existing key; false when the key is missing or the
    // hive cannot be written.
    bool setString(const QString& key, const QString& name, const QString& text);
    // Writes a number value into an existing key; false as for setString.
    bool setNumber(const QString& key, const QString& name, quint32 number);
    // Writes several values into an existing key, in their order, in one change of the
    // hive; false, with none written, as for setString.
    bool setValues(const QString& key, const std::vector<std::pair<QString, RegistryValue>>& values);

    // The names of the key's subkeys in creation order (empty for a missing key).
    QStringList subKeys(const QString& key) const;
    // The names of the key's values in the order they were first written.
    QStringList valueNames(const QString& key) const;

    // Removes a value; false when it is missing or the hive cannot be written.
    bool deleteValue(const QString& key, const QString& name);
    // Removes a key with all its subkeys and values; false when it is missing, is the
    // hive's root or the hive cannot be written.
    bool deleteKey(const QString& key);

    // Why the last change failed to read or write the hive (an errno: a full disk, a denied
    // access); 0 when it wrote it or failed for another cause (a missing key or value).
    int error() const { return error_; }
    // Where the last change put the damaged store it set aside; empty when it found none.
    const QString& setAsideStore() const { return setAside_; }

private:
    std::optional<RegistryKey> load() const;
    bool setValue(const QString& key, const QString& name, const RegistryValue& value);
    bool change(const std::function<bool(RegistryKey& root)>& edit);
    // Renames the damaged store name of folder aside, never replacing, and tells of it; false
    // (errno telling why) when it stays.
    bool setAside(const OpenFolder& folder, const QString& name);
    // The key a value goes into: an existing one, or in a store begun anew the key made.
    RegistryKey* keyToWrite(RegistryKey& root, const QString& key) const;
    bool failed(int error);

    Hive hive_;
    int error_ = 0;
    QString setAside_;
    bool begunAnew_ = false;  // the change under way began the hive anew
};

namespace registry {

// What a hive's file holds, as far as it reads.
enum class StoreState { Read, Damaged, Unreadable };
struct Stored {
    StoreState state = StoreState::Unreadable;
    RegistryKey root{};  // when Read: the hive (empty where no file stands)
    int error = 0;       // when Unreadable: why (an errno)
};
// The largest store read: far beyond the few keys of the programs.
inline constexpr qint64 kLargestStore = qint64(64) << 20;
// The names tried for a store set aside within one second.
inline constexpr int kSetAsideNames = 100;

// The hive of the file at path (its root key named rootName), read as it stands.
Stored readStore(const QString& path, const QString& rootName);

}  // namespace registry

}  // namespace os
