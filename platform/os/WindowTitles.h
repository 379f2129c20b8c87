#pragma once
// The windows that running programs of the suite have registered, standing in for the
// top-level windows of the desktop. Entries of processes that have ended are ignored
// and removed.

#include "platform/os/WindowEntry.h"

#include <QList>
#include <QStringList>

namespace os {

// Every live entry, this process's own included, in registration order.
QList<WindowEntry> liveWindows();
// The live entries of other processes, in registration order.
QList<WindowEntry> windowsOfOtherProcesses();
// Removes every entry of this process, for a program that ends without closing its windows.
void removeOwnWindowEntries();
// The titles of the top-level windows: those of every live entry, in registration order.
QStringList topLevelWindowTitles();

}  // namespace os
