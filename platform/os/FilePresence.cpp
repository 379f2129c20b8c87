#include "platform/os/FilePresence.h"

#include "platform/os/OpenFolder.h"
#include "platform/os/UncPath.h"

#include <QDir>

#include <algorithm>
#include <cerrno>
#include <functional>
#include <optional>

namespace os {

namespace file_presence {

// The mount tables, each read once and only when a judgement needs it.
class Tables {
public:
    Tables(std::function<MountTable()> mounted, std::function<MountTable()> planned)
        : readMounted_(std::move(mounted)), readPlanned_(std::move(planned))
    {
    }
    const MountTable& mounted()
    {
        if (!mounted_)
            mounted_ = readMounted_();
        return *mounted_;
    }
    const MountTable& planned()
    {
        if (!planned_)
            planned_ = readPlanned_();
        return *planned_;
    }

private:
    std::function<MountTable()> readMounted_;
    std::function<MountTable()> readPlanned_;
    std::optional<MountTable> mounted_;
    std::optional<MountTable> planned_;
};

// The answer of the file system for a local path: a folder that is missing is looked for
// in the folder above it, so that a dangling link or a folder out of reach on the way
// leaves the answer unknown.
Presence lookAt(const QString& path)
{
    const PathParts parts = splitPath(path);
    if (!isEntryName(parts.name))
        return Presence::Unknown;
    const OpenFolder folder = OpenFolder::openRoot(parts.folder);
    if (!folder.isOpen())
        return folder.error() == ENOENT && lookAt(parts.folder) == Presence::Gone ? Presence::Gone : Presence::Unknown;
    switch (folder.kind(parts.name)) {
    case EntryKind::Missing:
        return Presence::Gone;
    case EntryKind::Unknown:
        return Presence::Unknown;
    default:
        return Presence::Present;
    }
}

Presence presence(const QString& path, Tables& tables)
{
    QString local = path;
    if (isUncPath(path)) {
        const std::optional<QString> mounted = localPathOfUnc(path, tables.mounted());
        if (!mounted)
            return Presence::Unknown;
        local = *mounted;
    }
    const Presence answer = lookAt(local);
    if (answer == Presence::Gone && awaitsMount(local, tables.mounted(), tables.planned()))
        return Presence::Unknown;
    return answer;
}

}  // namespace file_presence

Presence presenceAt(const QString& path)
{
    file_presence::Tables tables(&MountTable::current, &MountTable::planned);
    return file_presence::presence(path, tables);
}

Presence presenceAt(const QString& path, const MountTable& mounted, const MountTable& planned)
{
    file_presence::Tables tables([&mounted] { return mounted; }, [&planned] { return planned; });
    return file_presence::presence(path, tables);
}

bool awaitsMount(const QString& path, const MountTable& mounted, const MountTable& planned)
{
    for (const Mount& plan : planned.mounts()) {
        if (!plan.mountPoint.startsWith(u'/') || plan.mountPoint == u"/" || !isPathUnder(plan.mountPoint, path))
            continue;
        const QString point = QDir::cleanPath(plan.mountPoint);
        if (std::none_of(mounted.mounts().begin(), mounted.mounts().end(),
                         [&point](const Mount& mount) { return QDir::cleanPath(mount.mountPoint) == point; }))
            return true;
    }
    return false;
}

}  // namespace os
