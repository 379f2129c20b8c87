#pragma once
// An exclusive lock that processes of this user take before they change a shared file.
// A waiting process sleeps in the kernel until the holder lets go or ends, so no change
// gives up while others make progress, and a crashed holder leaves no stale lock.

#include <QString>

namespace os {

class OpenFolder;

class FileLock {
public:
    // Waits for the lock on the lock file at path (created when missing).
    explicit FileLock(const QString& path);
    // Waits for the lock on an open folder of the door itself, for a read there and the
    // write that depends on it; two holders exclude each other also within one process.
    explicit FileLock(const OpenFolder& folder);
    // Lets go of the lock; the lock file stays for the next user.
    ~FileLock();

    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    // Whether the lock is held (false when the lock file or folder cannot be opened).
    bool isLocked() const { return locked_; }

private:
    // Waits for the lock on fd_ when it is open.
    void lock();

    int fd_ = -1;
    bool locked_ = false;
};

}  // namespace os
