#pragma once
// Where the suite keeps its files on this machine. Tests redirect all of them under
// one temporary root, so nothing touches the real home folder.

#include <QString>

namespace os {

// The folder that stands for the Windows drive of the local folder tree (the home folder).
QString homeFolder();
// The machine-wide configuration folder (holds the HKLM registry store).
QString machineConfigFolder();
// The user's configuration folder (holds the HKCU registry store).
QString userConfigFolder();
// The per-user runtime folder (holds the window-title registry).
QString runtimeFolder();

// Redirects the four folders to root/home, root/etc, root/config and root/run
// (created when missing). An empty root restores the real folders.
void redirectFolders(const QString& root);

}  // namespace os
