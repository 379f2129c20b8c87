#pragma once
// The private copies of files handed to the desktop's opener: each in a folder of this
// user alone (mode 0700) below the runtime folder, one folder per program run, which a
// lease marks as in use while that program runs. A program's first copy removes the
// folders of runs that have ended; the copies of a run that goes on stay, as the programs
// they were opened in may still read them.

#include <QString>

namespace os {

class OpenFile;

// Copies the open file (as far as its size goes when the copy starts) to a new private
// file named fileName, readable by this user alone; its path, or empty when it could not
// be made.
QString copyForOpening(const OpenFile& file, const QString& fileName);

// The folder that holds the private copies.
QString openedCopiesFolder();

}  // namespace os
