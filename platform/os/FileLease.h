#pragma once
// A lease on a file of a folder that others write: a shared byte-range lock of the open
// file (fcntl, open-file-description locks), which the kernel ends when the holder lets
// go or ends, killed or crashed. Such locks reach across NFS and SMB shares that carry
// byte-range locks, so holders on other computers see each other.

#include "platform/os/OpenFolder.h"

#include <QString>

namespace os {

class FileLease {
public:
    FileLease() = default;
    FileLease(FileLease&&) noexcept = default;
    FileLease& operator=(FileLease&&) noexcept = default;
    FileLease(const FileLease&) = delete;
    FileLease& operator=(const FileLease&) = delete;
    // Lets go of the lease.
    ~FileLease() = default;

    // Takes a lease on the regular file name of folder (never a link) unless someone holds
    // one on it already; not held otherwise. The lease stays on that file when it is renamed.
    static FileLease take(const OpenFolder& folder, const QString& name);
    // Whether someone (another process, or another lease of this one) holds a lease on the
    // regular file name of folder: Free also when no such file stands there; Unknown when
    // the file system tells no locks.
    enum class State { Free, Held, Unknown };
    static State stateOf(const OpenFolder& folder, const QString& name);

    // Whether this lease is held.
    bool held() const { return file_.isOpen(); }
    // Whether this lease is held on the file that name of folder names now.
    bool isOn(const OpenFolder& folder, const QString& name) const;

private:
    explicit FileLease(OpenFile file) : file_(std::move(file)) {}

    OpenFile file_;
};

}  // namespace os
