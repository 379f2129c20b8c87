#pragma once
// One main window in the window-title registry: a small file in the runtime folder per
// window, named by its registration number so that the files sort in registration order.

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace os {

struct WindowEntry {
    quint64 order = 0;       // registration number, rising across all processes
    QString program;         // the program that owns the window
    qint64 pid = 0;          // the owning process
    quint64 processStart = 0;  // when that process started (tells a reused id apart)
    QString title;           // the window's current title
};

// Where the entries lie: a folder in the runtime folder. The functions below use it only
// while the runtime folder is the user's alone (os::privateRuntimeFolder).
QString windowEntryFolder();
// The file of the entry with that registration number.
QString windowEntryPath(quint64 order);
// The entry files present, in registration order (none when the runtime folder is refused).
QStringList windowEntryPaths();
// The readable entries present, in registration order (damaged files left out).
QList<WindowEntry> windowEntries();
// Writes the entry's file by platform/os's one writer (whole, or the old file kept); false
// when it cannot be written.
bool writeWindowEntry(const WindowEntry& entry);
// The entry in that file, or nothing when it is missing or damaged.
std::optional<WindowEntry> readWindowEntry(const QString& path);
// Writes a new entry under the registration lock with the number following every entry
// present; the entry as written, or nothing when it cannot be written.
std::optional<WindowEntry> addWindowEntry(const QString& program, qint64 pid, quint64 processStart,
                                          const QString& title);
// Removes the entry's file under the registration lock, but only while the file still
// holds that entry (same process and start): a freed number may have gone to a new window.
void removeWindowEntry(const WindowEntry& entry);

}  // namespace os
