#pragma once
// Opening a document in the program the desktop registers for its type, through the
// desktop's opener with a file URL (never a shell command line).

#include <QString>

namespace os {

enum class OpenResult { Started, Missing, Refused, NotStarted };

// Hands the file at path to the desktop's opener. Missing: no file there; Refused: an
// executable, a script or a desktop entry, which are never opened; NotStarted: the
// opener could not be run.
OpenResult openWithDesktop(const QString& path);

}  // namespace os
