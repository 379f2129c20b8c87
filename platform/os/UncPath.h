#pragma once
// Paths on network shares written in UNC form, "//server/share/rest" (or with
// backslashes, "\\server\share\rest"), and the local folders where those shares are mounted.

#include "platform/os/MountTable.h"

#include <QString>

#include <optional>

namespace os {

// Whether the path begins with two slashes or two backslashes and names a server and a share.
bool isUncPath(const QString& path);

// The local path of a UNC path: the mount point of its share followed by the rest of the
// path. Server, share and folders are matched as whole names, ignoring letter case; a
// mount of exactly the share wins over mounts of folders below it (of those, the deepest
// wins). Nothing when the path is no UNC path or its share is not mounted.
std::optional<QString> localPathOfUnc(const QString& path, const MountTable& mounts = MountTable::current());

}  // namespace os
