/*
 * Keeps a hive as one JSON file and holds no copy of it between calls: readers load the whole
 * file, look up the key and return copies. Writers hand an edit to change(), which takes the lock,
 * reads the hive afresh, applies the edit in memory and replaces the file. readStore tells a
 * damaged store from an unreadable one because change() treats them differently: the first is
 * renamed and an empty hive takes its place, the second stops the change.
 */
#include "platform/os/Registry.h"

#include "platform/os/FileLock.h"
#include "platform/os/Folders.h"
#include "platform/os/OpenFolder.h"
#include "platform/os/SystemLog.h"
#include "platform/runtime/Clock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>

#include <cerrno>
#include <memory>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

namespace registry {

namespace {

    Stored unreadable(int error)
    {
        Stored stored;
        stored.error = error;
        return stored;
    }

    Stored damaged()
    {
        Stored stored;
        stored.state = StoreState::Damaged;
        return stored;
    }

}  // namespace

Stored readStore(const QString& path, const QString& rootName)
{
    // O_NONBLOCK keeps the open from waiting for a writer when a named pipe stands at the path;
    // fstat then finds that it is no regular file. A missing file is an empty hive, not an error.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return errno == ENOENT ? Stored{StoreState::Read, RegistryKey(rootName)} : unreadable(errno);
    const std::unique_ptr<const int, void (*)(const int*)> closing(&fd, [](const int* open) { ::close(*open); });
    struct stat status {};
    if (::fstat(fd, &status) != 0)
        return unreadable(errno);
    // Anything but a regular file is no store, nor is a file far larger than any store: each
    // is set aside as a damaged one.
    if (!S_ISREG(status.st_mode) || status.st_size > kLargestStore)
        return damaged();
    QByteArray bytes;
    char chunk[64 * 1024];
    for (;;) {
        const ssize_t got = ::read(fd, chunk, sizeof chunk);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return unreadable(errno);
        if (got == 0)
            break;
        // The file may grow after fstat, so the limit is tested again on what was really read; at
        // most one chunk beyond 64 MiB is held.
        bytes.append(chunk, got);
        if (bytes.size() > kLargestStore)
            return damaged();
    }
    // An empty or cut-short file parses to no object, and an object without a name gives no key:
    // both count as damaged, so they are not mistaken for a hive without keys.
    const QJsonDocument document = QJsonDocument::fromJson(bytes);
    std::optional<RegistryKey> root = document.isObject() ? RegistryKey::fromJson(document.object()) : std::nullopt;
    if (!root)
        return damaged();
    return {StoreState::Read, std::move(*root)};
}

}  // namespace registry

Registry::Registry(Hive hive) : hive_(hive) {}

QString Registry::filePath() const
{
    return hive_ == Hive::LocalMachine ? machineConfigFolder() + QStringLiteral("/HKLM.json")
                                       : userConfigFolder() + QStringLiteral("/HKCU.json");
}

// The hive as stored; an empty hive when there is no file yet, nothing when the file
// cannot be read or is damaged (so that a reader never takes a damaged store for values).
std::optional<RegistryKey> Registry::load() const
{
    registry::Stored stored = registry::readStore(filePath(), hiveName(hive_));
    return stored.state == registry::StoreState::Read ? std::optional(std::move(stored.root)) : std::nullopt;
}

bool Registry::change(const std::function<bool(RegistryKey& root)>& edit)
{
    // Cleared first, so that error(), setAsideStore() and keyToWrite() go by this change and not
    // by an earlier one.
    error_ = 0;
    setAside_.clear();
    begunAnew_ = false;
    const QFileInfo path(filePath());
    if (!QDir().mkpath(path.absolutePath()))
        return failed(errno);
    // Changes of several processes wait their turn; none gives up.
    const FileLock lock(path.filePath() + QStringLiteral(".lock"));
    if (!lock.isLocked())
        return failed(errno);
    const OpenFolder folder = OpenFolder::openRoot(path.absolutePath());
    if (!folder.isOpen())
        return failed(folder.error());
    // Read only now that the lock is held: if two processes read first and then waited, each would
    // write back its own copy, and the second would drop the first one's change.
    registry::Stored stored = registry::readStore(path.filePath(), hiveName(hive_));
    switch (stored.state) {
    case registry::StoreState::Read:
        break;
    case registry::StoreState::Unreadable:
        return failed(stored.error);
    case registry::StoreState::Damaged:
        // Kept under a name that says what it is, and the hive begins anew: a store that
        // cannot be loaded would refuse every later change.
        if (!setAside(folder, path.fileName()))
            return failed(errno);
        stored.root = RegistryKey(hiveName(hive_));
        begunAnew_ = true;
        break;
    }
    // An edit that declines, for a missing key say, ends here with error_ still 0 and nothing
    // written; a damaged store already set aside stays aside, and later reads find an empty hive.
    if (!edit(stored.root))
        return false;
    // The one writer's way: a store that cannot be written whole keeps the old one.
    if (folder.replace(path.fileName(), QJsonDocument(stored.root.toJson()).toJson()) != WriteOutcome::Done)
        return failed(errno);
    // Under the lock no other change of this hive writes: every temporary file of the store
    // is a killed change's.
    folder.removeOwnLeftovers(wildcardOfName(path.fileName()));
    return true;
}

