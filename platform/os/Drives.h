#pragma once
// Drives as the suite speaks of them: the mount points of real file systems.

#include "platform/os/MountTable.h"

#include <QList>
#include <QString>

namespace os {

struct Drive {
    QString mountPoint;  // the drive's designation
    QString connection;  // the share in UNC form for a network drive, else empty
};

// The mount point of the file system that path lies on (for a path that does not
// exist yet, that of its nearest existing parent); empty when none can be found.
QString driveOfPath(const QString& path);

// The drives: mounts of devices and network shares and the root, once per mount
// point, in mounting order (a later mount over the same point shows through).
QList<Drive> drives(const MountTable& mounts = MountTable::current());

}  // namespace os
