#pragma once
// Whether a file is a document the desktop shows, or something it would run (a program,
// script, desktop entry, installer package, Windows program or shortcut): judged by its
// content and by its name, never by its mode bits, which files on Windows shares and USB
// sticks all carry.

#include <QString>

namespace os {

class OpenFile;

// True when the open regular file, named fileName, is a document by its content (whatever
// its name says) and by its name; false for a file that is not open.
bool isDocument(const OpenFile& file, const QString& fileName);

}  // namespace os
