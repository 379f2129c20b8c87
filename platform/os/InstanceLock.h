#pragma once
// A lock that one process of this user at a time holds for as long as it runs, to own a
// name (a socket, say) alone. Taking it never waits; the kernel lets go when the holder
// ends, so a crashed holder leaves no stale lock.

#include <QString>

#include <sys/types.h>

namespace os {

class InstanceLock {
public:
    // Tries the lock on the lock file at path, created for this user alone (mode 0600)
    // when missing; a link, a file that is not regular or one of another user is refused,
    // and a lock file removed while it was taken is taken anew.
    explicit InstanceLock(const QString& path);
    // Lets go of the lock; the lock file stays for the next holder.
    ~InstanceLock();

    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    // Whether this process holds the lock (false when another holds it or the file is refused).
    bool isHeld() const { return held_; }
    // Whether another process held the lock when this one tried it (the file was not refused).
    bool heldByAnother() const { return busy_; }
    // Whether the lock is held and its path still names the locked file: a lock file that
    // was removed or replaced since lets another process take the name.
    bool stillNamed() const;

private:
    // Opens and locks the file at path_; false when it is refused or another holds it.
    bool take();

    QString path_;
    int fd_ = -1;
    bool held_ = false;
    bool busy_ = false;
};

}  // namespace os
