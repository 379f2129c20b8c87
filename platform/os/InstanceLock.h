#pragma once
// A lock that one process of this user at a time holds for as long as it runs, to own a
// name (a socket, say) alone. Taking it never waits; the kernel lets go when the holder
// ends, so a crashed holder leaves no stale lock.

#include <QString>

namespace os {

class InstanceLock {
public:
    // Tries the lock on the lock file at path, created for this user alone (mode 0600)
    // when missing; a link, a file that is not regular or one of another user is refused.
    explicit InstanceLock(const QString& path);
    // Lets go of the lock; the lock file stays for the next holder.
    ~InstanceLock();

    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    // Whether this process holds the lock (false when another holds it or the file is refused).
    bool isHeld() const { return held_; }

private:
    int fd_ = -1;
    bool held_ = false;
};

}  // namespace os
