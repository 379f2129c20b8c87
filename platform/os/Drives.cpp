/*
 * Sorts a mount table into the drives a user can pick and finds the drive a path lies on; the
 * listing reads the given table, while the path lookup asks QStorageInfo.
 */
#include "platform/os/Drives.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>

#include <algorithm>

namespace os {

namespace {

bool isDrive(const Mount& mount)
{
    const bool device = mount.source.startsWith(u"/dev/") && mount.fileSystem != u"squashfs";
    return device || !mount.uncConnection().isEmpty() || mount.mountPoint == u"/";
}

}  // namespace

QString driveOfPath(const QString& path)
{
    QString existing = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    // QStorageInfo is not valid for a path that does not exist, so the walk climbs to a parent
    // that does; "/" ends it.
    while (!QFileInfo::exists(existing) && existing != u"/")
        existing = QFileInfo(existing).absolutePath();
    const QStorageInfo storage(existing);
    return storage.isValid() ? storage.rootPath() : QString();
}

QList<Drive> drives(const MountTable& mounts)
{
    QList<Drive> found;
    for (const Mount& mount : mounts.mounts()) {
        if (!isDrive(mount))
            continue;
        const Drive drive{mount.mountPoint, mount.uncConnection()};
        // A later mount replaces the earlier entry in its place, so /home keeps its position but
        // gets the new connection.
        auto same = std::find_if(found.begin(), found.end(),
                                 [&](const Drive& known) { return known.mountPoint == drive.mountPoint; });
        if (same == found.end())
            found.append(drive);
        else
            *same = drive;
    }
    return found;
}

}  // namespace os
