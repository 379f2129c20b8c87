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
    // The identity of the name's folder as the caller saw it before: that folder read empty
    // is listed, not a mount point left empty.
    std::optional<FileIdentity> knownFolder{};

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

// Whether folder is the one of identity known.
bool isFolder(const OpenFolder& folder, const std::optional<FileIdentity>& known)
{
    struct stat status {};
    return known && ::fstat(folder.fd(), &status) == 0 && quint64(status.st_dev) == known->device
           && quint64(status.st_ino) == known->inode;
}

// The answer of the file system for a local path. Only the name's own folder can tell that
// it is gone, and only while that folder holds something or is the folder known: a missing
// folder on the way may be one of a share that is away, and an empty one may be its
// unmounted mount point.
Presence lookAt(const QString& path, const std::optional<FileIdentity>& knownFolder)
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
    case EntryKind::Missing: {
        const std::optional<bool> holds = folder.holdsEntries();
        return holds && (*holds || isFolder(folder, knownFolder)) ? Presence::Gone : Presence::Unknown;
    }
    case EntryKind::Unknown:
        return Presence::Unknown;
    default:
        return Presence::Present;
    }
}

// The local form of path (a UNC path over its share's local mount); nothing for a share
// that is not mounted.
std::optional<QString> localPathOf(const QString& path, Machine& machine)
{
    return isUncPath(path) ? localPathOfUnc(path, machine.mountedNow()) : std::optional<QString>(path);
}

Machine currentMachine()
{
    return Machine{&MountTable::current, &MountTable::planned, &mountedAt};
}

Presence presence(const QString& path, Machine& machine)
{
    const std::optional<QString> localPath = localPathOf(path, machine);
    if (!localPath)
        return Presence::Unknown;
    const QString& local = *localPath;
    const Presence answer = lookAt(local, machine.knownFolder);
    return answer == Presence::Gone && awaitsMount(local, machine) ? Presence::Unknown : answer;
}

}  // namespace file_presence

Presence presenceAt(const QString& path)
{
    file_presence::Machine machine = file_presence::currentMachine();
    return file_presence::presence(path, machine);
}

Presence presenceAt(const QString& path, const FileIdentity& folder)
{
    file_presence::Machine machine = file_presence::currentMachine();
    machine.knownFolder = folder;
    return file_presence::presence(path, machine);
}

std::optional<FileIdentity> folderIdentityOf(const QString& path)
{
    file_presence::Machine machine = file_presence::currentMachine();
    const std::optional<QString> local = file_presence::localPathOf(path, machine);
    if (!local)
        return std::nullopt;
    const OpenFolder folder = OpenFolder::openRoot(splitPath(*local).folder);
    struct stat status {};
    if (!folder.isOpen() || ::fstat(folder.fd(), &status) != 0)
        return std::nullopt;
    return FileIdentity{quint64(status.st_dev), quint64(status.st_ino)};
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
