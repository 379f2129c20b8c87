#pragma once
// The one form of a path by which the suite tells two paths of one file apart from two
// files: where a path is normalised, it is normalised here, once, before it is compared.

#include <QString>

namespace os {

// path absolute, without "." and ".." steps, each folder on the way as the kernel reaches
// it (a folder reached through a link becomes the folder itself, and ".." climbs from
// there); the last name stays as written. Folders that do not exist are cleaned as text
// below the deepest one that does. Empty for an empty path.
QString normalisedPath(const QString& path);

}  // namespace os
