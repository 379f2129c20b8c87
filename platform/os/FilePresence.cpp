#include "platform/os/FilePresence.h"

#include "platform/os/OpenFolder.h"
#include "platform/os/UncPath.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <functional>
#include <optional>

#include <fcntl.h>
#include <sys/stat.h>

namespace os {

namespace file_presence {

// What a judgement asks of the machine, each table read once and only when needed.
struct Machine {
    std::function<MountTable()> readMounted;           // the mounts now
    std::function<MountTable()> readPlanned;           // the mounts planned
    std::function<bool(const QString&)> isMountPoint;  // whether a file system is mounted there now
    std::optional<MountTable> mounted{};
    std::optional<MountTable> planned{};

    const MountTable& mountedNow()
    {
        if (!mounted)
            mounted = readMounted();
        return *mounted;
    }
    const MountTable& plannedMounts()
    {
        if (!planned)
            planned = readPlanned();
        return *planned;
    }
};

// Whether a file system is mounted at path now, as the kernel marks a mount's root; where
// it does not mark it, a folder on another device than the one above it.
bool mountedAt(const QString& path)
{
    const QByteArray native = QFile::encodeName(path);
    struct statx status {};
    if (::statx(AT_FDCWD, native.constData(), AT_NO_AUTOMOUNT | AT_SYMLINK_NOFOLLOW, STATX_INO, &status) != 0)
        return false;
    if (status.stx_attributes_mask & STATX_ATTR_MOUNT_ROOT)
        return status.stx_attributes & STATX_ATTR_MOUNT_ROOT;
    struct stat own {};
    struct stat above {};
    return ::lstat(native.constData(), &own) == 0 && ::stat(QFile::encodeName(path + u"/..").constData(), &above) == 0
           && (own.st_dev != above.st_dev || own.st_ino == above.st_ino);
}

// Whether path lies on a mount point that the machine plans (other than "/") and that is
// not mounted now.
bool awaitsMount(const QString& path, Machine& machine)
{
    for (const Mount& plan : machine.plannedMounts().mounts())
        if (plan.mountPoint.startsWith(u'/') && QDir::cleanPath(plan.mountPoint) != u"/"
            && isPathUnder(plan.mountPoint, path) && !machine.isMountPoint(QDir::cleanPath(plan.mountPoint)))
            return true;
    return false;
}

// The answer of the file system for a local path. Only the name's own folder can tell that
// it is gone, and only while that folder holds something: a missing folder on the way may be
// one of a share that is away, and an empty one may be its unmounted mount point.
Presence lookAt(const QString& path)
{
    const PathParts parts = splitPath(path);
    if (!isEntryName(parts.name))
        return Presence::Unknown;
    // What stands is told by one look; only a name not found needs its folder read.
    struct stat status {};
    if (::lstat(QFile::encodeName(path).constData(), &status) == 0)
        return Presence::Present;
    if (errno != ENOENT)
        return Presence::Unknown;
    const OpenFolder folder = OpenFolder::openRoot(parts.folder);
    if (!folder.isOpen())
        return Presence::Unknown;
    switch (folder.kind(parts.name)) {
    case EntryKind::Missing:
        return folder.holdsEntries().value_or(false) ? Presence::Gone : Presence::Unknown;
    case EntryKind::Unknown:
        return Presence::Unknown;
    default:
        return Presence::Present;
    }
}

Presence presence(const QString& path, Machine& machine)
{
    QString local = path;
    if (isUncPath(path)) {
        const std::optional<QString> mounted = localPathOfUnc(path, machine.mountedNow());
        if (!mounted)
            return Presence::Unknown;
        local = *mounted;
    }
    const Presence answer = lookAt(local);
    return answer == Presence::Gone && awaitsMount(local, machine) ? Presence::Unknown : answer;
}

}  // namespace file_presence

Presence presenceAt(const QString& path)
{
    file_presence::Machine machine{&MountTable::current, &MountTable::planned, &file_presence::mountedAt};
    return file_presence::presence(path, machine);
}

Presence presenceAt(const QString& path, const MountTable& mounted, const MountTable& planned)
{
    file_presence::Machine machine{[&mounted] { return mounted; }, [&planned] { return planned; },
                                   [&mounted](const QString& point) {
                                       for (const Mount& mount : mounted.mounts())
                                           if (QDir::cleanPath(mount.mountPoint) == point)
                                               return true;
                                       return false;
                                   }};
    return file_presence::presence(path, machine);
}

}  // namespace os
