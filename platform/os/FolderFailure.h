#pragma once
// A folder that a walk could not open or list, as the run-time error the programs' error
// box shows.

#include "platform/runtime/Error.h"

#include <QString>

#include <functional>

namespace os {

// Told of a folder of a walk that could not be opened or listed: its path and why (an
// errno). The walk goes on with the rest unless the function throws.
using FolderFailure = std::function<void(const QString& folder, int error)>;

// Whether error, met opening a folder, says no folder stands there to be read: it is
// missing, something else stands there, a link was refused, or it lies outside the root
// it was opened from. Nothing to tell of.
bool folderIsAbsent(int error);

// Whether failure, raised by folderFailure(), says no folder stands there to be read (76).
bool folderIsAbsent(const runtime::Error& failure);

// The error of a failure (an errno) to open or list the folder at path, raised by source:
// 76 for a path that leads to no folder, 70 for a folder this user may not read, 67 when
// the process has no descriptor left, 75 for any other; the description names the path
// and the system's word for the failure.
runtime::Error folderFailure(const QString& path, int error, const QString& source);

}  // namespace os
