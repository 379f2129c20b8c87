#pragma once
// Whether a file is there, judged as the file system answers: a file is gone only where its
// own folder was opened and listed, holds other entries, and the name is not among them. A
// folder that is missing, empty (an unmounted mount point is an empty folder), or cannot be
// opened or listed (no right, a link loop, a failing share), a network share that is not
// mounted, or a mount point that the machine plans but has not mounted, makes the file
// unknown. Nothing is deleted, cleaned up, put back or taken over on unknown. A caller that
// saw the folder before and kept its identity may have an empty folder read as listed: while
// it is still that folder, it is no mount point that a share left behind.

#include "platform/os/MountTable.h"
#include "platform/os/OpenFolder.h"

#include <QString>

#include <optional>

namespace os {

enum class Presence {
    Present,  // something stands under the name (a link counts, dangling or not)
    Gone,     // the name's folder was listed with other entries and without the name
    Unknown,  // the folder is missing, empty or could not be read: the file may be there
};

// Whether anything stands at path, its last step looked at itself (a link is not followed).
// A UNC path is looked at over the local mount of its share.
Presence presenceAt(const QString& path);
// The same with the mount tables given: those mounted now (which also tell whether a
// planned mount point is mounted) and those the machine plans (/etc/fstab).
Presence presenceAt(const QString& path, const MountTable& mounted, const MountTable& planned);
// As presenceAt, except that the name's folder, when it reads empty, counts as listed while it
// is the folder of that identity (folderIdentityOf, kept from before): the name is gone then.
Presence presenceAt(const QString& path, const FileIdentity& folder);

// The identity of the folder that path's name lies in, opened as presenceAt opens it (a UNC
// path over its share's local mount); nothing when it cannot be opened.
std::optional<FileIdentity> folderIdentityOf(const QString& path);

}  // namespace os
