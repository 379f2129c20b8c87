#pragma once
// The names of the files in a folder, read straight from the directory: for folders that
// long runs list at every step, where setting up a QDir listing costs more than the listing.

#include <QStringList>

#include <optional>

namespace os {

// The names of the regular files in the folder (links followed; hidden names, those
// starting with ".", and names that are not UTF-8 left out), in no particular order;
// nothing when it cannot be read.
std::optional<QStringList> fileNamesIn(const QString& folder);

}  // namespace os