bool Registry::setAside(const OpenFolder& folder, const QString& name)
{
    // One stamp serves all tries: the first name ends in the bare stamp, the next in -2 and so on
    // to -100. A taken name moves on to the next, so stores set aside earlier are kept.
    const QString stamp = runtime::Clock::now().toString(QStringLiteral("yyyyMMdd-hhmmss"));
    for (int n = 1; n <= registry::kSetAsideNames; ++n) {
        const QString aside = name + QStringLiteral(".beschaedigt-") + stamp
                              + (n > 1 ? QStringLiteral("-%1").arg(n) : QString());
        const WriteOutcome moved = folder.rename(name, folder, aside);
        if (moved == WriteOutcome::Taken)
            continue;
        // Gone meanwhile: nothing is left to set aside.
        if (moved == WriteOutcome::Missing)
            return true;
        if (moved != WriteOutcome::Done)
            return false;
        setAside_ = folder.filePath(aside);
        logSystemWarning(QStringLiteral("Die Registry-Datei %1 war leer oder beschädigt und konnte nicht gelesen werden. "
                                        "Sie ist als %2 beiseitegelegt; die Registry beginnt leer.")
                             .arg(folder.filePath(name), setAside_));
        return true;
    }
    // change() passes errno on to error(), so used-up names are reported as EEXIST.
    errno = EEXIST;
    return false;
}

bool Registry::failed(int error)
{
    // An error of 0 would read as a change that met no trouble with the file, so a failure that
    // left errno at 0 is told as EIO.
    error_ = error != 0 ? error : EIO;
    return false;
}

KeyDisposition Registry::createKey(const QString& key)
{
    KeyDisposition disposition = KeyDisposition::OpenedExisting;
    // Returning true writes the hive back even when nothing was missing, so OpenedExisting also
    // tells that the hive could be written. With A there and B missing, A\B gives CreatedNew; one
    // missing part is enough.
    const bool written = change([&](RegistryKey& root) {
        RegistryKey* node = &root;
        for (const QString& part : keyParts(key)) {
            // Asked before childOrNew, which would hide whether the part was there.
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
    // A hive that cannot be loaded answers false, just like a missing key.
    const std::optional<RegistryKey> root = load();
    return root && findKey(*root, key) != nullptr;
}

std::optional<RegistryValue> Registry::value(const QString& key, const QString& name) const
{
    const std::optional<RegistryKey> root = load();
    const RegistryKey* node = root ? findKey(*root, key) : nullptr;
    const RegistryValue* value = node ? node->value(name) : nullptr;
    // A copy goes out, since node and value point into root, which ends with this call.
    return value ? std::optional<RegistryValue>(*value) : std::nullopt;
}

std::optional<QString> Registry::stringValue(const QString& key, const QString& name) const
{
    const std::optional<RegistryValue> found = value(key, name);
    // No conversion takes place: a text "5" is nothing to numberValue, and a number is nothing
    // here.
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

RegistryKey* Registry::keyToWrite(RegistryKey& root, const QString& key) const
{
    // The pointer leads into root's vectors and holds only until a key is added or removed beside
    // it or above it, so callers write through it at once.
    if (!begunAnew_)
        return findKey(root, key);
    // A store begun anew lost every key: the one written into was there for all one knows.
    RegistryKey* node = &root;
    for (const QString& part : keyParts(key))
        node = &node->childOrNew(part);
    return node;
}

bool Registry::setValue(const QString& key, const QString& name, const RegistryValue& value)
{
    return change([&](RegistryKey& root) {
        RegistryKey* node = keyToWrite(root, key);
        if (node != nullptr)
            node->setValue(name, value);
        return node != nullptr;
    });
}

bool Registry::setValues(const QString& key, const std::vector<std::pair<QString, RegistryValue>>& values)
{
    return change([&](RegistryKey& root) {
        RegistryKey* node = keyToWrite(root, key);
        if (node == nullptr)
            return false;
        // The key was looked up before the first value, so a missing key leaves none of them
        // written. A name given twice ends with its later value.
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
        // findKey rather than keyToWrite: a hive begun anew holds nothing to remove, so no key is
        // made for it.
        RegistryKey* node = findKey(root, key);
        return node != nullptr && node->removeValue(name);
    });
}

bool Registry::deleteKey(const QString& key)
{
    QStringList parts = keyParts(key);
    if (parts.isEmpty())
        return false;
    // For A\B\C this leaves A\B as the parent and C to remove; for A alone the joined path is
    // empty and findKey gives the root.
    const QString last = parts.takeLast();
    return change([&](RegistryKey& root) {
        RegistryKey* parent = findKey(root, parts.join(u'\\'));
        return parent != nullptr && parent->removeChild(last);
    });
}

}  // namespace os
