#pragma once
// Where the suite keeps its files on this machine. Tests redirect all of them under
// one temporary root, so nothing touches the real home folder.

#include <QString>

#include <optional>

namespace os {

// The folder that stands for the Windows drive of the local folder tree (the home folder).
QString homeFolder();
// The machine-wide configuration folder (holds the HKLM registry store).
QString machineConfigFolder();
// The user's configuration folder (holds the HKCU registry store).
QString userConfigFolder();
// Where the per-user runtime folder lies (it holds the window-title registry and the
// CAD session socket); use it through privateRuntimeFolder.
QString runtimeFolder();
// The per-user runtime folder, made by preparePrivateFolder; nothing when it is refused.
std::optional<QString> privateRuntimeFolder();
// Creates the folder (its missing parents as usual) for this user alone, mode 0700;
// true when it then is a real folder (no symbolic link) of this user with mode 0700,
// false for a folder of another user, with another mode, or that cannot be made.
bool preparePrivateFolder(const QString& path);
// True when path is a folder of this user that no one else may enter.
bool isPrivateFolder(const QString& path);

// Redirects the four folders to root/home, root/etc, root/config and root/run
// (created when missing, the runtime folder as preparePrivateFolder makes it). An empty root restores the real folders.
void redirectFolders(const QString& root);

}  // namespace os
