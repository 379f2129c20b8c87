#pragma once
// Whether a file is there, judged as the file system answers: a file is gone only where a
// folder was opened and looked into and the name is not in it. A folder that cannot be
// opened or looked into (no right, a link loop, a failing share), a network share that is
// not mounted, or a mount point that the machine plans but has not mounted, makes the file
// unknown. Nothing is deleted, cleaned up, put back or taken over on unknown.

#include "platform/os/MountTable.h"

#include <QString>

namespace os {

enum class Presence {
    Present,  // something stands under the name (a link counts, dangling or not)
    Gone,     // the name's folder was read and the name is not in it
    Unknown,  // the folder could not be read: the file may be there
};

// Whether anything stands at path, its last step looked at itself (a link is not followed).
// A UNC path is looked at over the local mount of its share; a missing folder on the way
// is gone only when the folder above it was read without it.
Presence presenceAt(const QString& path);
// The same with the mount tables given: those mounted now (which also tell whether a
// planned mount point is mounted) and those the machine plans (/etc/fstab).
Presence presenceAt(const QString& path, const MountTable& mounted, const MountTable& planned);

}  // namespace os
