#pragma once
// The installation record of the CAD stand-in in the machine registry, which the
// programs read to learn the CAD version, build and program folder.

#include <QString>

namespace cad {

// The key under HKEY_LOCAL_MACHINE that holds the installation values.
QString installationKey();
// True when the key holds the values "Build" and "PathName". Otherwise writes the
// missing ones (PathName: the folder of cadhost, the stand-in CAD program, or of this
// program when it is not found), creating the key; values present are left as they
// are. When the machine hive cannot be written (an ordinary user: scripts/install-deps
// writes the record as root), says so once on the program's warning output and
// returns false.
bool ensureInstallation();

}  // namespace cad
