#pragma once
// Opening a document in the program the desktop registers for its type, through the
// desktop's opener with a file URL (never a shell command line).

#include <QString>

namespace os {

enum class OpenResult { Started, Missing, Refused, NotStarted };

// True when the file at path may be handed to the desktop's opener: a regular file that is
// not executable and whose type is no program, script or desktop entry, judged by its
// content (whatever its name says) and by the type the desktop takes from its name.
bool opensAsDocument(const QString& path);

// Hands the file at path to the desktop's opener. Missing: no file there; Refused: an
// executable, a script or a desktop entry, which are never opened; NotStarted: the
// opener could not be run.
OpenResult openWithDesktop(const QString& path);

}  // namespace os
