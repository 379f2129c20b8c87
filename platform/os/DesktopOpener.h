#pragma once
// Opening a document in the program the desktop registers for its type, through the
// desktop's opener (gio) with a file URL (never a shell command line).

#include <QString>

namespace os {

enum class OpenResult { Started, Missing, Refused, NotStarted };

// True when the file at path may be handed to the desktop's opener: a regular file that is
// not executable and whose type is nothing the desktop would run (a program, script,
// desktop entry, installer package, Windows program or shortcut), judged by its content
// (whatever its name says) and by its name.
bool opensAsDocument(const QString& path);

// Hands the file at path to the desktop's opener. Missing: no file there; Refused: a type
// the desktop would run, which is never opened; NotStarted: the opener could not be run,
// or it found or started no program for the file.
OpenResult openWithDesktop(const QString& path);

}  // namespace os
