#pragma once
// This user's exclusive lock on an open folder of the door, held while a file there is
// read and the write that depends on it is made: a waiting process sleeps in the kernel
// until the holder lets go or ends, and a crashed holder leaves no stale lock.

namespace os {

class OpenFolder;

class FolderLock {
public:
    // Waits for the lock on folder; two holders exclude each other also within one process.
    explicit FolderLock(const OpenFolder& folder);
    // Lets go of the lock.
    ~FolderLock();

    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // Whether the lock is held (false when the folder is not open or takes no lock).
    bool isLocked() const { return locked_; }

private:
    int fd_ = -1;
    bool locked_ = false;
};

}  // namespace os
