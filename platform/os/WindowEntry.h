#pragma once
// One main window in the window-title registry: a small file in the runtime folder per
// window, named by its registration number so that the files sort in registration order.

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

// The folder that holds the entries.
QString windowEntryFolder();
// The file of the entry with that registration number.
QString windowEntryPath(quint64 order);
// The entry files present, in registration order.
QStringList windowEntryPaths();
// The registration number following every entry present (1 for an empty registry).
quint64 nextWindowOrder();
// Writes the entry's file atomically; false when it cannot be written.
bool writeWindowEntry(const WindowEntry& entry);
// The entry in that file, or nothing when it is missing or damaged.
std::optional<WindowEntry> readWindowEntry(const QString& path);

}  // namespace os
