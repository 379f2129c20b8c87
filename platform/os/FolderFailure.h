#pragma once
// A folder that a walk could not open or list, as the run-time error the programs' error
// box shows.

#include "platform/runtime/Error.h"

#include <QString>

namespace os {

// The error of a failure (an errno) to open or list the folder at path, raised by source:
// 76 for a path that leads to no folder, 70 for a folder this user may not read, 67 when
// the process has no descriptor left, 75 for any other; the description names the path
// and the system's word for the failure.
runtime::Error folderFailure(const QString& path, int error, const QString& source);

}  // namespace os
