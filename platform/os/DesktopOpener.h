#pragma once
// Opening a document in the program the desktop registers for its type, through the
// desktop's opener (gio) with a file URL (never a shell command line). The file is opened
// once, without following a link, and copied into a private folder; what the copy holds
// is judged and that copy, under the file's own name, is what the opener gets.

#include <QString>

namespace os {

enum class OpenResult { Started, Missing, Refused, NotStarted };

// Hands a private copy of the file at path to the desktop's opener, when the copy is a
// regular file whose type is nothing the desktop would run (a program, script, desktop
// entry, installer package, Windows program or shortcut), judged by its content and by its
// name, never by its mode bits. Missing: no file there; Refused: a link, or a type the desktop
// would run, which is never opened; NotStarted: the copy could not be made, the opener
// could not be run, or it found or started no program for the file. The copies stay while
// the program that made them runs and go with a later opening after it has ended.
OpenResult openWithDesktop(const QString& path);

}  // namespace os
