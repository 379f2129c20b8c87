#pragma once
// A main window's entry in the window-title registry, for as long as this object lives:
// other programs of the suite find the window by its title through it.

#include "platform/os/WindowEntry.h"

#include <QString>

namespace os {

class WindowRegistration {
public:
    // Registers a window of this process with its current title.
    WindowRegistration(const QString& program, const QString& title);
    // Registers a window on behalf of the process pid (for a process that cannot register itself).
    WindowRegistration(const QString& program, const QString& title, qint64 pid);
    // Removes the entry.
    ~WindowRegistration();

    WindowRegistration(const WindowRegistration&) = delete;
    WindowRegistration& operator=(const WindowRegistration&) = delete;

    // Whether the entry was written (false when the runtime folder cannot be written or
    // is not the user's alone, or the process has ended).
    bool isRegistered() const { return registered_; }
    // The entry as registered.
    const WindowEntry& entry() const { return entry_; }
    // Records the window's new title; the entry keeps its place in the order.
    void setTitle(const QString& title);

private:
    WindowEntry entry_;
    bool registered_ = false;
};

}  // namespace os
