#pragma once
// The installation record of the CAD stand-in in the machine registry, which the
// programs read to learn the CAD version, build and program folder.

#include <QString>

namespace cad {

// The key under HKEY_LOCAL_MACHINE that holds the installation values.
QString installationKey();
// Writes the values "Build" and "PathName" (the folder of cadhost, the stand-in CAD
// program, or of this program when it is not found) into the key when they are
// missing, creating the key; values present are left as they are. False when the
// machine hive cannot be written.
bool ensureInstallation();

}  // namespace cad
